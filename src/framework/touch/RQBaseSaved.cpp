// The properties that a screen saves once and comes back to.
#include "engine/actions/Actions.h"
#include "framework/touch/RQBase.h"
#include "framework/utils/RQActions.h"

namespace vellory {

void RQBase::saveCurrentProperties()
{
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

void RQBase::restoreSavedPosition(float duration)
{
    // A duration of zero or less sets the value at once, without an action. The scale, rotation
    // and opacity follow the same rule.
    if (duration > 0)
        m_node.runAction(moveTo(duration, m_saved.position));
    else
        m_node.setPosition(m_saved.position);
}

// Unlike the shorter form, this one runs an action even for a duration of 0. The steps follow one
// another: with a wait of 0.5 and a duration of 1, enabledAfter is applied after 1.5 seconds.
void RQBase::restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive, float wait,
                                  std::function<void()> done)
{
    const auto enable = [&](bool enabled) { return RQActionSetEnabled::create(enabled, recursive); };
    // An empty callback is replaced by null, so that no call action is made around a function that
    // can't be called.
    m_node.runAction(sequence(enable(enabledBefore), delay(wait), moveTo(duration, m_saved.position),
                              enable(enabledAfter), done ? call(std::move(done)) : nullptr));
}

void RQBase::restoreSavedScale(float duration)
{
    if (duration > 0)
        m_node.runAction(scaleTo(duration, m_saved.scale.x, m_saved.scale.y));
    else
        m_node.setScaleXY(m_saved.scale);
}

void RQBase::restoreSavedRotation(float duration)
{
    if (duration > 0)
        m_node.runAction(rotateTo(duration, m_saved.rotation));
    else
        m_node.setRotation(m_saved.rotation);
}

void RQBase::restoreSavedOpacity(float duration)
{
    if (duration > 0)
        m_node.runAction(fadeTo(duration, m_saved.opacity));
    else
        m_node.setOpacity(m_saved.opacity);
}

void RQBase::saveCurrentEnabled(bool recursive)
{
    m_saved.enabled = isEnabled();
    // Each child records its own state, so a family with some members disabled can come back just
    // as mixed.
    if (recursive)
        forEachRQChild([](RQBase& child) { child.saveCurrentEnabled(true); });
}

void RQBase::restoreSavedEnabled(bool recursive)
{
    // The children are not given this node's value; each one restores what it saved itself.
    setEnabled(m_saved.enabled, false);
    if (recursive)
        forEachRQChild([](RQBase& child) { child.restoreSavedEnabled(true); });
}

void RQBase::setSavedEnabled(bool enabled, bool withChildren)
{
    // Only the stored value changes. The node keeps its present state until restoreSavedEnabled is
    // called.
    m_saved.enabled = enabled;
    if (withChildren)
        forEachRQChild([=](RQBase& child) { child.setSavedEnabled(enabled); });
}

} // namespace vellory
