// The web and mail addresses of this build, all in one place.
#pragma once

#include <string_view>

namespace vellory::Addresses {

inline constexpr std::string_view kFeedbackMail = "feedback@example.com";
inline constexpr std::string_view kStoreSite = "https://store.example.com";
inline constexpr std::string_view kSiblingProductPage = "https://www.example.com/plumwick";
inline constexpr std::string_view kForParentsPage = "https://www.example.com/parents";
inline constexpr std::string_view kPrivacyPage = "https://www.example.com/privacy";
inline constexpr std::string_view kSocialPage = "https://social.example.com/varno";
inline constexpr std::string_view kChineseVideoPage = "https://video.example.com/varno";
/// What the advertising service puts before the number of every advertising unit.
inline constexpr std::string_view kAdUnitPrefix = "publisher-";

} // namespace vellory::Addresses
