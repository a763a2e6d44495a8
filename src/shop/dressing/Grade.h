// What a score is worth in the dressing room.
#pragma once

namespace vellory {

struct Grade {
    static constexpr int kTopStars = 5;

    int stars = 0;
    /// How high the score bar climbs: 20 for each star, and on towards the next.
    int percent = 0;

    /// The bar climbs a star a second.
    float seconds() const { return static_cast<float>(percent) / 100 * kTopStars; }
};

Grade gradeFor(int score);

} // namespace vellory
