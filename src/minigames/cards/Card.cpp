#include "minigames/cards/Card.h"

#include "engine/actions/Actions.h"
#include "shell/Common.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

namespace vellory {

namespace {

// One side narrows to an edge, and the other widens from it.
void turn(Node& appearing, Node& vanishing)
{
    constexpr const char* kSound = "P007:7002";
    constexpr float kHalf = Card::kTurnSeconds / 2;
    appearing.runAction(sequence(playSound(kSound), orbitCamera(kHalf, 0, -90), show(), orbitCamera(kHalf, -90, 90)));
    vanishing.runAction(sequence(playSound(kSound), orbitCamera(kHalf, 0, 90), hide()));
}

} // namespace

Card Card::createCard(int pairId)
{
    Card card{XNUtils::sprite(fmt::format("game/p007_card/card/card_front{:02}.png", pairId + 1)),
              XNUtils::sprite("game/p007_card/card/card_back.png")};
    card.front->setUserTag(static_cast<float>(pairId));
    card.front->setVisible(false);
    return card;
}

void Card::setPosition(Vec2 position) const
{
    front->setPosition(position);
    back->setPosition(position);
}

void Card::turnUp() const
{
    turn(*front, *back);
}

void Card::turnDown() const
{
    turn(*back, *front);
}

} // namespace vellory
