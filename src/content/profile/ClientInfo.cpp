/*
 * Makes guests in two ways that meet in makeGuest(): draw() rolls random looks, while fromText()
 * takes them from a saved record. makeGuest() derives the pose, the keys and the skeleton path
 * from the slot and those looks. toText() writes the record, and fromText() accepts only text that
 * the rebuilt guest would write again, so a change to one must be matched in the other.
 */
#include "content/profile/ClientInfo.h"

#include "content/tables/Cells.h"
#include "content/tables/Feature.h"
#include "engine/core/Numbers.h"
#include "framework/utils/Random.h"

#include <fmt/format.h>

namespace vellory {
namespace {

constexpr int kHairCount = 3;
constexpr int kFaceCount = 3;

// Positions in a record; they must follow the order in which toText() writes the fields.
enum Field { kTheme, kPose, kServiced, kSkin, kFeatureKey, kHair, kHairKey, kSkeleton, kFieldCount };

// Skin 2 gives "guestsit02", "gueststand2" and "gueststand02" for slots 0, 1 and 2.
std::string skeletonPath(std::size_t slot, int skin)
{
    // The two standing poses differ only in the leading zero.
    switch (slot) {
    case 0: return fmt::format("game/skeleton/guest_sit/guestsit{:02}", skin);
    case 1: return fmt::format("game/skeleton/guest_stand/gueststand{}", skin);
    default: return fmt::format("game/skeleton/guest_stand/gueststand{:02}", skin);
    }
}

_ClientInfo makeGuest(std::size_t slot, _eThemeType theme, _eSkinColor skin, int hair, int face)
{
    const std::string featureKey = Feature::guestKey(skin, face);
    return {.theme = theme,
            .pose = _ClientInfo::kPoses.at(slot),
            .skin = skin,
            .featureKey = featureKey,
            .hair = hair,
            .hairKey = fmt::format("hair{:02}{}", hair, featureKey),
            .skeleton = skeletonPath(slot, static_cast<int>(skin))};
}

} // namespace

_ClientInfo _ClientInfo::draw(std::size_t slot, _eThemeType theme)
{
    // The roll starts at 0, so 1 is added to reach the tones 1 to 3.
    const auto skin = static_cast<_eSkinColor>(Random::randomInt(kSkinColorCount) + 1);
    const int hair = Random::randomInt(kHairCount) + 1;
    const int face = Random::randomInt(kFaceCount) + 1;
    return makeGuest(slot, theme, skin, hair, face);
}

std::optional<_ClientInfo> _ClientInfo::fromText(std::size_t slot, const std::string& text)
{
    const std::vector<std::string> fields = cells::items(text, ":");
    if (fields.size() != kFieldCount)
        return std::nullopt;
    const _eThemeType theme = themeFromNumber(toInt(fields[kTheme]));
    const std::optional<_eSkinColor> skin = skinColorFromNumber(toInt(fields[kSkin]));
    const int hair = toInt(fields[kHair]);
    const int face = toInt(fields[kFeatureKey].substr(1));
    if (theme == _eThemeType::None || !skin || hair < 1 || hair > kHairCount || face < 1 || face > kFaceCount)
        return std::nullopt;

    _ClientInfo guest = makeGuest(slot, theme, *skin, hair, face);
    guest.serviced = fields[kServiced] == "1";
    // Catches whatever the checks above let through. A record from another slot differs in its
    // pose, and a served flag of "2" is read as false and written back as "0", so both are
    // refused.
    return guest.toText() == text ? std::optional(guest) : std::nullopt;
}

std::string _ClientInfo::toText() const
{
    return fmt::format("{}:{}:{:d}:{}:{}:{}:{}:{}", static_cast<int>(theme), pose, serviced, static_cast<int>(skin),
                       featureKey, hair, hairKey, skeleton);
}

} // namespace vellory
