// The web and mail addresses of this build, all in one place.
#pragma once

#include <string_view>

namespace vellory::Addresses {

inline constexpr std::string_view kFeedbackMail = "feedback@example.com";
inline constexpr std::string_view kStoreSite = "https://store.example.com";
inline constexpr std::string_view kSiblingProductPage = "https://www.example.com/plumwick";

} // namespace vellory::Addresses
