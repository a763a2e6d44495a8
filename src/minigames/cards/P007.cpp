/*
 * Deals shuffled pairs on a table, lets the player turn two cards at a time and moves on to a new
 * board when every card is face up. Control runs through action callbacks: deal ends in onDealt,
 * pick leads to onTurnedUp after a wait, and the second card goes on to isEqualCard.
 * m_clicksAllowed is the gate between these steps; it closes on each accepted click and opens
 * again once the cards have settled. m_firstPick holds the card that waits for its partner.
 */
#include "minigames/cards/P007.h"

#include "engine/actions/Actions.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/Random.h"
#include "shell/Common.h"
#include "shell/PLoader.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellory {

namespace {

const PLoader s_loader(GameNumber::Cards, &P007::createSceneNode, &P007::asyncLoadSceneResource);

constexpr CourseFrame::Rules kRules{.document = "game/json/p007_card.json",
                                    .seconds = 60,
                                    .dialogZ = 105,
                                    .panelZ = 100,
                                    .endsAtZero = true,
                                    .timeChangeInScene = true};
enum ZOrder { kLandedZ = 0, kExampleFrontZ = 90, kExampleBackZ = 91, kFrontZ = 99, kStartBannerZ = 101 };
constexpr int kTopLevel = 3;
constexpr Vec2 kCellPitch{154, -191};

// A back's user tag is its row and its column, written one after the other.
bool sortCard(const Card& a, const Card& b)
{
    // Row 2, column 3 carries 23, so ascending tags run row by row as long as a row has at most
    // ten columns.
    return a.back->getUserTag() < b.back->getUserTag();
}

} // namespace

void P007::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kRules.document);
}

P007::P007() : m_frame(*this, kRules) {}

bool P007::init()
{
    const CourseFrame::Hooks hooks{
        .demonstrate = [this] { showFingerTips(); },
        .play = [this] { startGame(); },
        .pause = [this] { pauseGame(); },
        .resume = [this] { resumeGame(); },
        .stop = [this] { m_table->stopAllActions(); },
        .clear = [this] { m_table->setVisible(false); },
    };
    cardAction();
    if (!PBase::init() || !m_frame.init(hooks))
        return false;
    showExample();
    return true;
}

void P007::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    m_frame.onSceneEntered();
}

void P007::onExit()
{
    PBase::onExit();
    m_frame.onSceneLeft();
}

// The tips

void P007::cardAction()
{
    m_showAction = Card::showAction();
    m_hideAction = Card::hideAction();
}

void P007::showExample()
{
    for (int number = 1; number <= 4; ++number) {
        Node* place = m_frame.getTips().getDocument().getSubNode(fmt::format("card{:02}", number));
        // The document's node only lends its place, scale and parent to a real card, which is seen
        // instead of it.
        place->setVisible(false);
        const Card& card = m_exampleCards.emplace_back(Card::createCard(0));
        card.setPosition(place->getPosition());
        card.front->setScale(place->getScale());
        card.back->setScale(place->getScale());
        place->getParent()->addChild(card.front, kExampleFrontZ);
        place->getParent()->addChild(card.back, kExampleBackZ);
    }
}

void P007::showFingerTips()
{
    TipsScreen& tips = m_frame.getTips();
    const auto turnUp = [&tips](const Card& card) {
        return sequence(tips.press(*card.back, 0.5f), tips.ripple(), delay(0.2f), call([card] { card.turnUp(); }));
    };
    tips.demonstrateOnce(sequence(turnUp(m_exampleCards.front()), turnUp(m_exampleCards.back()), delay(0.5f)));
}

// Dealing

void P007::startGame()
{
    // Set first, since the pause, stop and clear hooks all use it.
    m_table = getDocument()->getSubNode("card_table");
    m_frame.setRunning();
    m_frame.addDialogs();
    initAllCard();
}

void P007::setRowCol()
{
    // Boards hold 3 x 4 = 12, 4 x 4 = 16 and 4 x 5 = 20 cards; the number must stay even for every
    // card to have a partner.
    m_rows = m_level == 1 ? 3 : 4;
    m_columns = m_level == kTopLevel ? 5 : 4;
}

void P007::initAllCard()
{
    setRowCol();
    m_table->removeAllChildren();
    m_cards.clear();
    m_firstPick.reset();
    Random::randomize();

    std::vector<posStruct> freeCells;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            freeCells.push_back({row, column});

    const int count = m_rows * m_columns;
    for (int i = 0; i < count; ++i) {
        const auto cell = freeCells.begin() + Random::randomIndex(freeCells);
        // With 12 cards i % 6 runs through 0 to 5 twice, which gives each pair id exactly two
        // cards.
        addCard(i % (count / 2), *cell);
        freeCells.erase(cell);
    }
    // The cells were drawn at random; sorting makes the deal run row by row and puts a bottom-row
    // card last, which clearBoard relies on.
    std::ranges::sort(m_cards, sortCard);
    deal();
}

