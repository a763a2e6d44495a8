/*
 * Connects a player and a painter to the scene: each update moves the player on by the frame's
 * time, scaled, and draw paints the skeleton in the node's displayed colour and opacity. Posing
 * happens when getSkeleton is called, not in update. The player reports back through the callback
 * set in the constructor.
 */
#include "engine/skeleton/SkeletonNode.h"

namespace vellory {
namespace {

/// Calls a copy, since a listener may replace itself.
template <class Listener, class Argument>
void tell(Listener listener, const Argument& argument)
{
    if (listener)
        listener(argument);
}

} // namespace

SkeletonNode::SkeletonNode(const SkeletonData& data)
    : m_player(data, [this](const ClipNotice& notice) { notify(notice); })
{
}

void SkeletonNode::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonNode::setBonesToSetupPose()
{
    // getSkeleton marks the pose as valid, so the invalidation must follow the reset. The running
    // animations are then applied again over the setup values at the next request.
    getSkeleton().setBonesToSetupPose();
    m_player.invalidatePose();
}

void SkeletonNode::setSlotsToSetupPose()
{
    getSkeleton().setSlotsToSetupPose();
    m_player.invalidatePose();
}

Rect SkeletonNode::getBoundingBox() const
{
    return transformRect(getNodeToParentTransform(), getPosedBounds());
}

void SkeletonNode::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonNode::update(float dt)
{
    m_player.advance(dt * m_timeScale);
}

void SkeletonNode::draw(Renderer& renderer, const Mat4& transform)
{
    if (getDisplayedOpacity() == 0)
        return;
    const Color3 color = getDisplayedColor();
    const Vec4 tint = Vec4(color.r, color.g, color.b, getDisplayedOpacity()) / 255.0f;
    m_painter.draw(getSkeleton(), renderer, transform, tint, getProgramState());
}

void SkeletonNode::onTrackNotice(const ClipNotice& notice)
{
    // Start and End notices reach only the run's own listener.
    if (notice.kind == ClipNotice::Kind::Complete)
        tell(m_onComplete, notice.run->track);
    else if (notice.kind == ClipNotice::Kind::Event)
        tell(m_onEvent, *notice.event);
}

void SkeletonNode::onRunNotice(const ClipNotice& notice)
{
    tell(notice.run->listener, notice);
}

void SkeletonNode::notify(const ClipNotice& notice)
{
    onTrackNotice(notice);
    onRunNotice(notice);
}

} // namespace vellory
