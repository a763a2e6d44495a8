// The game's random numbers.
#pragma once

#include <iterator>

namespace vellory {

struct Random {
    /// Seeds the generator with the time in seconds.
    static void randomize();

    /// 0 to |n| - 1, and 0 when n is 0.
    static int randomInt(int n);

    /// The index of a random element; 0 for an empty list.
    template <class Items>
    static int randomIndex(const Items& items)
    {
        return randomInt(static_cast<int>(std::size(items)));
    }
};

} // namespace vellory
