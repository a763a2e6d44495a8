// One figure's pose: where its bones stand, which skin it wears and what its slots show.
#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace vellory {

/// Bones and slots go by their numbers in the data.
class Skeleton {
public:
    /// The part of a pose that can be blended with another.
    struct Pose {
        std::vector<Placement> bones;
        std::vector<Vec4> colors;
    };

    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& getData() const { return *m_data; }
    const Pose& getPose() const { return m_pose; }

    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    /// Takes on what `clip` keys at `time`, and leaves the rest.
    void apply(const SkeletonClip& clip, float time) { apply(clip, time, m_pose, 1); }
    /// The same, but only `weight` of the way there from the pose `from`.
    void apply(const SkeletonClip& clip, float time, const Pose& from, float weight);
    /// From each bone's space to the skeleton's.
    std::span<const Mat4> getBoneTransforms() const;

    /// "" is no skin. Every slot looks its attachment up afresh. False, and no change, for an unknown skin.
    bool setSkin(std::string_view name);
    const std::string& getSkin() const { return m_skin; }

    float getSlotAlpha(std::size_t slot) const { return m_pose.colors[slot].a; }
    void setSlotAlpha(std::size_t slot, float alpha) { m_pose.colors[slot].a = alpha; }
    const Attachment* getAttachment(std::size_t slot) const { return m_slots[slot].attachment; }
    /// In the current skin, else among those of no skin.
    const Attachment* findAttachment(std::size_t slot, std::string_view name) const;
    const Attachment* getSetupAttachment(std::size_t slot) const;
    /// The slot holds and shows `attachment` until a key, a skin or the setup pose gives it another.
    void replaceAttachment(std::size_t slot, const Attachment& attachment) { m_slots[slot].attachment = &attachment; }
    void clearAttachment(std::size_t slot) { show(slot, {}); }
    /// Lets go of what the slot shows, which keeps its attachment's name: a key or a skin that names an attachment
    /// shows it again.
    void releaseAttachment(std::size_t slot) { m_slots[slot].attachment = nullptr; }

private:
    struct Slot {
        /// Points into the data.
        std::string_view attachmentName;
        RefPtr<const Attachment> attachment;
    };

    void show(std::size_t slot, std::string_view name) { m_slots[slot] = {name, findAttachment(slot, name)}; }
    void apply(const ClipTimeline& timeline, float time, const Pose& from, float weight);

    RefPtr<const SkeletonData> m_data;
    Pose m_pose;
    std::vector<Slot> m_slots;
    std::string m_skin;
    mutable std::vector<Mat4> m_transforms;
    mutable bool m_transformsValid = false;
};

} // namespace vellory
