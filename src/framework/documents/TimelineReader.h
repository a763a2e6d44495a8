// Reads the timelines of a second-generation scene document.
#pragma once

#include "engine/timeline/NodeTimeline.h"

namespace vellory {

class Json;

/// A timeline of an unknown property has no keys.
NodeTimeline readTimeline(const Json& object);

} // namespace vellory
