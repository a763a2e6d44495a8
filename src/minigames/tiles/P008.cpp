/*
 * Runs the game through the hooks given to CourseFrame. Play lays out the rows; after that a tap
 * on the coloured tile of the active row scores, sends in a new row above the screen and moves the
 * tiles down by one, while a tap on a white tile there ends the game. The countdown starts with
 * the first coloured tap or with a resume. The tiles live in Block's static list, which is emptied
 * when a game is laid out and when the scene is left.
 */
#include "minigames/tiles/P008.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/events/EventDispatcher.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/Random.h"
#include "minigames/tiles/Block.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/PLoader.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

const PLoader s_loader(GameNumber::Tiles, &P008::createSceneNode, &P008::asyncLoadSceneResource);

constexpr CourseFrame::Rules kRules{
    .document = "game/json/p008_rectangle.json", .seconds = 30, .dialogZ = 100, .panelZ = 99};
constexpr int kTileZ = 50;
constexpr int kColumns = 4;
constexpr int kRowsOnScreen = 5;
// The clock comes on normal rows 24, 48 and so on. Four rows are laid at the start, so the first
// clock row enters on the 20th coloured tap.
constexpr int kRowsPerClock = 24;
constexpr int kMaxRows = 5000;
constexpr int kPointsPerTile = 15;
constexpr Color3 kRed{255, 0, 0};

const char* startText()
{
    return isChinese() ? "开始" : "START";
}

} // namespace

void P008::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kRules.document);
}

P008::P008() : m_frame(*this, kRules) {}

bool P008::init()
{
    // The clear hook uses m_board, which initGame sets, so play has to come before it.
    const CourseFrame::Hooks hooks{
        .demonstrate = [this] { showFingerTips(); },
        .play = [this] { initGame(); },
        // A resume starts the clock even before the first tap, and then it counts as started, so that it stops.
        .resume = [this] { startTimer(); },
        .stop = [this] { stopTimer(); },
        .clear = [this] { m_board->setVisible(false); },
    };
    if (!PBase::init() || !m_frame.init(hooks))
        return false;
    Log::debug("Tiles", "sharePanelLayer is change!");
    m_frame.getTips().getDocument().getSubLabel("text_start")->setString(startText());
    return true;
}

void P008::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    m_frame.onSceneEntered();
}

void P008::onExit()
{
    PBase::onExit();
    m_frame.onSceneLeft();
    // The list is static and would keep the tiles alive after the scene has gone.
    Block::removeAllBlock();
}

void P008::showFingerTips()
{
    TipsScreen& tips = m_frame.getTips();
    const Node& first = *tips.getDocument().getSubNode("rectangle07");
    const Node& second = *tips.getDocument().getSubNode("rectangle02");
    tips.demonstrateForever(sequence(tips.press(first, 0.5f), tips.ripple(), delay(0.2f), tips.press(second, 0.3f),
                                     tips.ripple(), delay(0.5f)));
}

// The rows

void P008::initGame()
{
    m_frame.addDialogs();
    // Has to be found before the rows are laid: getTileSize measures the board and addTile fills
    // it.
    m_board = getDocument()->getSubNode("tile_board");

    Random::randomize();
    Block::removeAllBlock();
    addStartLine();
    for (int row = kActiveRow; row < kRowsOnScreen; ++row)
        addNormalLine(row);

    const auto listener = makeRef<TouchListener>();
    // Acts on the press itself, without waiting for the finger to lift.
    listener->onBegan = [this](const Touch& touch) {
        onTouch(touch.location);
        return false;
    };
    EventDispatcher::getInstance().add(listener, this);
}

Size P008::getTileSize() const
{
    const Size screen = visibleRectIn(*m_board).size;
    return {screen.width / kColumns, screen.height / kRowsOnScreen};
}

