// The baked resource pack, for tests that use the real pictures and sounds.
#pragma once

#include <string>

namespace vellory {

std::string resourcePackFolder();

} // namespace vellory
