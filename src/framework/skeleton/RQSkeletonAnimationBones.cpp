// Where a skeleton node's bones and slots are, and the nodes that ride on them.
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vellory {
namespace {

/// Null unless it is a region attachment.
const AttachmentShape::Rectangle* rectangleOf(const Attachment* attachment)
{
    // Points into the attachment's shape, so it must not be kept longer than that shape.
    return attachment && attachment->shape->rectangle ? &*attachment->shape->rectangle : nullptr;
}

} // namespace

Vec2 RQSkeletonAnimation::getBonePosition(std::string_view boneName) const
{
    const std::optional<std::size_t> bone = getSkeletonData().findBone(boneName);
    return bone ? positionOf(*bone) : Vec2(0, 0);
}

Vec2 RQSkeletonAnimation::getBoneWorldPosition(std::string_view boneName) const
{
    // The name is checked first because getBonePosition gives (0, 0) for an unknown bone, which
    // would convert to this node's own place in the world instead of (0, 0).
    return getSkeletonData().findBone(boneName) ? convertToWorldSpace(getBonePosition(boneName)) : Vec2(0, 0);
}

Vec2 RQSkeletonAnimation::getSlotPosition(std::string_view slotName) const
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    // A slot lies where its bone does; the offset of its attachment is not counted.
    return slot ? positionOf(getSkeletonData().slots[*slot].bone) : Vec2(0, 0);
}

Vec2 RQSkeletonAnimation::getSlotWorldPosition(std::string_view slotName) const
{
    return getSkeletonData().findSlot(slotName) ? convertToWorldSpace(getSlotPosition(slotName)) : Vec2(0, 0);
}

// Takes the way from the picture's centre back to the bone, turns it into the picture's own axes,
// and divides by the scaled size to get a fraction. A 100 x 50 picture at scale 1, centred at (10,
// 0) without rotation, gives (-0.1, 0) from the centre, so (0.4, 0.5). Turned by 90 degrees, the
// way back is (0, 10) and the result (0.5, 0.7).
Vec2 RQSkeletonAnimation::getSlotAnchorPoint(std::string_view slotName) const
{
    constexpr float kPi = 3.1415926f;

    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    const AttachmentShape::Rectangle* picture = slot ? rectangleOf(getSkeleton().getAttachment(*slot)) : nullptr;
    if (!picture)
        return {0, 0};
    const Vec2 centre = picture->placement.position;
    const float angle = picture->placement.rotation * kPi / 180;
    const Vec2 toBone{-centre.y * std::sin(angle) - centre.x * std::cos(angle),
                      centre.x * std::sin(angle) - centre.y * std::cos(angle)};
    return toBone / (picture->size.toVec2() * picture->placement.scale) + Anchor::kCenter;
}

void RQSkeletonAnimation::getSlotInfo(std::string_view slotName, Vec2& anchor, Vec2& position, Size& size,
                                      float& rotation) const
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    // An unknown slot leaves all four outputs as the caller had them, so they need values
    // beforehand.
    if (!slot)
        return;
    const AttachmentShape::Rectangle* picture = rectangleOf(getSkeleton().getAttachment(*slot));
    // A slot without a region picture still gets a position and rotation, with anchor (0, 0) and a
    // default size.
    anchor = getSlotAnchorPoint(slotName);
    position = getPosition() + getSlotPosition(slotName);
    size = picture ? picture->size : Size();
    // Read from the pose, in degrees, and not from the bone transforms that give the position.
    rotation = getSkeleton().getPose().bones[getSkeletonData().slots[*slot].bone].rotation;
}

bool RQSkeletonAnimation::bindNodeToBone(Node* node, std::string_view boneName, Vec2 offset, bool followRotation,
                                         float rotationOffset, bool followScale, float scaleFactor)
{
    const std::optional<std::size_t> bone = getSkeletonData().findBone(boneName);
    // Each call adds an entry, also for a node that is already bound. Entries are applied in
    // order, so the last one decides the position.
    if (bone)
        m_boundNodes.push_back({node, *bone, offset, followRotation, rotationOffset, followScale, scaleFactor, {}});
    return bone.has_value();
}

