/*
 * Builds a card from two sprites and turns it over by running one action on each side at once.
 */
#include "minigames/cards/Card.h"

#include "engine/actions/Actions.h"
#include "shell/Common.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr const char* kSound = "P007:7002";
constexpr float kHalf = Card::kTurnSeconds / 2;

} // namespace

// One side narrows to an edge, and the other widens from it.
Action* Card::showAction()
{
    // The first orbit passes unseen, as this side is still hidden; it takes up the 0.15 seconds in
    // which hideAction narrows the other side.
    return sequence(playSound(kSound), orbitCamera(kHalf, 0, -90), show(), orbitCamera(kHalf, -90, 90));
}

Action* Card::hideAction()
{
    return sequence(playSound(kSound), orbitCamera(kHalf, 0, 90), hide());
}

Card Card::createCard(int pairId)
{
    Card card{XNUtils::sprite(fmt::format("game/p007_card/card/card_front{:02}.png", pairId + 1)),
              XNUtils::sprite("game/p007_card/card/card_back.png")};
    // Read back by getPairId; pair 0 uses picture 01.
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
    turnUp(*showAction(), *hideAction());
}

void Card::turnDown() const
{
    // Fresh halves for each call let two cards turn back at the same time.
    back->runAction(showAction());
    front->runAction(hideAction());
}

void Card::turnUp(Action& show, Action& hide) const
{
    front->runAction(&show);
    back->runAction(&hide);
}

} // namespace vellory
