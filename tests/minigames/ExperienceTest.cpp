/*
 * Runs one round's result at a time through the experience bar and checks its end percentage, the
 * points that count and whether the level is full.
 */
#include "minigames/frame/Experience.h"

#include <gtest/gtest.h>

namespace vellory {

TEST(Experience, MovesTheBarAtLeastAPointAndNeverPastTheLevel)
{
    struct Case {
        Experience experience;
        int endPercent;
        int counted;
    };
    for (const Case& each : {
             // Further down, {1, 8, 36} expects 24 although 9 of 36 is 25%, which fits 1/36 and
             // 8/36 being cut down separately: 2 + 22.
             Case{{20, 0, 36}, 0, 0},
             {{0, 10, 36}, 27, 10},
             {{1, 8, 36}, 24, 8},
             {{0, 1, 195}, 1, 1},
             {{193, 1, 195}, 99, 1},
             {{30, 6, 36}, 100, 6},
             {{30, 50, 36}, 100, 6},
         }) {
        SCOPED_TRACE(testing::Message() << each.experience.before << " + " << each.experience.gained);
        EXPECT_EQ(each.experience.endPercent(), each.endPercent);
        EXPECT_EQ(each.experience.counted(), each.counted);
        EXPECT_EQ(each.experience.reachesNextLevel(), each.endPercent == 100);
    }
}

} // namespace vellory
