// One card of the pairs game: a front and a back that lie at the same place and take turns to show.
#pragma once

#include "engine/core/RefPtr.h"
#include "framework/widgets/RQSprite.h"

namespace vellory {

struct Card {
    static constexpr float kTurnSeconds = 0.3f;

    /// Face down, and not yet in a scene. Pairs count from 0.
    static Card createCard(int pairId);

    int getPairId() const { return static_cast<int>(front->getUserTag()); }
    bool isFaceUp() const { return front->isVisible(); }

    void setPosition(Vec2 position) const;
    void turnUp() const;
    void turnDown() const;

    RefPtr<RQSprite> front;
    RefPtr<RQSprite> back;
};

} // namespace vellory
