/*
 * Writes small orthogonal maps and their tile sheet to files, loads them through TileMap::create
 * and checks the result. A good map is judged by its pixels and its number of draw calls, a bad
 * one by a null result and a single log line.
 */
#include "engine/scene/TileMap.h"

#include "support/EngineTest.h"

namespace vellory {
namespace {

class TileMapTest : public EngineTest {
protected:
    /// Two by two cells over a sheet of two tiles: a red one, and one that is green on its left and blue on its right.
    std::string makeMap(std::string_view cells) const
    {
        // With a margin and spacing of 2, the tiles start at x 2 and 24. The second one changes
        // colour at 34, its middle, and the colours run on into the gaps.
        writePicture("maps/tiles.png", 46, 24, [](int x, int) {
            return x < 23 ? Paint::kRed : x < 34 ? Paint::kGreen : Paint::kBlue;
        });
        return fmt::format(R"(<map orientation="orthogonal" width="2" height="2" tilewidth="20" tileheight="20">
            <tileset firstgid="1" tilewidth="20" tileheight="20" margin="2" spacing="2"><image source="tiles.png"/></tileset>
            <layer name="ground"><data encoding="csv">{}</data></layer></map>)",
                           cells);
    }
};

TEST_F(TileMapTest, DrawsItsCellsFromTheTopLeftInOneCall)
{
    // 0 is an empty cell. 2147483650 is 2147483648 + 2: tile 2 with the top bit set, which mirrors
    // it left to right.
    TileMap* map = show(TileMap::create(writeText("maps/room.tmx", makeMap("1,0,\n2,2147483650"))));
    EXPECT_EQ(map->getContentSize(), (Size{40, 40}));
    EXPECT_NE(map->getChildByName("ground"), nullptr);
    EXPECT_EQ(pixelAt(10, 30), Paint::kRed);
    EXPECT_EQ(pixelAt(30, 30), Paint::kBlack);
    EXPECT_EQ(pixelAt(5, 10), Paint::kGreen);
    EXPECT_EQ(pixelAt(25, 10), Paint::kBlue) << "mirrored";
    EXPECT_EQ(countDrawCalls(), 1);
}

TEST_F(TileMapTest, AMalformedMapIsOneLogLineAndNull)
{
    std::size_t failures = 0;
    // In turn: cut-off XML, a negative width, three cells for four places, a cell that is no
    // number, tile 3 of a sheet of two, and no cells.
    for (const std::string& text : {std::string("<map"), std::string(R"(<map orientation="orthogonal" width="-1"/>)"),
                                    makeMap("1,1,1"), makeMap("1,1,x,1"), makeMap("1,1,1,3"), makeMap("")}) {
        EXPECT_EQ(TileMap::create(writeText("maps/bad.tmx", text)), nullptr) << text;
        ASSERT_EQ(logLines().size(), ++failures);
        EXPECT_THAT(logLines().back(), testing::HasSubstr("maps/bad.tmx"));
    }
}

} // namespace
} // namespace vellory
