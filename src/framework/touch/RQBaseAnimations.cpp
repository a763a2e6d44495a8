// Fades, moves, delays and repeats in one call.
#include "engine/actions/Actions.h"
#include "framework/touch/RQBase.h"

namespace vellory {

namespace {
struct Fade {
    float duration;
    float wait;
    bool stopAll;

    void to(Node& node, int opacity, std::uint8_t savedOpacity, bool shows) const
    {
        const auto target = opacity == RQBase::kCurrentOpacity ? node.getOpacity()
                            : opacity == RQBase::kSavedOpacity ? savedOpacity
                                                               : static_cast<std::uint8_t>(opacity);
        if (opacity < 0)
            node.setOpacity(0);
        run(node, sequence(delay(wait), shows ? show() : nullptr, fadeTo(duration, target)));
    }

    void out(Node& node, bool hides) const
    {
        run(node, sequence(delay(wait), fadeOut(duration), hides ? hide() : nullptr));
    }

    void run(Node& node, Action* action) const
    {
        if (stopAll)
            node.stopAllActions();
        node.runAction(action);
    }
};
} // namespace

// A layer has nothing of its own to draw, so its opacity means something only when it cascades.
bool RQBase::hasOwnFade() const
{
    return getRQInstanceType() != RQInstanceType::Layer || m_node.isCascadeOpacityEnabled();
}

void RQBase::runActionFadeIn(float duration, float wait, bool shows, int depth, bool stopAll)
{
    setOpacityAndChildren(0);
    runActionFadeTo(duration, kOpaque, wait, shows, depth, stopAll);
}

void RQBase::runActionFadeInCurrentOpacity(float duration, float wait, bool shows, int depth, bool stopAll)
{
    runActionFadeTo(duration, kCurrentOpacity, wait, shows, depth, stopAll);
}

void RQBase::runActionFadeInSavedOpacity(float duration, float wait, bool shows, int depth, bool stopAll)
{
    runActionFadeTo(duration, kSavedOpacity, wait, shows, depth, stopAll);
}

void RQBase::runActionFadeTo(float duration, int opacity, float wait, bool shows, int depth, bool stopAll)
{
    const Fade fade{duration, wait, stopAll};
    if (hasOwnFade())
        fade.to(m_node, opacity, m_saved.opacity, shows);
    else if (shows && !m_node.isVisible())
        m_node.runAction(sequence(delay(wait), show()));
    if (m_node.isCascadeOpacityEnabled())
        return;

    const bool showsChildren = shows && depth > 0;
    for (Node* child : m_node.getChildren()) {
        if (RQBase* base = convertToRQBase(child))
            base->runActionFadeTo(duration, opacity, wait, showsChildren, depth - 1, stopAll);
        else
            fade.to(*child, opacity, kOpaque, showsChildren);
    }
}

void RQBase::runActionFadeOut(float duration, float wait, bool hides, int depth, bool stopAll)
{
    const Fade fade{duration, wait, stopAll};
    if (hasOwnFade())
        fade.out(m_node, hides);
    else if (hides)
        m_node.runAction(sequence(delay(wait + duration), hide()));
    if (m_node.isCascadeOpacityEnabled())
        return;

    for (Node* child : m_node.getChildren()) {
        if (RQBase* base = convertToRQBase(child))
            base->runActionFadeOut(duration, wait, hides && depth > 0, depth - 1, stopAll);
        else if (child->isVisible())
            fade.out(*child, hides);
    }
}

void RQBase::runActionMoveIn(float duration, Vec2 offset, float wait)
{
    const Vec2 home = m_node.getPosition();
    m_node.setPosition(home + offset);
    m_node.setVisible(false);
    m_node.runAction(sequence(delay(wait), show(), moveTo(duration, home)));
}

void RQBase::runActionMoveOut(float duration, Vec2 offset, float wait)
{
    const Vec2 home = m_node.getPosition();
    m_node.runAction(sequence(delay(wait), moveTo(duration, home + offset), hide(), place(home)));
}

void RQBase::runActionMoveTo(float duration, Vec2 position, float wait)
{
    m_node.runAction(sequence(delay(wait), moveTo(duration, position)));
}

void RQBase::runActionDelayRemoveSelf(float wait)
{
    m_node.runAction(sequence(delay(wait), removeSelf()));
}

void RQBase::runActionDelay(float wait, std::function<void()> function)
{
    m_node.runAction(sequence(delay(wait), call(std::move(function))));
}

void RQBase::runActionRepeat(float interval, int times, std::function<void()> function)
{
    m_node.runAction(repeat(sequence(delay(interval), call(std::move(function))), times));
}

void RQBase::runActionRepeatForever(float interval, std::function<void()> function)
{
    m_node.runAction(repeatForever(sequence(delay(interval), call(std::move(function)))));
}

} // namespace vellory
