// The pairs game: turn two cards at a time. A pair scores and gives time, and a cleared board deals a larger one.
#pragma once

#include "minigames/cards/Card.h"
#include "minigames/frame/CourseFrame.h"
#include "shell/PBase.h"

#include <optional>
#include <vector>

namespace vellory {

/// A cell of the board; row 0 is the top one.
struct posStruct {
    int row;
    int column;
};

class P007 : public PBase {
public:
    static Node* createSceneNode(void* data) { return createRoot<P007>(data); }
    static void asyncLoadSceneResource();
    P007();

    GameNumber getGameNumber() const override { return GameNumber::Cards; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void cardAction();
    void showExample();
    void showFingerTips();

    void startGame();
    void setRowCol();
    void initAllCard();
    void addCard(int pairId, posStruct cell);
    void deal();
    void onDealt();
    void startTime();

    void pick(const Card& card);
    void onTurnedUp(const Card& card);
    void isEqualCard(const Card& first, const Card& second);
    bool isAllCardVisual() const;
    void clearBoard();

    /// The table, every card on it, and the start banner while that is about.
    std::vector<Node*> getMovingParts() const;
    void pauseGame();
    void resumeGame();

    CourseFrame m_frame;
    /// The halves of a player's turn, made once; every other turn makes its own.
    RefPtr<Action> m_showAction;
    RefPtr<Action> m_hideAction;
    std::vector<Card> m_exampleCards;

    /// Holds the cards, and runs every wait of the game, so that pausing it holds them all.
    Node* m_table = nullptr;
    std::vector<Card> m_cards; ///< row by row
    std::optional<Card> m_firstPick;
    WeakPtr<Node> m_startBanner;
    int m_level = 1;
    int m_rows = 0;
    int m_columns = 0;
    bool m_clicksAllowed = true;
    bool m_dealing = false;
    bool m_firstBoard = true;
};

} // namespace vellory
