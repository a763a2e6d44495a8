// The upright bar that climbs past five stars while an outfit's score is counted.
#pragma once

#include "shop/dressing/Grade.h"

#include <string>

namespace vellory {

class Node;
class ProgressTimer;
class RQLayerJson;

/// It works on nodes of the dressing room's document, and lives no longer than they do.
class ScoreBar {
public:
    /// The rest between the outfit's own climb and the skill's.
    static constexpr float kBonusPause = 1;

    explicit ScoreBar(RQLayerJson& document);

    /// Climbs to the outfit's own grade and, when the skill bonus adds to that, rests and climbs on to the total.
    void climb(Grade outfit, Grade total, int bonus);
    void fadeAway(float seconds);

private:
    float heightOf(Grade grade) const;
    void showSkillMarker(Grade outfit, Grade total, int bonus);
    void sendSparksUp(Grade outfit, Grade total, float pause);
    void lightStars(Grade outfit, Grade total);

    RQLayerJson& m_document;
    ProgressTimer* m_bar;
};

/// Plays a star's animation, with a burst of sparks and that sound.
void popStar(RQLayerJson& document, const std::string& name, const char* sound);

} // namespace vellory
