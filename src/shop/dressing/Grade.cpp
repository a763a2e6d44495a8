/*
 * Turns a score into one to five stars and a bar height: 19200 gives 2 stars and 50 percent.
 */
#include "shop/dressing/Grade.h"

#include <algorithm>

namespace vellory {

Grade gradeFor(int score)
{
    constexpr int kScorePerStar = 12800;
    constexpr int kPercentPerStar = 100 / Grade::kTopStars;

    // A negative score counts as 0 and still earns one star; 51200 and above give 5 stars and 100
    // percent.
    const int counted = std::clamp(score, 0, (Grade::kTopStars - 1) * kScorePerStar);
    return {1 + counted / kScorePerStar, kPercentPerStar + counted * kPercentPerStar / kScorePerStar};
}

} // namespace vellory