void P007::addCard(int pairId, posStruct cell)
{
    const Card& card = m_cards.emplace_back(Card::createCard(pairId));
    // Cells are measured from the middle of the board: with 4 columns, column 0 lies 1.5 pitches,
    // or 231, left of the centre, and the negative row pitch puts row 0 at the top.
    const Vec2 fromMiddle = Vec2(cell.column, cell.row) - Vec2(m_columns - 1, m_rows - 1) / 2.0f;
    card.setPosition(getWinSize().center() + fromMiddle * kCellPitch);
    // deal moves the back to the deck and then flies it to this saved place; the hidden front
    // stays where it is.
    card.back->saveCurrentPosition();
    card.back->setUserTag(static_cast<float>(10 * cell.row + cell.column));
    card.back->noClickMoveEffect();
    card.back->setOnClick([this](Node* back, RQTouchEvent*) {
        // Looked up by its back at click time, since growing and sorting m_cards moves the cards
        // about in it.
        pick(*std::ranges::find(m_cards, back, [](const Card& each) { return each.back.get(); }));
    });
    m_table->addChild(card.front, kFrontZ);
    m_table->addChild(card.back);
}

// The deck slides up from below, and its cards fly to their places one by one.
void P007::deal()
{
    m_frame.stopCountdown();
    m_dealing = true;
    m_clicksAllowed = false;

    const int count = static_cast<int>(m_cards.size());
    for (int i = 0; i < count; ++i) {
        RQSprite* back = m_cards[i].back;
        const auto depth = static_cast<float>(i);
        const Vec2 inDeck{getWinSize().width / 2, getWinSize().height / 4 - 5 * depth};
        back->setLocalZOrder(count - i);
        back->setPosition(inDeck - Vec2(0, 400));
        // Card i lands 0.6 + 0.2 * i seconds after the start, so of 12 cards the last lands after
        // 2.8 seconds, and it alone calls onDealt.
        back->runAction(sequence(moveTo(0.2f, inDeck), delay(0.2f + 0.2f * depth),
                                 moveTo(0.2f, back->getSavedPosition()), playSound("P007:7001"),
                                 call([back] { back->setLocalZOrder(kLandedZ); }),
                                 i == count - 1 ? call([this] { onDealt(); }) : nullptr));
    }
}

void P007::onDealt()
{
    if (std::exchange(m_firstBoard, false))
        m_startBanner = flourish::dropBanner(flourish::kStartBanner, *this, kStartBannerZ, [this] { startTime(); });
    else
        startTime();
}

void P007::startTime()
{
    m_frame.startCountdown();
    m_dealing = false;
    m_clicksAllowed = true;
}

// Playing

void P007::pick(const Card& card)
{
    if (!std::exchange(m_clicksAllowed, false))
        return;
    XNUtils::playParticle("particles/clickcard.plist", m_table, card.back->getPosition());
    card.turnUp(*m_showAction, *m_hideAction);
    // The 0.45 seconds outlast the 0.3 of the turn, so the shared halves are free again before
    // another click is let in. The card is captured by copy, which keeps its sprites alive through
    // the wait.
    m_table->runAction(sequence(delay(0.45f), call([this, card] { onTurnedUp(card); })));
}

void P007::onTurnedUp(const Card& card)
{
    if (!m_firstPick) {
        m_firstPick = card;
        m_clicksAllowed = true;
        return;
    }
    // m_firstPick is emptied before the comparison, so the next click begins a new pair whatever
    // the result.
    isEqualCard(*std::exchange(m_firstPick, std::nullopt), card);
}

void P007::isEqualCard(const Card& first, const Card& second)
{
    if (first.getPairId() != second.getPairId()) {
        Common::sound.play("P007:7004");
        first.turnDown();
        second.turnDown();
        // Clicks stay shut until both cards lie face down again.
        first.back->runActionDelay(Card::kTurnSeconds, [this] { m_clicksAllowed = true; });
        return;
    }
    m_clicksAllowed = true;
    Common::sound.play("P007:7003");
    Common::sound.play("P006:6002");
    m_frame.addScore(1);
    m_frame.showTimeChange(flourish::kPlusTwo);
    m_frame.setTime(m_frame.getTime() + CourseFrame::kTimeStep);
    m_frame.startCountdown();
    if (isAllCardVisual())
        clearBoard();
}

bool P007::isAllCardVisual() const
{
    return std::ranges::all_of(m_cards, &Card::isFaceUp);
}

void P007::clearBoard()
{
    // At least 800, and far enough for the bottom row to leave the screen.
    const float toScreenTop = visibleRectIn(*m_table).maxY() - m_cards.back().front->getBoundingBox().minY();
    for (const Card& card : m_cards)
        card.front->runAction(sequence(delay(1), moveBy(1, {0, std::max(800.0f, toScreenTop)}), removeSelf()));
    // The 2 seconds cover the cards' 1 second of waiting and 1 of flight. The level stops at 3, so
    // a board of that size is dealt from then on.
    m_table->runAction(sequence(delay(2), call([this] {
                                    m_level = std::min(m_level + 1, kTopLevel);
                                    initAllCard();
                                })));
}

// Pausing

std::vector<Node*> P007::getMovingParts() const
{
    std::vector<Node*> parts{m_table};
    for (const Card& card : m_cards)
        parts.insert(parts.end(), {card.front.get(), card.back.get()});
    if (m_startBanner)
        parts.push_back(m_startBanner);
    return parts;
}

void P007::pauseGame()
{
    std::ranges::for_each(getMovingParts(), &Node::pause);
}

void P007::resumeGame()
{
    std::ranges::for_each(getMovingParts(), &Node::resume);
    // During a deal the clock is meant to stand still; startTime sets it going once the cards lie.
    if (!m_dealing)
        m_frame.startCountdown();
}

} // namespace vellory
