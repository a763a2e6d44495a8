/*
 * Surveys an image's pixels to find what shows and what is solid. Coverage::of first tries the
 * whole image, then trims empty edges, and cuts large bounds into cells that merge into patches.
 * Survey answers each question by classifying a rectangle, and cells are classified together with
 * their neighbours, so a solid one stays solid under filtering.
 */
#include "engine/render/Coverage.h"

#include "engine/render/Image.h"

#include <bit>
#include <cstring>

namespace vellory {

namespace {

constexpr int kCell = 32;
// Below this many pixels, or this share of its cells saved, the extra geometry costs more than it spares.
constexpr int kSmallestToCut = 192 * 192;
constexpr float kLeastSaving = 0.2f;

enum class Fill { Empty, Mixed, Solid };

class Survey {
public:
    explicit Survey(const Image& image)
        : m_bytes(image.getBytes().data()),
          m_whole{0, 0, image.getWidth(), image.getHeight()},
          m_visibleBits(image.hasPremultipliedAlpha() ? ~0u : kAlphaBits)
    {
    }

    const PixelRect& whole() const { return m_whole; }

    /// With the neighbours that filtering reaches.
    PixelRect padded(const PixelRect& area) const
    {
        return PixelRect{area.x - 1, area.y - 1, area.width + 2, area.height + 2}.intersection(m_whole);
    }

    // Gathers the bits set in any pixel and those set in all of them. Visible bits in none means
    // Empty; full alpha in all means Solid. In a premultiplied image colour counts as visible even
    // at zero alpha, because it still adds light.
    Fill fillOf(const PixelRect& area) const
    {
        std::uint32_t inAny = 0;
        std::uint32_t inAll = ~0u;
        for (int y = area.y; y < area.end(); ++y) {
            const std::uint8_t* row = m_bytes + (y * m_whole.width + area.x) * Image::kBytesPerPixel;
            for (int x = 0; x < area.width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, row + x * Image::kBytesPerPixel, sizeof pixel);
                inAny |= pixel;
                inAll &= pixel;
            }
            // Further pixels can only add to inAny and take from inAll, so a mixed verdict is
            // final and the remaining rows can be skipped.
            if ((inAny & m_visibleBits) != 0 && (inAll & kAlphaBits) != kAlphaBits)
                return Fill::Mixed;
        }
        return (inAny & m_visibleBits) == 0 ? Fill::Empty : Fill::Solid;
    }

    PixelRect findBounds() const
    {
        PixelRect box = m_whole;
        const auto isEmpty = [this](const PixelRect& line) { return fillOf(line) == Fill::Empty; };
        for (; box.height > 0 && isEmpty({0, box.y, box.width, 1}); --box.height)
            ++box.y;
        if (box.isEmpty())
            return {};
        // The box now has a row that is not empty, so this loop and the next two stop before it
        // shrinks to nothing.
        while (isEmpty({0, box.end() - 1, box.width, 1}))
            --box.height;
        for (; isEmpty({box.x, box.y, 1, box.height}); --box.width)
            ++box.x;
        while (isEmpty({box.right() - 1, box.y, 1, box.height}))
            --box.width;
        return padded(box);
    }

private:
    // Built from a colour's bytes, so the mask fits pixels copied by memcpy whatever the machine's
    // byte order.
    static constexpr std::uint32_t kAlphaBits = std::bit_cast<std::uint32_t>(Color4{0, 0, 0, kOpaque});

    const std::uint8_t* m_bytes;
    PixelRect m_whole;
    std::uint32_t m_visibleBits;
};

using Patches = std::vector<Coverage::Patch>;

// A run that continues one from the band above makes that one taller.
void addRun(Patches& patches, const PixelRect& run, Fill fill)
{
    if (fill == Fill::Empty || run.isEmpty())
        return;
    const bool solid = fill == Fill::Solid;
    // Only a run with the same left edge, width and kind can extend a patch, which keeps every
    // patch a rectangle.
    const auto above = std::ranges::find_if(patches, [&](const Coverage::Patch& patch) {
        return patch.solid == solid && patch.area.end() == run.y && patch.area.x == run.x &&
               patch.area.width == run.width;
    });
    if (above != patches.end())
        above->area.height += run.height;
    else
        patches.push_back({run, solid});
}

Patches cutIntoPatches(const Survey& survey, const PixelRect& bounds)
{
    Patches patches;
    int blendedPixels = 0;
    for (int y = bounds.y; y < bounds.end(); y += kCell) {
        PixelRect run;
        Fill runFill = Fill::Empty;
        for (int x = bounds.x; x < bounds.right(); x += kCell) {
            // Cells at the right and bottom edges are cut short: bounds 40 wide give cells of 32
            // and 8.
            const PixelRect cell = PixelRect{x, y, kCell, kCell}.intersection(bounds);
            const Fill fill = survey.fillOf(survey.padded(cell));
            if (fill == Fill::Mixed)
                blendedPixels += cell.width * cell.height;
            if (fill == runFill)
                run.width += cell.width;
            else
                addRun(patches, std::exchange(run, cell), std::exchange(runFill, fill));
        }
        addRun(patches, run, runFill);
    }
    // Empty and solid cells both count as saved. For bounds of 200 x 200, more than 32000 blended
    // pixels means no patches.
    if (blendedPixels > (1 - kLeastSaving) * bounds.width * bounds.height)
        return {};
    std::stable_partition(patches.begin(), patches.end(), [](const Coverage::Patch& patch) { return patch.solid; });
    return patches;
}

} // namespace

Coverage Coverage::of(const Image& image)
{
    const Survey survey(image);
    if (survey.fillOf(survey.whole()) == Fill::Solid)
        return {survey.whole(), true, {}};
    const PixelRect bounds = survey.findBounds();
    return {bounds, false, bounds.width * bounds.height < kSmallestToCut ? Patches() : cutIntoPatches(survey, bounds)};
}

} // namespace vellory
