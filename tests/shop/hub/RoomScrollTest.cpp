/*
 * Checks the fling speed at its limits: a drag of 59 gives none and 60 gives 20, the speed stops
 * at 60 either way, and a rest of 500 ms leaves nothing.
 */
#include "shop/hub/RoomScroll.h"

#include <gtest/gtest.h>

namespace vellory {

TEST(RoomScroll, AFlingIsAsFastAsTheDragWasLongAndFresh)
{
    struct Fling {
        float distance;
        int restMs;
        float speed;
    };
    for (const Fling& fling :
         {Fling{59, 0, 0}, {60, 0, 20}, {-120, 10, -40}, {900, 0, 60}, {-900, 0, -60}, {450, 100, 25}, {300, 500, 0}}) {
        SCOPED_TRACE(fling.distance);
        EXPECT_FLOAT_EQ(flingSpeed(fling.distance, fling.restMs), fling.speed);
    }
}

} // namespace vellory
