// The pictures and the opacity of a skeleton node's slots.
#include "engine/skeleton/SlotTextureRegistry.h"
#include "framework/skeleton/RQSkeletonAnimation.h"

#include <fmt/core.h>

namespace vellory {
namespace {

// Borrowed textures share this one registry key, so it is taken only for the length of a single
// call.
constexpr const char* kLentTextureName = "_slotTextureKey_";
constexpr std::string_view kReplacementRegion = "rqattachment";

/// An atlas whose one region is the whole picture.
std::string atlasTextFor(const std::string& file, const std::string& format, Size size, bool flip)
{
    // Flipping negates the original height and shifts the region by the same amount, while the
    // packed size stays positive. A 64 by 32 picture gives orig 64, 32 and offset 0, 0 upright,
    // but orig 64, -32 and offset 0, -32 when flipped.
    const std::string offset = flip ? fmt::format("{:f}", -size.height) : "0";
    return fmt::format("\n{0}\n"
                       "format: {1}\n"
                       "filter: Linear,Linear\n"
                       "repeat: none\n"
                       "{2}\n"
                       "  rotate: false\n"
                       "  xy: 0, 0\n"
                       "  size: {3:f}, {4:f}\n"
                       "  orig: {3:f}, {5:f}\n"
                       "  offset: 0, {6}\n"
                       "  index: -1\n",
                       file, format, kReplacementRegion, size.width, size.height, flip ? -size.height : size.height,
                       offset);
}

/// Whether the slot shows a picture given to this figure rather than one of its data's attachments.
bool showsReplacement(const Skeleton& skeleton, std::size_t slot)
{
    const Attachment* shown = skeleton.getAttachment(slot);
    if (!shown)
        return false;
    // Attachments are compared by address and through every skin, because the slot may show one
    // from a skin other than the first. Whatever matches none of them was made for this figure.
    for (const auto& [skin, attachments] : skeleton.getData().slots[slot].attachments)
        for (const auto& [name, attachment] : attachments)
            if (attachment.get() == shown)
                return false;
    return true;
}

float toAlpha(std::uint8_t opacity)
{
    return static_cast<float>(opacity) / kOpaque;
}

} // namespace

void RQSkeletonAnimation::setSlotTexture(std::string_view slotName, const std::string& file, const std::string& format,
                                         bool flip)
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    if (!slot)
        return;
    Skeleton& skeleton = getSkeleton();
    // The setup attachment comes first, so that repeated swaps keep taking their shape from the
    // data. The shown one, perhaps an earlier replacement, serves only slots that are empty in the
    // setup pose.
    const Attachment* setup = skeleton.getSetupAttachment(*slot);
    const Attachment* source = setup ? setup : skeleton.getAttachment(*slot);
    if (!source)
        return;
    // The shape outlives the earlier picture, which may itself be the source.
    const RefPtr<const AttachmentShape> shape = source->shape;

    // The slot alone holds its picture, and with it the texture: the earlier one goes before the next is read,
    // so that a figure never holds two at once. A picture that cannot be read leaves the slot empty.
    if (showsReplacement(skeleton, *slot))
        skeleton.releaseAttachment(*slot);
    const RefPtr<Texture> texture = SlotTextureRegistry::findOrLoad(file);
    if (!texture)
        return;

    const RefPtr<Atlas> atlas = Atlas::parse(atlasTextFor(file, format, texture->getContentSize(), flip));
    // A failed parse ends like a failed load: an earlier replacement is already gone and nothing
    // takes its place.
    if (const AtlasRegion* region = atlas ? atlas->findRegion(kReplacementRegion) : nullptr)
        skeleton.replaceAttachment(*slot, *makeRef<Attachment>(*region, *shape));
}

