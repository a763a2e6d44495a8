// The web and mail addresses of this build, all in one place.
#pragma once

#include <string_view>

namespace vellory::Addresses {

inline constexpr std::string_view kFeedbackMail = "feedback@example.com";
inline constexpr std::string_view kStoreSite = "https://store.example.com";
inline constexpr std::string_view kSiblingProductPage = "https://www.example.com/plumwick";
/// What the advertising service puts before the number of every advertising unit.
inline constexpr std::string_view kAdUnitPrefix = "publisher-";

} // namespace vellory::Addresses
