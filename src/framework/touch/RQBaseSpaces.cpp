// A node's place as other nodes see it, and following another node about.
#include "framework/touch/RQBase.h"
#include "framework/utils/Geometry.h"

namespace vellory {

namespace {
// Together with this base as the target, the key names the timer, so scheduling and unscheduling
// must use the same pair.
constexpr const char* kFollowKey = "RQBase::follow";

Vec2 worldPositionOf(const Node& node)
{
    // A node's position is given in its parent's space; without a parent it is taken as a world
    // position already.
    return node.getParent() ? node.getParent()->convertToWorldSpace(node.getPosition()) : node.getPosition();
}
} // namespace

Vec2 RQBase::toParentSpace(Vec2 world) const
{
    return m_node.getParent() ? m_node.getParent()->convertToNodeSpace(world) : world;
}

Vec2 RQBase::getPositionWorld() const
{
    return worldPositionOf(m_node);
}

void RQBase::setPositionWorld(Vec2 world)
{
    if (m_node.getParent())
        m_node.setPosition(toParentSpace(world));
}

Vec2 RQBase::getPositionInNode(Node* node) const
{
    return node->convertToNodeSpace(getPositionWorld());
}

Vec2 RQBase::getPositionFromNode(Node* other) const
{
    // The way leads through the world. With parents that are only shifted, a node at (10, 5) under
    // one at (100, 0) is at (110, 5) in the world, and at (80, 5) for a parent at (30, 0).
    return toParentSpace(worldPositionOf(*other));
}

void RQBase::setPositionFromNode(Node* other)
{
    if (m_node.getParent() && other->getParent())
        m_node.setPosition(getPositionFromNode(other));
}

Vec2 RQBase::getScaleInNode(Node* node) const
{
    return Geometry::getNodeToWorldScale(&m_node) / Geometry::getNodeToWorldScale(node);
}

Vec2 RQBase::getScaleFromNode(Node* other) const
{
    // Dividing by the parent's world scale gives the scale to set here to match the other node: 3
    // under a parent of 2 gives 1.5.
    return Geometry::getNodeToWorldScale(other) / Geometry::getNodeToWorldScale(m_node.getParent());
}

Vec2 RQBase::getRotationInNodeXY(Node* node) const
{
    return Geometry::getNodeToWorldRotationXY(&m_node) - Geometry::getNodeToWorldRotationXY(node);
}

Vec2 RQBase::getRotationFromNodeXY(Node* other) const
{
    return Geometry::getNodeToWorldRotationXY(other) - Geometry::getNodeToWorldRotationXY(m_node.getParent());
}

// The timer belongs to this base and not to the node, so following outlasts the node's cleanup.
void RQBase::followNode(Node* leader, Vec2 offset, bool followScale, bool followRotation)
{
    // The timer is started or stopped only when following begins or ends. A change of leader keeps
    // the running timer and just replaces the data below.
    if (leader && !m_following.active)
        Scheduler::getInstance().schedule(this, kFollowKey, [this](float) { catchUpWithLeader(); });
    else if (!leader && m_following.active)
        Scheduler::getInstance().unschedule(this, kFollowKey);
    m_following = {leader != nullptr, leader, offset, followScale, followRotation};
}

void RQBase::catchUpWithLeader()
{
    Node* leader = m_following.leader;
    // The timer can find the leader gone while active is still set; this call then unschedules it.
    if (!leader)
        return followNode(nullptr);
    // While either node is off the stage the timer keeps running but moves nothing, so following
    // resumes by itself.
    if (!leader->isRunning() || !m_node.isRunning())
        return;

    // The offset is added after the conversion, so it counts in the follower's parent space.
    m_node.setPosition(getPositionFromNode(leader) + m_following.offset);
    if (m_following.scale)
        m_node.setScaleXY(getScaleFromNode(leader));
    if (m_following.rotation)
        m_node.setRotationSkew(getRotationFromNodeXY(leader));
}

} // namespace vellory
