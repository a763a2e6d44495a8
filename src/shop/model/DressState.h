// What a model wears: the item number of each category, and her skin tone.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vellory {

struct Rank;

/// From a category to its item, 0 being nothing; and from "skin" to the tone, 1 to 3.
using DressState = std::map<std::string, int, std::less<>>;

namespace dress {

inline constexpr const char* kSkin = "skin";
inline constexpr std::array kMainCategories{"hair", "clothes", "pants", "skirt", "coat", "shoe", "teshu"};
inline constexpr std::array kAccessories{"toushi", "erhuan",  "xianglian", "shoushi",
                                         "siwa",   "yaolian", "baobao",    "glasses"};

/// A missing entry reads 0.
int itemOf(const DressState& state, std::string_view category);
/// The outfit and skin of a contest rival.
DressState outfitOf(const Rank& rival);

/// Reads a saved state over `defaults`, which stand in for entries that name no item of the wardrobe.
/// Nothing when the file is missing or unreadable.
std::optional<DressState> read(const std::string& path, DressState defaults);
bool write(const std::string& path, const DressState& state);

} // namespace dress
} // namespace vellory
