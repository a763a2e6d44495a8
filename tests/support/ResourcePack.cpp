/*
 * Returns the folder that the macro VELLORY_RESOURCES names at compile time.
 */
#include "support/ResourcePack.h"

namespace vellory {

std::string resourcePackFolder()
{
    return VELLORY_RESOURCES;
}

} // namespace vellory