void RQSkeletonAnimation::setSlotTexture(std::string_view slotName, Texture* texture, bool flip)
{
    if (!texture)
        return;
    // The other overload finds textures by name, so the texture must be registered before that
    // call. Removing the name afterwards frees it for the next texture lent.
    SlotTextureRegistry::add(kLentTextureName, texture);
    setSlotTexture(slotName, kLentTextureName, kFullColorFormat, flip);
    SlotTextureRegistry::remove(kLentTextureName);
}

void RQSkeletonAnimation::clearSlotTexture(std::string_view slotName)
{
    if (const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName))
        getSkeleton().clearAttachment(*slot);
}

bool RQSkeletonAnimation::setSlotAttachmentTexture(std::string_view slotName, const char* attachmentName,
                                                   const Image* image)
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    const Attachment* attachment = slot ? chooseAttachment(*slot, attachmentName) : nullptr;
    return attachment && getPainter().writeRegion(getSkeleton(), *attachment->region, image);
}

bool RQSkeletonAnimation::setSlotAttachmentTexture(std::string_view slotName, const std::string& attachmentName,
                                                   const std::string& imageFile)
{
    const RefPtr<Image> image = Image::load(imageFile);
    return image && setSlotAttachmentTexture(slotName, attachmentName.c_str(), image.get());
}

const Attachment* RQSkeletonAnimation::chooseAttachment(std::size_t slot, const char* name) const
{
    const Skeleton& skeleton = getSkeleton();
    // A name that is not found falls back to the shown attachment, and then to the setup one, just
    // as a null name does.
    if (const Attachment* named = name ? skeleton.findAttachment(slot, name) : nullptr)
        return named;
    const Attachment* current = skeleton.getAttachment(slot);
    return current ? current : skeleton.getSetupAttachment(slot);
}

void RQSkeletonAnimation::setSlotOpacity(std::string_view slotName, std::uint8_t opacity)
{
    // A running fade is not stopped: its next step starts from the alpha set here.
    if (const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName))
        getSkeleton().setSlotAlpha(*slot, toAlpha(opacity));
}

std::uint8_t RQSkeletonAnimation::getSlotOpacity(std::string_view slotName) const
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    // The cast drops the fraction, so a value between two steps reads as the lower one. An unknown
    // slot counts as opaque.
    return slot ? static_cast<std::uint8_t>(getSkeleton().getSlotAlpha(*slot) * kOpaque) : kOpaque;
}

void RQSkeletonAnimation::slotFadeTo(std::string_view slotName, float duration, std::uint8_t opacity)
{
    const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName);
    // Speed is signed alpha per unit of duration: from alpha 1 to opacity 0 over 2 it is -0.5. The
    // check on the duration keeps the division defined, and a new fade overwrites the slot's
    // earlier one.
    if (slot && duration > 0 && opacity != getSlotOpacity(slotName))
        m_fades[*slot] = {(toAlpha(opacity) - getSkeleton().getSlotAlpha(*slot)) / duration, toAlpha(opacity)};
}

void RQSkeletonAnimation::stopSlotFadeTo(std::string_view slotName)
{
    if (const std::optional<std::size_t> slot = getSkeletonData().findSlot(slotName))
        m_fades.erase(*slot);
}

void RQSkeletonAnimation::stepFades(float dt)
{
    if (dt <= 0)
        return;
    for (auto entry = m_fades.begin(); entry != m_fades.end();) {
        const auto [slot, fade] = *entry;
        const float alpha = getSkeleton().getSlotAlpha(slot) + fade.speed * dt;
        // The sign of the speed tells which side of the target counts as past it. At speed -0.5
        // and target 0, an alpha of 0.03 and a dt of 0.1 give -0.02, so the slot is set to exactly
        // 0 and the fade ends.
        const bool finished = fade.speed > 0 ? alpha >= fade.target : alpha <= fade.target;
        getSkeleton().setSlotAlpha(slot, finished ? fade.target : alpha);
        entry = finished ? m_fades.erase(entry) : std::next(entry);
    }
}

} // namespace vellory
