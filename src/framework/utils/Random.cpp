/*
 * Draws whole numbers from the C library's lrand48, whose state the whole process shares.
 */
#include "framework/utils/Random.h"

#include "engine/core/Clock.h"

#include <cstdlib>

namespace vellory {

void Random::randomize()
{
    srand48(Clock::seconds());
}

int Random::randomInt(int n)
{
    // lrand48 is never negative, so neither is the remainder. Zero would be an invalid divisor.
    return n == 0 ? 0 : static_cast<int>(lrand48() % n);
}

} // namespace vellory