bool RQSkeletonAnimation::bindNodeToSlotAttachment(Node* node, std::string_view slotName, const char* attachmentName,
                                                   bool followRotation, bool followScale, Vec2 offset,
                                                   float rotationOffset, float scaleFactor)
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    const AttachmentShape::Rectangle* picture = slot ? rectangleOf(chooseAttachment(*slot, attachmentName)) : nullptr;
    // The placement is copied now: the node keeps this spot on the bone even when the slot later
    // shows another attachment.
    if (picture)
        m_boundNodes.push_back({node, getSkeletonData().slots[*slot].bone, offset, followRotation, rotationOffset,
                                followScale, scaleFactor, picture->placement});
    return picture != nullptr;
}

void RQSkeletonAnimation::removeBindNode(const Node* node)
{
    const auto found = std::ranges::find(m_boundNodes, node, [](const BoundNode& bound) { return bound.node.get(); });
    // Takes off one entry, the oldest for that node; a node bound twice stays on the other.
    if (found != m_boundNodes.end())
        m_boundNodes.erase(found);
}

Placement RQSkeletonAnimation::getRootPlacement() const
{
    const std::optional<std::size_t> root = getSkeletonData().findBone("root");
    return root ? Placement::of(getSkeleton().getBoneTransforms()[*root]) : Placement();
}

Vec2 RQSkeletonAnimation::positionOf(std::size_t bone, Vec2 inBone) const
{
    // The root's position is added here, so callers must not add it again. inBone is in the bone's
    // own space and turns and scales with it.
    return getRootPlacement().position + transformPoint(getSkeleton().getBoneTransforms()[bone], inBone);
}

void RQSkeletonAnimation::moveBoundNodes()
{
    // Nodes that are gone must be dropped first, since the loop below dereferences each entry.
    std::erase_if(m_boundNodes, [](const BoundNode& bound) { return !bound.node; });
    if (m_boundNodes.empty())
        return;
    // Worked out once here, as these values are the same for all bound nodes.
    const float worldRotation = Geometry::getNodeToWorldRotation(this);
    const Vec2 worldScale = Geometry::getNodeToWorldScale(this);
    // A node without a parent has no space to be placed in. It is passed over but stays bound, and
    // follows again once it has a parent.
    for (const BoundNode& bound : m_boundNodes)
        if (bound.node->getParent())
            moveBoundNode(bound, worldRotation, worldScale);
}

void RQSkeletonAnimation::moveBoundNode(const BoundNode& bound, float worldRotation, Vec2 worldScale) const
{
    Node& node = *bound.node;
    const Node* parent = node.getParent();
    // The offset is added after the bone's transform, so it lies along this node's axes and does
    // not turn with the bone. The result goes through world space into the parent's, which lets
    // the bound node sit anywhere in the scene.
    const Vec2 place = positionOf(bound.bone, bound.onBone.position) + bound.offset;
    node.setPosition(parent->convertToNodeSpace(convertToWorldSpace(place)));

    const Placement root = getRootPlacement();
    const Placement bone = Placement::of(getSkeleton().getBoneTransforms()[bound.bone]);
    // The parent's rotation is taken off because the node inherits it. With a bone at 30, this
    // node at 20 in the world, the parent at 10 and the rest 0, the node gets -30 + 20 - 10 = -20.
    if (bound.followRotation) // bones turn counter-clockwise, nodes clockwise
        node.setRotation(bound.rotationOffset - bone.rotation - root.rotation - bound.onBone.rotation + worldRotation -
                         Geometry::getNodeToWorldRotation(parent));
    // This replaces the node's own scale, so a size of its own has to come in through scaleFactor.
    // A bone scaled by 2 on a node at world scale 1.5, under a parent at 3, gives 2 x 1.5 / 3 = 1
    // when the other scales are 1.
    if (bound.followScale)
        node.setScaleXY(bone.scale * root.scale * bound.onBone.scale * worldScale /
                        Geometry::getNodeToWorldScale(parent) * bound.scaleFactor);
}

} // namespace vellory
