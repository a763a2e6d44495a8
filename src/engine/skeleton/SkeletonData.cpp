/*
 * Looks things up by name in a skeleton's data. Bones, slots and animations are searched from the
 * front, so the first of several with the same name wins. The animations and events that come back
 * are part of the data and live no longer than it does.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace vellory {
namespace {

template <class Named>
std::optional<std::size_t> numberOf(const std::vector<Named>& all, std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? std::nullopt : std::optional<std::size_t>(found - all.begin());
}

} // namespace

const Attachment* SkeletonData::Slot::findAttachment(std::string_view skin, std::string_view attachment) const
{
    // Falls back on the attachments of no skin, so a skin need list only what it changes. When no
    // skin is set, both passes search the same ones.
    for (const std::string_view skinName : {skin, std::string_view()})
        if (const auto inSkin = attachments.find(skinName); inSkin != attachments.end())
            if (const auto found = inSkin->second.find(attachment); found != inSkin->second.end())
                return found->second;
    return nullptr;
}

std::optional<std::size_t> SkeletonData::findBone(std::string_view name) const
{
    return numberOf(bones, name);
}

std::optional<std::size_t> SkeletonData::findSlot(std::string_view name) const
{
    return numberOf(slots, name);
}

const SkeletonClip* SkeletonData::findAnimation(std::string_view name) const
{
    const std::optional<std::size_t> number = numberOf(animations, name);
    return number ? &animations[*number] : nullptr;
}

const SkeletonEvent* SkeletonData::findEvent(std::string_view name) const
{
    // Attachment keys keep a name in the same field, so the timeline's property is tested as well.
    for (const SkeletonClip& animation : animations)
        for (const ClipTimeline& timeline : animation.timelines)
            for (const ClipTimeline::Key& key : timeline.keys)
                if (timeline.property == ClipTimeline::Property::Event && key.event.name == name)
                    return &key.event;
    return nullptr;
}

} // namespace vellory
