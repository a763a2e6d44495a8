// Works on a picture's pixels: reading and writing them, premultiplying, and flood filling.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <span>
#include <stack>

namespace vellory {

class Image;

/// Pixels count from the top left. One outside the picture reads as transparent, and writing it does nothing.
struct RQGraphics {
    struct Seed {
        int x;
        int y;
    };
    using Colors = std::span<const Color4>;

    static void getPointColor(const Image& image, int x, int y, Color4& color);
    static void setPointColor(Image& image, int x, int y, Color4 color);
    static Color4 getImagePointColor(const Image& image, int x, int y);
    static void getImagePointColor(const Image& image, int x, int y, Color4& color)
    {
        getPointColor(image, x, y, color);
    }
    static void setImagePointColor(Image& image, int x, int y, Color4 color) { setPointColor(image, x, y, color); }

    /// Whether, for one of the others, the four channels' differences add up to no more than the tolerance.
    static bool ccc4BEqual(Color4 color, Colors others, int tolerance);

    /// Multiply and divide the colours by their alpha, truncating.
    static void blendAlpha(Image& image);
    static void unblendAlpha(Image& image);

    /// Spreads from the seed up to the border colours. It does not spread into the outermost rows and columns.
    static void fillColor(Image& image, Vec2 seed, Color4 color, Colors borders, int tolerance);
    static void fillColor(Image& image, Vec2 seed, Color4 color, Color4 border, int tolerance);

    /// Fills along the row, rightwards from the seed or leftwards from its neighbour; returns how many pixels.
    static int fillLine(Image& image, Seed seed, Color4 color, Colors borders, bool leftwards, int tolerance);
    /// Pushes a seed for each run of the row that is still to be filled.
    static void searchNewSeed(const Image& image, std::stack<Seed>& seeds, int xLeft, int xRight, int y, Color4 color,
                              Colors borders, int tolerance);
};

} // namespace vellory
