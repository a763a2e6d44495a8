/*
 * Builds the animation of a document, ties its timelines to nodes by action tag, and edits its
 * ranges and position keys. Binding walks the node tree and gives each timeline its node; edits
 * that need a node's name or place therefore work only after it. Edits change the keys in place
 * and last until changed again, but a clone has keys of its own.
 */
#include "framework/documents/RQActionTimeline.h"

#include "engine/timeline/Frames.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/TimelineReader.h"

#include <algorithm>

namespace vellory {
namespace {

// Nodes that are not an RQBase carry the tag as their user data. A tag of 0 means that the node is
// not animated.
int actionTagOf(Node& node)
{
    const RQBase* base = RQBase::convertToRQBase(&node);
    return base ? base->getAnimationActionTag() : node.getUserData<int>();
}

// The timeline is const but the keys it points to are not, so callers may change them. The
// pointers are in order of index and hold only while the timeline keeps its keys.
std::vector<PositionFrame*> positionKeysOf(const NodeTimeline& timeline)
{
    std::vector<PositionFrame*> keys;
    for (const auto& frame : timeline.getFrames())
        if (auto* key = dynamic_cast<PositionFrame*>(frame.get()))
            keys.push_back(key);
    return keys;
}

void shiftPositionKeys(const NodeTimeline& timeline, Vec2 offset)
{
    for (PositionFrame* key : positionKeysOf(timeline))
        key->value += offset;
}

} // namespace

RQActionTimeline* RQActionTimeline::createActionTimeline(const Json& content)
{
    const Json& animation = content["Animation"];
    const int duration = animation["Duration"].asInt();
    // Tested before anything is created, so a document without an animation costs nothing more.
    if (duration < 1)
        return nullptr;

    RQActionTimeline* timeline = create();
    timeline->setDuration(duration);
    timeline->setTimeSpeed(animation["Speed"].asFloat(1));
    for (const Json& range : content["AnimationList"])
        timeline->addRange(range["Name"].asString(), {range["StartIndex"].asInt(), range["EndIndex"].asInt()});
    for (const Json& object : animation["Timelines"])
        timeline->addTimeline(readTimeline(object));
    return timeline;
}

RQActionTimeline* RQActionTimeline::clone() const
{
    RQActionTimeline* copy = create();
    copy->copyContentOf(*this);
    return copy;
}

template <class Visitor>
void RQActionTimeline::forEachAnimatedNode(Node& parent, Visitor visitor)
{
    // The walk starts with the children, so the parent itself is never visited. A node is visited
    // once for each timeline with its tag, as position and scale, say, may have separate ones.
    for (Node* child : parent.getChildren()) {
        if (const int tag = actionTagOf(*child); tag != 0)
            for (NodeTimeline& timeline : getTimelines())
                if (timeline.getActionTag() == tag)
                    visitor(*child, timeline);
        // A nested document may itself be moved by this animation, but the nodes inside it are not
        // searched, as their tags could coincide with tags out here.
        if (!dynamic_cast<RQLayerJson*>(child))
            forEachAnimatedNode(*child, visitor);
    }
}

void RQActionTimeline::startWithTarget(Node* target)
{
    ActionTimeline::startWithTarget(target);
    if (!m_animationTarget) {
        // If several nodes share a tag, the last one visited keeps the timeline. A timeline whose
        // tag is not found keeps the node it had.
        forEachAnimatedNode(*target, [](Node& node, NodeTimeline& timeline) { timeline.bind(&node); });
        return;
    }
    for (NodeTimeline& timeline : getTimelines())
        timeline.bind(m_animationTarget);
}

void RQActionTimeline::gotoFrame(Node* root)
{
    // Binding comes first, because a timeline without a node ignores a jump.
    startWithTarget(root);
    gotoFrameAndPause(0);
}

void RQActionTimeline::stopAllNodeAction(Node* root)
{
    forEachAnimatedNode(*root, [](Node& node, NodeTimeline&) { node.stopAllActions(); });
}

void RQActionTimeline::removeOtherAnimationTimeline(std::string_view name, bool cutFrames)
{
    const std::optional<FrameRange> range = findRange(name);
    if (!range)
        return;

    // A timeline with keys on both sides of the range stays. For the range 40 to 60, keys at 0 and
    // 100 are kept, since the node glides through the range between them; with `cutFrames` both go
    // and an empty timeline is left, which jumps pass over.
    std::erase_if(getTimelines(), [&range](const NodeTimeline& timeline) { return timeline.liesOutside(*range); });
    if (cutFrames)
        for (NodeTimeline& timeline : getTimelines())
            timeline.removeFramesOutside(*range);
}

float RQActionTimeline::getAnimationDuration(std::string_view name) const
{
    const FrameRange range = name.empty() ? getWholeRange() : findRange(name).value_or(FrameRange());
    // Counts the steps between the two ends, not the frames: 10 to 40 is 30. At double speed the
    // time is halved, and a speed of zero or less gives 0.
    const float frames = static_cast<float>(range.end) - static_cast<float>(range.start);
    return getTimeSpeed() > 0 ? frames / (kFramesPerSecond * getTimeSpeed()) : 0;
}

// Moves every path without changing its shape, bound to a node or not. Offsets add up over
// repeated calls.
void RQActionTimeline::setPositionFrameOffset(Vec2 offset)
{
    for (const NodeTimeline& timeline : getTimelines())
        shiftPositionKeys(timeline, offset);
}

void RQActionTimeline::setPositionFrameOffset(std::string_view nodeName, Vec2 offset)
{
    // Names belong to nodes, so a timeline that is not bound is passed over.
    for (const NodeTimeline& timeline : getTimelines())
        if (timeline.getNode() && timeline.getNode()->getName() == nodeName)
            shiftPositionKeys(timeline, offset);
}

void RQActionTimeline::setFirstKeyframePosition()
{
    // Only the first key moves; the later ones stay, so the path changes its shape.
    for (const NodeTimeline& timeline : getTimelines())
        if (const auto keys = positionKeysOf(timeline); !keys.empty() && timeline.getNode())
            keys.front()->value = timeline.getNode()->getPosition();
}

void RQActionTimeline::setLastKeyframePosition(Vec2 position)
{
    // This reaches every timeline with position keys, so several animated nodes would all end at
    // the same place.
    for (const NodeTimeline& timeline : getTimelines())
        if (const auto keys = positionKeysOf(timeline); !keys.empty())
            keys.back()->value = position;
}

void RQActionTimeline::setKeyframePosition(int index, Vec2 position)
{
    // `index` counts position keys from 0 and is not a frame number: with keys at frames 0, 15 and
    // 30, index 1 is the one at 15. Timelines with too few keys are left alone.
    for (const NodeTimeline& timeline : getTimelines())
        if (const auto keys = positionKeysOf(timeline); index >= 0 && index < std::ssize(keys))
            keys[index]->value = position;
}

} // namespace vellory
