// The player's stars, beside the portrait. New ones fly there and are counted as they land.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class StarCounter {
public:
    /// `onCounted` runs a moment after the last star of a flight has landed.
    StarCounter(PBase& scene, std::function<void()> onCounted) : m_scene(scene), m_onCounted(std::move(onCounted)) {}

    void init();
    /// Gives the player the stars at once; they set off from the point `gap` seconds apart.
    void updateStars(int count, Vec2 from, float gap);
    void refresh();

private:
    void launchStar(Vec2 from, float wait, bool isLast);

    PBase& m_scene;
    std::function<void()> m_onCounted;
    int m_starsInFlight = 0;
};

} // namespace vellory
