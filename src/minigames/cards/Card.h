// One card of the pairs game: a front and a back that lie at the same place and take turns to show.
#pragma once

#include "engine/core/RefPtr.h"
#include "framework/widgets/RQSprite.h"

namespace vellory {

class Action;

struct Card {
    static constexpr float kTurnSeconds = 0.3f;

    /// Face down, and not yet in a scene. Pairs count from 0.
    static Card createCard(int pairId);
    /// A new half of a turn: the side that comes into view, and the one that goes.
    static Action* showAction();
    static Action* hideAction();

    int getPairId() const { return static_cast<int>(front->getUserTag()); }
    bool isFaceUp() const { return front->isVisible(); }

    void setPosition(Vec2 position) const;
    /// Turns with actions of its own.
    void turnUp() const;
    void turnDown() const;
    /// Turns with the given halves, which are free again once the turn is over.
    void turnUp(Action& show, Action& hide) const;

    RefPtr<RQSprite> front;
    RefPtr<RQSprite> back;
};

} // namespace vellory
