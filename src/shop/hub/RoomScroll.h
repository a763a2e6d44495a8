// Slides the shop, which is wider than the screen, under the finger, after a fling, or by itself.
#pragma once

#include "shell/PBase.h"

namespace vellory {

/// Units a frame, for a finger that lifts `distance` from where it came down, `restMs` after it last moved.
float flingSpeed(float distance, std::int64_t restMs);

/// The room stands at its left end when its left edge shows, and moves to smaller x to show the rest.
class RoomScroll {
public:
    explicit RoomScroll(PBase& scene) : m_scene(scene) {}

    /// Makes the room as high as the screen and stands it at its left end.
    void fitRoom();
    /// Has the scene's own touches drag the room. `onTap` hears of those that did not.
    void initScrollBg(std::function<void()> onTouch, std::function<void(const Touch&)> onTap);
    /// Chooses what the visit opens on. The first of a run shows the whole room, from right to left.
    void placeForOpening(bool onPhotoWall, bool atRightEnd);

    void moveScrollBg(float dx, float seconds = 0);
    /// Glides until the screen starts `distance` into the room, without remembering where it goes.
    void scrollBg(float seconds = 5, float distance = 0, std::function<void()> done = {});

private:
    void decelerationScrollToRest();
    void stop();
    float leftEnd() const;
    float rightEnd() const;

    static inline bool s_hasOpened = false;
    /// How far into the room the screen was left.
    static inline float s_rememberedDistance = 0;

    PBase& m_scene;
    float m_flingSpeed = 0;
    float m_dragged = 0;
    std::int64_t m_lastMoveMs = 0;
};

} // namespace vellory
