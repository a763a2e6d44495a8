// The steps by which a player takes a lesson in each of the four course games.
#pragma once

#include "minigames/bubbles/P006.h"
#include "play/support/Player.h"

namespace vellory {

class Block;

class CoursePlayer {
public:
    explicit CoursePlayer(Player& player) : m_player(player) {}

    /// From the open course dialog to the game's tips.
    void begin(GameNumber game);
    /// From the tips until the game takes taps.
    void pressPlay();
    /// One good move in whichever game is on; the player waits for the chance.
    void scoreOnce();
    /// One bad move: a wrong answer, a bomb, two odd cards or a white tile.
    void blunderOnce();
    /// Good moves until there have been `moves` or the game is over, and then nothing until the award dialog is open.
    void playRound(int moves);
    void waitForAward();
    /// From the open award dialog, past the medal of a new level, back to the shop.
    void leaveAward();

    static int time();
    static int score();
    static bool isOver();

    /// Taps an option of the question on show. `waitForQuestion` sees the next one in.
    void answer(bool rightly);
    void waitForQuestion();

    /// Those that can be touched now.
    static std::vector<Node*> bubbles(P006::Kind kind);
    /// One that no other covers, once it comes; null when the game ends first.
    Node* waitForBubble(P006::Kind kind);
    /// False when the game ends before such a bubble comes.
    bool pop(P006::Kind kind);

    static std::vector<Node*> cardBacks();
    /// The front that lies exactly under a back.
    static Node& frontOf(const Node& back);
    void turnTwoCards(bool matching);
    void waitForDeal();

    static Block& tileIn(int row, bool white);
    void stepOnTile(bool white);

private:
    Player& m_player;
};

} // namespace vellory
