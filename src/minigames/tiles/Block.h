// A tile of the tile game. It knows its row, and slides down a row at a time.
#pragma once

#include "framework/widgets/RQSprite.h"

#include <vector>

namespace vellory {

class Block : public RQSprite {
public:
    enum class Face { White, Coloured, AlarmClock };
    /// The user tags beside those of the coloured tiles, which are their picture's number.
    enum Tag { kWhiteTag = 0, kAlarmClockTag = 10 };

    /// A tile stretched to `size`, with `text` under its emblem. It joins the list of live tiles.
    static Block* createBlock(Face face, Size size, const std::string& text = {});
    bool initBlock(Face face, Size size, const std::string& text);

    static const std::vector<RefPtr<Block>>& getBlocks() { return m_Blocks; }
    static void removeAllBlock();
    void removeBlock();

    bool isWhite() const { return static_cast<int>(getUserTag()) == kWhiteTag; }
    bool isAlarmClock() const { return static_cast<int>(getUserTag()) == kAlarmClockTag; }

    /// Row 0 is at the bottom of the screen.
    virtual int getLineIndex() const { return m_lineIndex; }
    virtual void setLineIndex(int row) { m_lineIndex = row; }
    /// Stands the tile, which must have a parent, in that cell of the screen.
    void standAt(int column, int row);
    /// A tile that leaves the bottom row removes itself.
    void moveDown();

private:
    void addUnstretched(Node* child, float height);
    float getRowY() const;

    static inline std::vector<RefPtr<Block>> m_Blocks;

    int m_lineIndex = 0;
};

} // namespace vellory