void P008::addTile(Block* tile, int column, int row)
{
    // A tile whose picture failed to load leaves a gap in its row.
    if (!tile)
        return;
    m_board->addChild(tile, kTileZ);
    tile->standAt(column, row);
}

void P008::addStartLine()
{
    for (int column = 0; column < kColumns; ++column)
        addTile(Block::createBlock(Block::Face::White, getTileSize()), column, 0);
}

void P008::addNormalLine(int row)
{
    m_rowsSinceClock = (m_rowsSinceClock + 1) % kRowsPerClock;
    const Block::Face face = m_rowsSinceClock == 0 ? Block::Face::AlarmClock : Block::Face::Coloured;
    const int colouredColumn = Random::randomInt(kColumns);
    Log::debug("Tiles", "{}", colouredColumn);

    for (int column = 0; column < kColumns; ++column) {
        // Rows sent in by moveDown enter at row 5, so the start word appears just on the row that
        // initGame lays at the active place.
        if (column == colouredColumn)
            addTile(Block::createBlock(face, getTileSize(), row == kActiveRow ? startText() : ""), column, row);
        else
            addTile(Block::createBlock(Block::Face::White, getTileSize()), column, row);
    }
    ++m_rowsAdded;
}

void P008::moveDown()
{
    // The new row stands just above the screen, at row 5, and joins the loop below, which brings
    // it to row 4 with the rest. Once 5000 rows have been added, the next call closes the game to
    // taps instead.
    if (m_rowsAdded < kMaxRows)
        addNormalLine(kRowsOnScreen);
    else
        addEndLine();
    // Walks a copy, since a tile that is far enough down erases itself from the list during its
    // own moveDown.
    for (const RefPtr<Block>& tile : std::vector(Block::getBlocks()))
        tile->moveDown();
}

void P008::startTimer()
{
    m_timerStarted = true;
    m_frame.setRunning();
    m_frame.startCountdown();
}

void P008::stopTimer()
{
    // Leaves the countdown alone unless it was started, so a second stop in a row does nothing.
    if (std::exchange(m_timerStarted, false))
        m_frame.stopCountdown();
}

// Playing

void P008::onTouch(Vec2 location)
{
    // A second finger gets past the pause dialog while the first is on it.
    if (m_frame.hasEnded() || m_frame.isPaused() || m_outOfRows)
        return;
    const Vec2 point = m_board->convertToNodeSpace(location);
    // The row number changes at the tap while the picture still slides, so a tile just tapped
    // already counts as row 0 and cannot score twice. The box follows the slide: the finger has to
    // be where the tile stands at that moment.
    const auto hit = std::ranges::find_if(Block::getBlocks(), [point](const RefPtr<Block>& tile) {
        return tile->getLineIndex() == kActiveRow && tile->getBoundingBox().contains(point);
    });
    if (hit == Block::getBlocks().end())
        return;

    // Refers to the tile and not to its slot in the list, which may move when a new row makes the
    // list grow.
    Block& tile = **hit;
    if (tile.isWhite())
        stepOnWhite(tile);
    else
        stepOnColour(tile);
}

void P008::stepOnWhite(Block& tile)
{
    m_frame.finish(flourish::kFinishedBanner);
    tile.setColor(kRed);
    Common::sound.play("P008:8002");
}

void P008::stepOnColour(Block& tile)
{
    if (!m_timerStarted)
        startTimer();
    tile.setColor(kGray);
    m_frame.addScore(kPointsPerTile);
    // Takes the tapped tile from row 1 to row 0, where it stays on the board, so the uses of it
    // below still hold.
    moveDown();
    if (tile.isAlarmClock()) {
        Common::sound.play("P006:6002");
        m_frame.showTimeChange(flourish::kPlusTwo);
        m_frame.setTime(m_frame.getTime() + CourseFrame::kTimeStep);
    }
    XNUtils::playParticle("particles/clickcard.plist", &tile);
    Common::sound.play("P008:8001");
}

} // namespace vellory
