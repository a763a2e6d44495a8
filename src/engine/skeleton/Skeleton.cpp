/*
 * Keeps a pose that starts as the data's setup pose and is then overwritten by clips. Bone keys
 * hold changes from the setup pose, not from the current one, so applying a clip again at full
 * weight does not add up. Setting or animating the bones clears m_transformsValid, and
 * getBoneTransforms() rebuilds the transforms when next asked. Slots remember a name beside the
 * attachment so that a change of skin can look it up again.
 */
#include "engine/skeleton/Skeleton.h"

#include <glm/common.hpp>

#include <algorithm>

namespace vellory {

Skeleton::Skeleton(const SkeletonData& data)
    : m_data(&data),
      m_pose{std::vector<Placement>(data.bones.size()), std::vector<Vec4>(data.slots.size())},
      m_slots(data.slots.size()),
      m_transforms(data.bones.size())
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    std::ranges::transform(m_data->bones, m_pose.bones.begin(), &SkeletonData::Bone::setup);
    m_transformsValid = false;
}

void Skeleton::setSlotsToSetupPose()
{
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        m_pose.colors[slot] = m_data->slots[slot].setupColor;
        show(slot, m_data->slots[slot].setupAttachment);
    }
}

void Skeleton::apply(const SkeletonClip& clip, float time, const Pose& from, float weight)
{
    for (const ClipTimeline& timeline : clip.timelines)
        apply(timeline, time, from, weight);
    m_transformsValid = false;
}

void Skeleton::apply(const ClipTimeline& timeline, float time, const Pose& from, float weight)
{
    const std::size_t i = timeline.target;
    const Vec3 value = timeline.valueAt(time);
    // At full weight `from` has no say, which lets the short apply() pass the very pose that is
    // being changed.
    const auto blended = [weight](auto start, auto end) { return weight < 1 ? glm::mix(start, end, weight) : end; };

    using enum ClipTimeline::Property;
    switch (timeline.property) {
    case Offset:
        m_pose.bones[i].position = blended(from.bones[i].position, m_data->bones[i].setup.position + Vec2(value));
        break;
    case Rotation:
        // With a setup of 10 degrees, a key of 20, a start of 0 and a weight of 0.5 this gives
        // mix(0, 30, 0.5) = 15.
        m_pose.bones[i].rotation = blended(from.bones[i].rotation, m_data->bones[i].setup.rotation + value.x);
        break;
    case Scale: m_pose.bones[i].scale = blended(from.bones[i].scale, m_data->bones[i].setup.scale * Vec2(value)); break;
    case Alpha: m_pose.colors[i].a = blended(from.colors[i].a, std::clamp(value.x, 0.0f, 1.0f)); break;
    case Color:
        // The alpha stays as it is, since it has a timeline of its own.
        m_pose.colors[i] = Vec4(blended(Vec3(from.colors[i]), glm::clamp(value, 0.0f, 1.0f)), m_pose.colors[i].a);
        break;
    // Names cannot be blended, so the key takes effect at any weight.
    case Attachment:
        // A key that changes nothing leaves a replacement in place.
        if (const std::string& name = timeline.keyAt(time).event.name; name != m_slots[i].attachmentName)
            show(i, name);
        break;
    case Event: break;
    }
}

// Fills a cache although it is const, so two threads must not call it on one skeleton at the same
// time.
std::span<const Mat4> Skeleton::getBoneTransforms() const
{
    if (!std::exchange(m_transformsValid, true))
        for (std::size_t bone = 0; bone < m_transforms.size(); ++bone) {
            const Mat4 local = m_pose.bones[bone].toMatrix();
            const std::optional<std::size_t> parent = m_data->bones[bone].parent;
            // Uses the parent's finished transform, so the data must list each parent before its
            // children.
            m_transforms[bone] = parent ? m_transforms[*parent] * local : local;
        }
    return m_transforms;
}

bool Skeleton::setSkin(std::string_view name)
{
    if (!name.empty() && std::ranges::count(m_data->skins, name) == 0)
        return false;
    // Set before the loop, since show() searches the current skin. The loop also drops attachments
    // put in by replaceAttachment().
    m_skin = name;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot)
        show(slot, m_slots[slot].attachmentName);
    return true;
}

const Attachment* Skeleton::findAttachment(std::size_t slot, std::string_view name) const
{
    return m_data->slots[slot].findAttachment(m_skin, name);
}

const Attachment* Skeleton::getSetupAttachment(std::size_t slot) const
{
    return findAttachment(slot, m_data->slots[slot].setupAttachment);
}

} // namespace vellory
