// The night between two shop days: dusk falls, the signs drop in and lift again, and the calendar turns.
#pragma once

#include "shell/PBase.h"

namespace vellory {

class NightChange {
public:
    /// What the shop does as the night goes by.
    struct Cues {
        std::function<void()> closing;
        std::function<void()> midnight;
        std::function<void()> morning;
    };

    explicit NightChange(PBase& scene) : m_scene(scene) {}

    /// Letters the calendar with today's number.
    void initCalendar();
    /// Until the morning the shade takes every touch that is meant for the room.
    void start(const Cues& cues);

private:
    RQSprite* addShade();
    RQSprite* addSign(std::string_view name, int zOrder);
    Vec2 hangingPoint() const;
    void swapSigns(RQSprite& closed, RQSprite& open);
    void finishedStartNewDay(RQSprite& shade);
    void showDayCount();

    PBase& m_scene;
};

} // namespace vellory
