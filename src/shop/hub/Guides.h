// The hints of the first two days. Each shows once in the life of an installation.
#pragma once

#include <string>

namespace vellory {

class RQLayerJson;

/// Each is the name of a picture in the room, and the setting which says that it has been shown.
namespace guide {
inline constexpr const char* kTapGuest = "new101";
inline constexpr const char* kFindGuest = "new201";
inline constexpr const char* kCourse = "new301";
inline constexpr const char* kContest = "new401";
inline constexpr const char* kDecorate = "new402";
} // namespace guide

bool wasGuideShown(const std::string& key);
/// After five seconds a tap anywhere sends it away, and still reaches what it was meant for.
void showGuide(RQLayerJson& room, const std::string& key);
/// Keeps them out of a photograph, without ending their turn.
void veilGuides(const RQLayerJson& room, bool veiled);

} // namespace vellory
