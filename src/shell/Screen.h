// The design size, and what the device's screen shows of it.
#pragma once

#include "engine/core/Geometry.h"

namespace vellory {

inline constexpr Size kDesignSize{768, 1363};

/// The visible size over the design size, set once at launch.
inline float TO_SCALE_WIDTH = 1;
inline float TO_SCALE_HEIGHT = 1;

} // namespace vellory
