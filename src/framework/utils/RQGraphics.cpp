/*
 * Reads and changes an image's pixels in place: single pixels, alpha over the whole picture, and a
 * flood fill by rows. The fill keeps a stack of seeds. For each seed fillLine colours the row to
 * both sides, and searchNewSeed then looks through the rows above and below that span and pushes
 * further seeds. ccc4BEqual decides what counts as a border in both steps.
 */
#include "framework/utils/RQGraphics.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace vellory {

namespace {

/// Replaces each red, green and blue with `convert(channel, alpha)`.
template <class Convert>
void convertChannels(Image& image, Convert convert)
{
    // Steps one pixel at a time. The fourth byte is the alpha, which is read but not changed.
    for (auto rest = image.getBytes(); !rest.empty(); rest = rest.subspan(Image::kBytesPerPixel))
        for (std::uint8_t& channel : rest.first<3>())
            channel = static_cast<std::uint8_t>(convert(channel, rest[3]));
}

} // namespace

void RQGraphics::getPointColor(const Image& image, int x, int y, Color4& color)
{
    color = image.getPixel(x, y);
}

void RQGraphics::setPointColor(Image& image, int x, int y, Color4 color)
{
    image.setPixel(x, y, color);
}

Color4 RQGraphics::getImagePointColor(const Image& image, int x, int y)
{
    return image.getPixel(x, y);
}

bool RQGraphics::ccc4BEqual(Color4 color, Colors others, int tolerance)
{
    // The differences are summed, not compared one by one: 3 in each of four channels makes 12 and
    // fails a tolerance of 10. An empty list matches nothing.
    return std::ranges::any_of(others, [&](Color4 other) {
        return std::abs(color.r - other.r) + std::abs(color.g - other.g) + std::abs(color.b - other.b) +
                   std::abs(color.a - other.a) <=
               tolerance;
    });
}

void RQGraphics::blendAlpha(Image& image)
{
    convertChannels(image, [](std::uint8_t channel, std::uint8_t alpha) { return modulate(channel, alpha); });
}

void RQGraphics::unblendAlpha(Image& image)
{
    // Channel 64 at alpha 128 gives 127. A channel greater than its alpha would pass 255 and is
    // capped, and alpha 0 is left alone to avoid dividing by it.
    convertChannels(image,
                    [](int channel, int alpha) { return alpha == 0 ? channel : std::min(channel * 255 / alpha, 255); });
}

void RQGraphics::fillColor(Image& image, Vec2 seed, Color4 color, Colors borders, int tolerance)
{
    // An empty picture has no pixel to clamp to: the upper bound would be -1, below the lower one.
    if (!image.contains(0, 0))
        return;

    std::stack<Seed> seeds;
    seeds.push({std::clamp(truncateToInt(seed.x), 0, image.getWidth() - 1),
                std::clamp(truncateToInt(seed.y), 0, image.getHeight() - 1)});
    while (!seeds.empty()) {
        const Seed next = seeds.top();
        seeds.pop();
        // From a seed at 5, two pixels filled to the left and three to the right, the seed
        // included, give a span from 3 to 7.
        const int xLeft = next.x - fillLine(image, next, color, borders, true, tolerance);
        const int xRight = next.x + fillLine(image, next, color, borders, false, tolerance) - 1;
        for (const int y : {next.y - 1, next.y + 1})
            searchNewSeed(image, seeds, xLeft, xRight, y, color, borders, tolerance);
    }
}

void RQGraphics::fillColor(Image& image, Vec2 seed, Color4 color, Color4 border, int tolerance)
{
    // The span views the parameter, which lives until the call returns.
    fillColor(image, seed, color, Colors(&border, 1), tolerance);
}

int RQGraphics::fillLine(Image& image, Seed seed, Color4 color, Colors borders, bool leftwards, int tolerance)
{
    if (!image.contains(seed.x, seed.y))
        return 0;

    int count = 0;
    // The rightward pass takes the seed's own pixel, so the leftward one starts beside it and none
    // is counted twice. Only a border or the picture's edge stops the pass; pixels already filled
    // do not.
    for (int x = leftwards ? seed.x - 1 : seed.x; leftwards ? x > 0 : x < image.getWidth() - 1;
         x += leftwards ? -1 : 1) {
        if (ccc4BEqual(image.getPixel(x, seed.y), borders, tolerance))
            break;
        image.setPixel(x, seed.y, color);
        ++count;
    }
    return count;
}

void RQGraphics::searchNewSeed(const Image& image, std::stack<Seed>& seeds, int xLeft, int xRight, int y, Color4 color,
                               Colors borders, int tolerance)
{
    if (y <= 0 || y >= image.getHeight() - 1)
        return;

    const int last = std::min(xRight, image.getWidth() - 1);
    bool inRun = false;
    for (int x = std::max(xLeft, 0); x <= last; ++x) {
        const Color4 pixel = image.getPixel(x, y);
        // Pixels that already have the fill colour are closed; otherwise two neighbouring rows
        // would go on seeding each other without end.
        const bool open = pixel != color && !ccc4BEqual(pixel, borders, tolerance);
        // In a span from 2 to 8 with a border at 5, this pushes 5 for the run from 2 to 4.
        if (inRun && !open)
            seeds.push({x, y}); // filling leftwards from here covers the run
        inRun = open;
    }
    // A run that reaches the end has no closing pixel, so the seed is its last pixel, which the
    // rightward pass fills.
    if (inRun)
        seeds.push({last, y});
}

} // namespace vellory
