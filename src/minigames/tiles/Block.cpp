/*
 * Builds the tiles and walks them down the board, holding each one that initialised in a static
 * list until it is removed. A new tile has no parent: the caller adds it to the board and then
 * calls standAt, which measures that parent. From there moveDown drives it. The row number drops
 * at once, the slide follows, and below the bottom row the tile leaves both parent and list.
 */
#include "minigames/tiles/Block.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "framework/utils/Random.h"
#include "minigames/frame/Flourishes.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

namespace vellory {

namespace {

constexpr int kColourCount = 6;
constexpr int kRowsKeptBelow = 3;
constexpr float kTextSize = 32;
constexpr Color4 kTextColor{243, 16, 123, 255};

int tagFor(Block::Face face)
{
    // Coloured tags run from 1 to 6, clear of the white 0 and the clock's 10, so the tag alone
    // tells the kinds apart.
    if (face == Block::Face::Coloured)
        return Random::randomInt(kColourCount) + 1;
    return face == Block::Face::White ? Block::kWhiteTag : Block::kAlarmClockTag;
}

std::string pictureFor(const char* part, int tag)
{
    const std::string variant = tag == Block::kAlarmClockTag ? "_time" : fmt::format("{:02}", tag);
    return fmt::format("game/p008_rectangle/{}{}.png", part, variant);
}

} // namespace

Block* Block::createBlock(Face face, Size size, const std::string& text)
{
    Block* block = makeAutoreleased<Block>();
    if (!block->initBlock(face, size, text))
        return nullptr;
    m_Blocks.emplace_back(block);
    return block;
}

bool Block::initBlock(Face face, Size size, const std::string& text)
{
    const int tag = tagFor(face);
    if (!initWithFile(pictureFor("rectangle", tag)))
        return false;
    setUserTag(static_cast<float>(tag));
    // Comes after the picture is loaded, whose size it divides by, and before addUnstretched,
    // which inverts this scale.
    setScaleXY(size.toVec2() / getContentSize().toVec2());
    setCascadeColorEnabled(true);

    if (face != Face::White)
        addUnstretched(XNUtils::sprite(pictureFor("emblem", tag)), text.empty() ? 0.5f : 0.6f);
    if (!text.empty()) {
        addUnstretched(XNUtils::sprite("game/p008_rectangle/name_tag.png"), 0.2f);
        Label* label = Label::createWithSystemFont(text, {}, kTextSize);
        label->setTextColor(kTextColor);
        addUnstretched(label, 0.2f);
    }
    return true;
}

void Block::addUnstretched(Node* child, float height)
{
    child->setPosition(getContentSize().toVec2() * Vec2(0.5f, height));
    // In a tile scaled by 2 and 0.5 the child gets 0.5 and 2, so emblem and text keep their shape.
    child->setScaleXY(1.0f / getScaleXY());
    addChild(child);
}

void Block::removeAllBlock()
{
    for (const RefPtr<Block>& block : std::exchange(m_Blocks, {}))
        block->removeFromParent();
}

void Block::removeBlock()
{
    if (!getParent())
        return;
    removeFromParent();
    // The list may hold the last reference, so nothing may touch the tile after the erase.
    std::erase_if(m_Blocks, [this](const RefPtr<Block>& block) { return block.get() == this; });
}

float Block::getRowY() const
{
    // The centre of the row: with tiles 200 high, row 1 lies 300 above the bottom edge and row -1
    // lies 100 below it.
    return visibleRectIn(*getParent()).minY() + (static_cast<float>(m_lineIndex) + 0.5f) * getBoundingBox().size.height;
}

void Block::standAt(int column, int row)
{
    setLineIndex(row);
    const float fromLeft = (static_cast<float>(column) + 0.5f) * getBoundingBox().size.width;
    setPosition({visibleRectIn(*getParent()).minX() + fromLeft, getRowY()});
}

void Block::moveDown()
{
    --m_lineIndex;
    // Under quick taps no slide ever ends, so tiles that are well out of sight go at once.
    if (m_lineIndex < -kRowsKeptBelow)
        return removeBlock();
    stopAllActions();
    // Aims at the row's own place, not at one tile further down, so a slide cut short leaves no
    // drift.
    runAction(sequence(easeOut(moveTo(0.3f, {getPosition().x, getRowY()}), 1.2f),
                       m_lineIndex < 0 ? call([this] { removeBlock(); }) : nullptr));
}

} // namespace vellory
