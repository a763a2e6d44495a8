// The tile game: tap the coloured tile of each row as the rows come down, and never a white one.
#pragma once

#include "minigames/frame/CourseFrame.h"
#include "shell/PBase.h"

namespace vellory {

class Block;

class P008 : public PBase {
public:
    /// The only row that answers to a tap.
    static constexpr int kActiveRow = 1;

    static Node* createSceneNode(void* data) { return createRoot<P008>(data); }
    static void asyncLoadSceneResource();
    P008();

    GameNumber getGameNumber() const override { return GameNumber::Tiles; }
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void showFingerTips();

    void initGame();
    Size getTileSize() const;
    void addTile(Block* tile, int column, int row);
    void addStartLine();
    void addNormalLine(int row);
    void addEndLine() { m_outOfRows = true; }
    void moveDown();
    void startTimer();
    void stopTimer();

    void onTouch(Vec2 location);
    void stepOnWhite(Block& tile);
    void stepOnColour(Block& tile);

    CourseFrame m_frame;
    Node* m_board = nullptr;
    int m_rowsAdded = 0;
    int m_rowsSinceClock = 0;
    bool m_timerStarted = false;
    bool m_outOfRows = false;
};

} // namespace vellory
