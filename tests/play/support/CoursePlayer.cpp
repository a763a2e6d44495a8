/*
 * Turns a player's moves in the four course games into taps, and picks each target by reading the
 * nodes on screen. scoreOnce and blunderOnce look at the current scene and hand over to the
 * helpers for the quiz, the bubbles, the cards or the tiles; playRound repeats scoreOnce and then
 * waits for the award. Nothing but the player is kept between calls, so each choice is worked out
 * afresh. A missing answer, card or tile throws Stuck, while the waits for a question, a bubble or
 * a deal also end when the game does.
 */
#include "play/support/CoursePlayer.h"

#include "engine/app/Director.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "minigames/quiz/P005.h"
#include "minigames/tiles/Block.h"
#include "minigames/tiles/P008.h"

#include <fmt/core.h>

namespace vellory {

namespace {

// A position is given in the parent's space, so the parent converts it. The result is the anchor
// point, which is the middle only of a node anchored at its centre; the node must have a parent.
Vec2 middleOf(const Node& node)
{
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

bool isTouchable(Node& node)
{
    const RQBase* base = RQBase::convertToRQBase(&node);
    return base && base->isClickAble() && base->isEnabled();
}

std::vector<Node*> quizOptions()
{
    return Player::findAll([](Node& node) {
        return node.getName().starts_with("answer") && isTouchable(node) && Player::isOnScreen(node);
    });
}

} // namespace

void CoursePlayer::begin(GameNumber game)
{
    // A game with the value 6 has the button begin02: 6 - 4 = 2, padded to two digits.
    const Node& button = m_player.waitFor(fmt::format("begin{:02}", static_cast<int>(game) - 4));
    m_player.step(0.6);
    m_player.tap(button);
    m_player.waitForScene(game);
}

void CoursePlayer::pressPlay()
{
    m_player.tap("play_btn");
    if (m_player.getScene() == static_cast<int>(GameNumber::Cards))
        waitForDeal();
}

void CoursePlayer::scoreOnce()
{
    switch (static_cast<GameNumber>(m_player.getScene())) {
    case GameNumber::Quiz: answer(true); return waitForQuestion();
    case GameNumber::Bubbles: pop(P006::kPlain); return;
    case GameNumber::Cards:
        turnTwoCards(true);
        // The last pair leaves no backs, and the next move needs a fresh deal to choose from.
        if (cardBacks().empty())
            waitForDeal();
        return;
    default: stepOnTile(false);
    }
}

void CoursePlayer::blunderOnce()
{
    switch (static_cast<GameNumber>(m_player.getScene())) {
    case GameNumber::Quiz: return answer(false);
    case GameNumber::Bubbles: pop(P006::kBomb); return;
    case GameNumber::Cards: return turnTwoCards(false);
    default: stepOnTile(true);
    }
}

void CoursePlayer::playRound(int moves)
{
    for (int move = 0; move < moves && !isOver(); ++move)
        scoreOnce();
    waitForAward();
}

void CoursePlayer::waitForAward()
{
    m_player.waitFor("okbutton", 300);
    m_player.step(0.6);
}

void CoursePlayer::leaveAward()
{
    // The bar fills for up to two seconds, and a new level's medal then fades in over the buttons.
    m_player.step(3);
    if (Player::sees("medal_layer")) {
        m_player.tap("medal_layer");
        m_player.step(1.2);
    }
    m_player.tap("okbutton");
    m_player.waitForScene(GameNumber::Shop);
}

int CoursePlayer::time()
{
    return std::stoi(Player::textOf("time"));
}

int CoursePlayer::score()
{
    const std::string text = Player::textOf("now_score");
    // Reads from the first space on, and stoi skips that space: "Score 120" gives 120. A text
    // without a space makes substr throw.
    return std::stoi(text.substr(text.find(' ')));
}

bool CoursePlayer::isOver()
{
    return Player::sees("timeup.png") || Player::sees("finished.png") || Player::sees("okbutton");
}

// The quiz

void CoursePlayer::answer(bool rightly)
{
    const P005& quiz = *Player::findOfClass<P005>();
    const std::string right = quiz.readCorrectAnswer(quiz.getCurrentQuestion());
    // With `rightly` false, the first option whose picture differs from the right one is taken.
    for (Node* option : quizOptions())
        if ((pictureOf(*option) == right) == rightly)
            return m_player.tap(*option);
    throw Stuck("the quiz offers no such answer");
}

void CoursePlayer::waitForQuestion()
{
    m_player.waitUntil(
        "the next question", [] { return quizOptions().size() == P005::kOptionCount || isOver(); }, 2);
}

// The bubbles

std::vector<Node*> CoursePlayer::bubbles(P006::Kind kind)
{
    return Player::findAll([kind](Node& node) {
        const auto* bubble = dynamic_cast<RQSkeletonAnimation*>(&node);
        if (!bubble || static_cast<int>(bubble->getUserTag()) != kind || !isTouchable(node))
            return false;
        const Rect visible = Director::getInstance().getVisibleRect();
        // Leaves out bubbles near the bottom and top: with a visible height from 0 to 640, the
        // middle must lie between 150 and 440.
        return middleOf(node).y > visible.minY() + 150 && middleOf(node).y < visible.maxY() - 200;
    });
}

Node* CoursePlayer::waitForBubble(P006::Kind kind)
{
    // A bubble that touches another is left for later, or the wrong one might pop.
    Node* target = nullptr;
    const auto findClearBubble = [&] {
        for (Node* bubble : bubbles(kind)) {
            const auto covers = [bubble](Node& other) {
                return other.getParent() == bubble->getParent() && isTouchable(other) &&
                       RQBase::convertToRQBase(&other)->getContentRectInWorld().contains(middleOf(*bubble));
            };
            // A bubble covers its own middle, so a count of 1 means that no other touchable
            // sibling does.
            if (Player::findAll(covers).size() == 1)
                target = bubble;
        }
        // Stopping at the game's end as well is what lets the caller get null rather than wait on.
        return target || isOver();
    };
    m_player.waitUntil("a bubble", findClearBubble, 90);
    return target;
}

bool CoursePlayer::pop(P006::Kind kind)
{
    Node* target = waitForBubble(kind);
    if (target)
        m_player.tap(middleOf(*target));
    return target != nullptr;
}

// The cards

std::vector<Node*> CoursePlayer::cardBacks()
{
    return Player::findAll([](Node& node) { return pictureOf(node).ends_with("card_back.png") && isTouchable(node); });
}

Node& CoursePlayer::frontOf(const Node& back)
{
    for (Node* node : listNodes())
        if (pictureOf(*node).find("card_front") != std::string::npos &&
            glm::distance(middleOf(*node), middleOf(back)) < 0.5f)
            return *node;
    throw Stuck("a card's back has no front under it");
}

void CoursePlayer::turnTwoCards(bool matching)
{
    const std::vector<Node*> backs = cardBacks();
    // The search starts at the second card so that the first can't be its own partner; at least
    // one back must be up.
    const auto second = std::find_if(backs.begin() + 1, backs.end(), [&](Node* back) {
        return (pictureOf(frontOf(*back)) == pictureOf(frontOf(*backs.front()))) == matching;
    });
    if (second == backs.end())
        throw Stuck("the first card has no such partner");
    for (Node* back : {backs.front(), *second}) {
        m_player.tap(*back);
        m_player.step(0.5);
    }
}

void CoursePlayer::waitForDeal()
{
    const auto isDealt = [] {
        const std::vector<Node*> backs = cardBacks();
        // Having backs is not enough: the last one must have no action running, and the start sign
        // must be gone.
        return !backs.empty() && backs.back()->getNumberOfRunningActions() == 0 && !Player::sees("start.png");
    };
    m_player.waitUntil(
        "the deal", [&] { return isDealt() || isOver(); }, 10);
}

// The tiles

Block& CoursePlayer::tileIn(int row, bool white)
{
    for (const RefPtr<Block>& tile : Block::getBlocks())
        if (tile->getLineIndex() == row && tile->isWhite() == white)
            return *tile;
    throw Stuck("the row has no such tile");
}

void CoursePlayer::stepOnTile(bool white)
{
    // Only the active row is stepped on; white is the bad move, for which blunderOnce passes true.
    m_player.tap(tileIn(P008::kActiveRow, white));
    m_player.step(0.1);
}

} // namespace vellory
