// What a skeleton's files say: bones, slots, skins, attachments and animations. See docs/formats.md.
#pragma once

#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SkeletonClip.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

class Json;

/// Never changes once it is read. It may be read on any thread, and any number of skeletons share it.
struct SkeletonData : Ref {
    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        Placement setup;
    };

    struct Slot {
        template <class T>
        using ByName = std::map<std::string, T, std::less<>>;

        std::string name;
        std::size_t bone = 0;
        std::string setupAttachment;
        Vec4 setupColor{1, 1, 1, 1};
        bool additive = false;
        /// By skin, then by name. The skin "" holds those of no skin.
        ByName<ByName<RefPtr<const Attachment>>> attachments;

        /// Looks in `skin`, then among the attachments of no skin.
        const Attachment* findAttachment(std::string_view skin, std::string_view attachment) const;
    };

    /// Never empty; the first is the root.
    std::vector<Bone> bones;
    /// From back to front.
    std::vector<Slot> slots;
    std::vector<std::string> skins;
    std::vector<SkeletonClip> animations;

    /// Every length is multiplied by `scale`. A failure gives null, and its reason in `error`.
    static RefPtr<SkeletonData> read(const Json& document, const Atlas& atlas, float scale, std::string& error);
    /// The same from a file; a failure is logged.
    static RefPtr<SkeletonData> load(const std::string& path, const Atlas& atlas, float scale = 1);

    std::optional<std::size_t> findBone(std::string_view name) const;
    std::optional<std::size_t> findSlot(std::string_view name) const;
    const SkeletonClip* findAnimation(std::string_view name) const;
    /// The first event of that name in any animation.
    const SkeletonEvent* findEvent(std::string_view name) const;
};

} // namespace vellory
