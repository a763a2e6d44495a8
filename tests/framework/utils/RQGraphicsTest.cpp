/*
 * Checks flood filling and alpha conversion on tiny images. Fill tests draw a picture as rows of
 * characters, and a helper turns them into pixels, fills and translates the result back, so that a
 * failure can be read as a picture. The alpha tests work on single pixels.
 */
#include "framework/utils/RQGraphics.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <map>

namespace vellory {
namespace {

using Rows = std::vector<std::string>;

// '+' is one step away from the border colour '#'.
const std::map<char, Color4> kPalette{
    {'.', {255, 255, 255, 255}}, {'#', {0, 0, 0, 255}}, {'+', {1, 0, 0, 255}}, {'o', {255, 0, 0, 255}}};

// The rows come in by value because they serve as input first and are then overwritten with the
// result. A colour that is not in the palette would leave the old mark standing.
Rows filled(Rows rows, Vec2 seed, int tolerance)
{
    const auto image = makeRef<Image>(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x)
            RQGraphics::setImagePointColor(*image, x, y, kPalette.at(rows[y][x]));

    RQGraphics::fillColor(*image, seed, kPalette.at('o'), kPalette.at('#'), tolerance);

    for (int y = 0; y < image->getHeight(); ++y)
        for (int x = 0; x < image->getWidth(); ++x)
            for (const auto& [mark, color] : kPalette)
                if (RQGraphics::getImagePointColor(*image, x, y) == color)
                    rows[y][x] = mark;
    return rows;
}

TEST(RQGraphics, FillTurnsCornersAndStopsAtWhatCountsAsABorder)
{
    // clang-format off
    const Rows shape{".........",
                     ".#####...",
                     ".#.#.#...",
                     ".#...+...",
                     ".#####...",
                     "........."};
    // With a tolerance of 1 the '+' counts as border and closes the wall. The right arm of the
    // shape is reached only by going down and up again.
    EXPECT_EQ(filled(shape, {2, 2}, 1), (Rows{".........",
                                              ".#####...",
                                              ".#o#o#...",
                                              ".#ooo+...",
                                              ".#####...",
                                              "........."}));
    // With no tolerance the '+' is filled like any other pixel and the paint runs out to the
    // right. The outermost rows and columns stay unpainted even then.
    EXPECT_EQ(filled(shape, {2, 2}, 0), (Rows{".........",
                                              ".#####oo.",
                                              ".#o#o#oo.",
                                              ".#oooooo.",
                                              ".#####oo.",
                                              "........."}));
    // clang-format on
}

TEST(RQGraphics, SeedOutsideThePictureIsBroughtToItsEdge)
{
    // 1e20 does not fit into an int, and converting it would be undefined behaviour, so the seed
    // has to be limited while it is still a float. It lands on the last pixel inside the rim.
    EXPECT_EQ(filled({"....", "....", "...."}, {1e20f, 1}, 0), (Rows{"....", ".oo.", "...."}));
    // A single pixel is all rim, so there is nothing to fill.
    EXPECT_EQ(filled({"."}, {-5, -5}, 0), Rows{"."});
}

TEST(RQGraphics, PremultiplyingTruncatesBothWays)
{
    const auto image = makeRef<Image>(3, 1);
    image->setPixel(0, 0, {200, 100, 50, 128});
    RQGraphics::blendAlpha(*image);
    // 200 * 128 / 255 is 100.4 and becomes 100.
    EXPECT_EQ(image->getPixel(0, 0), (Color4{100, 50, 25, 128}));

    image->setPixel(1, 0, {9, 8, 7, 0});
    image->setPixel(2, 0, {200, 0, 0, 100});
    RQGraphics::unblendAlpha(*image);
    // Going back does not restore the original: 100 * 255 / 128 is 199.2 and becomes 199, and 49.8
    // becomes 49.
    EXPECT_EQ(image->getPixel(0, 0), (Color4{199, 99, 49, 128}));
    // An alpha of 0 would mean dividing by zero, so the colour is left as it is.
    EXPECT_EQ(image->getPixel(1, 0), (Color4{9, 8, 7, 0}));
    // 200 * 255 / 100 is 510, which is cut to 255 rather than wrapping round.
    EXPECT_EQ(image->getPixel(2, 0), (Color4{255, 0, 0, 100}));
}

} // namespace
} // namespace vellory
