// The screen that opens every course game: its title, its rule, and a finger that shows how it is played.
#pragma once

#include "content/GameNumber.h"
#include "engine/core/Geometry.h"

#include <functional>

namespace vellory {

class Action;
class Node;
class PBase;
class RQLayerJson;
class RQSprite;

class TipsScreen {
public:
    static constexpr const char* kDocument = "game/json/gameplay_tips.json";

    /// Covers the scene. `demonstrate` runs shortly after, unless play has been tapped by then.
    bool show(PBase& scene, std::function<void()> demonstrate, std::function<void()> play);

    RQLayerJson& getDocument() const { return *m_document; }

    // A demonstration is a storyboard of the steps below.

    void demonstrateOnce(Action* steps);
    void demonstrateForever(Action* steps);
    /// The finger moves until its tip is on the target, and presses.
    Action* press(const Node& target, float seconds) const;
    /// Rings spread from the finger's tip.
    Action* ripple() const;

private:
    void describeLesson(GameNumber game);
    void wireButtons(std::function<void()> play);
    void addFinger();
    void dismiss();

    // Parts of the scene, which outlives this object's use.
    RQLayerJson* m_document = nullptr;
    RQSprite* m_finger = nullptr;
};

} // namespace vellory
