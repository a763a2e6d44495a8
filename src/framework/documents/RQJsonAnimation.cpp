/*
 * Turns an item's key frames into a stored action and runs, stops or queries it later by its tag.
 * Reading fills a list of node and action pairs, which playing, stopping and the playing check
 * walk afterwards. Nodes are held weakly, so those destroyed since reading are skipped.
 */
#include "framework/documents/RQJsonAnimation.h"

#include "engine/actions/Actions.h"
#include "framework/documents/JsonValues.h"

#include <algorithm>

namespace vellory {
namespace {

// This generation numbers the curves alike as far as elastic in, and lacks the three that follow it.
Easing easingOf(int tweenType)
{
    constexpr int kLastShared = static_cast<int>(Easing::ElasticIn);
    constexpr int kLacking = static_cast<int>(Easing::BackIn) - kLastShared;
    constexpr int kLast = static_cast<int>(Easing::BounceInOut) - kLacking;
    // A number below 0 or beyond the last curve plays linearly.
    if (tweenType < 0 || tweenType > kLast)
        return Easing::Linear;
    return static_cast<Easing>(tweenType <= kLastShared ? tweenType : tweenType + kLacking);
}

// Frame positions count from the parent's anchor point, so the node must already have its parent:
// with an anchor at (100, 50), a frame at (10, 20) moves the node to (110, 70). The four changes
// run side by side over the same time.
Action* readJsonNodeAnimationFrame(const Node& node, const Json& frame, float seconds)
{
    const Vec2 origin = node.getParent() ? node.getParent()->getAnchorPointInPoints() : Vec2(0);
    const Vec2 position(frame["positionx"].asFloat(), frame["positiony"].asFloat());
    const Easing easing = easingOf(frame["tweenType"].asInt());
    return spawn(ease(easing, moveTo(seconds, origin + position)),
                 ease(easing, rotateTo(seconds, frame["rotation"].asFloat())),
                 ease(easing, scaleTo(seconds, frame["scalex"].asFloat(1), frame["scaley"].asFloat(1))),
                 ease(easing, fadeTo(seconds, parseJsonChannel(frame["opacity"]))));
}

} // namespace

void RQJsonAnimation::readJsonNodeAnimation(const Json& item, Node& node)
{
    std::vector<Action*> steps;
    float time = 0;
    for (const Json& frame : item["actionframelist"]) {
        // Frame ids are absolute while steps need lengths: ids 0, 10 and 25 at 0.1 seconds give
        // steps of 0, 1 and 1.5 seconds and a total of 2.5. The ids must not descend, or a length
        // turns negative.
        const float previous = std::exchange(time, static_cast<float>(frame["frameid"].asInt()) * m_unitSeconds);
        steps.push_back(readJsonNodeAnimationFrame(node, frame, time - previous));
    }
    if (steps.empty())
        return;

    Action* action = m_loops ? repeatForever(sequence(steps)) : sequence(steps);
    // The tag is how the action is found again, for stopping as well as for asking whether it
    // plays.
    action->setTag(item["ActionTag"].asInt());
    m_parts.push_back({&node, action});
    m_duration = std::max(m_duration, time);
}

void RQJsonAnimation::playAnimation(bool stopAll) const
{
    for (const auto& [node, action] : m_parts) {
        if (!node)
            continue;
        if (stopAll)
            node->stopAllActions();
        else
            node->stopAllActionsByTag(action->getTag());
        // The stored action itself is run, not a copy, so its previous run has to be stopped
        // first.
        node->runAction(action);
    }
}

void RQJsonAnimation::stopAnimation() const
{
    for (const auto& [node, action] : m_parts)
        if (node)
            node->stopAllActionsByTag(action->getTag());
}

bool RQJsonAnimation::isAnimationPlaying() const
{
    return std::ranges::any_of(
        m_parts, [](const Part& part) { return part.node && part.node->getActionByTag(part.action->getTag()); });
}

} // namespace vellory
