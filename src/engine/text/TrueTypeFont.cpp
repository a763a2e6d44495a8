#include "engine/text/TrueTypeFont.h"

#include "engine/text/FontFace.h"
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vellory {

namespace {

// Text rarely lands on whole pixels. A picture somewhat finer than the screen survives the filtering crisply.
constexpr float kOversampling = 1.25f;

constexpr float kLargestEm = 1000;
constexpr float kLeastPixelSize = 4;
constexpr float kLargestPixelSize = 256;
constexpr float kWidestOutline = 32;
constexpr float kLongestSide = 4000;

float usableEm(float size)
{
    return size > 1 ? std::min(size, kLargestEm) : 1;
}

int rounded(float value)
{
    return static_cast<int>(std::lround(value));
}

/// The pixels that hold all of the inks and a clear border; y runs downwards.
PixelRect boundsOf(const std::vector<Ink>& inks)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const Ink& ink : inks) {
        left = std::min(left, ink.left);
        top = std::min(top, ink.top);
        right = std::max(right, ink.left + ink.width);
        bottom = std::max(bottom, ink.top + ink.height);
    }
    return {left - 1, top - 1, right - left + 2, bottom - top + 2};
}

/// Adds the inks in white, with the text's top left corner at (x, y).
void paint(Image& image, const std::vector<Ink>& inks, int x, int y)
{
    for (const Ink& ink : inks)
        for (int row = 0; row < ink.height; ++row) {
            const int start = (y + ink.top + row) * image.getWidth() + x + ink.left;
            std::uint8_t* pixel = &image.getBytes()[start * Image::kBytesPerPixel];
            for (int column = 0; column < ink.width; ++column, pixel += Image::kBytesPerPixel)
                if (const int coverage = ink.coverage[row * ink.width + column])
                    std::fill_n(pixel, Image::kBytesPerPixel, std::min(*pixel + coverage, 255));
        }
}

} // namespace

std::shared_ptr<const Font> TrueTypeFont::open(const FaceChoice& face, const FaceChoice& fallback, float size)
{
    FontFace* main = FontFace::open(face.file);
    if (!main)
        return nullptr;
    return std::make_shared<TrueTypeFont>(SizedFace{main, usableEm(size * face.scale)}, fallback.file,
                                          usableEm(size * fallback.scale));
}

TrueTypeFont::TrueTypeFont(SizedFace main, std::string fallbackFile, float fallbackEm)
    : m_main(main), m_fallback{nullptr, fallbackEm}, m_unopenedFallback(std::move(fallbackFile))
{
}

float TrueTypeFont::getLineHeight() const
{
    return m_main.face->getLineHeight() * m_main.em;
}

TrueTypeFont::SizedFace TrueTypeFont::faceFor(char32_t character) const
{
    if (m_main.face->hasGlyph(character))
        return m_main;
    if (!m_unopenedFallback.empty())
        m_fallback.face = FontFace::open(std::exchange(m_unopenedFallback, {}));
    return m_fallback.face ? m_fallback : m_main;
}

// A run is what is shaped as one: a word in a single face, a space or an ideograph. Runs recur, so their widths are
// soon all known. The visitor is given each with the pen's place; the result is where the pen ends.
template <class Visitor>
float TrueTypeFont::forEachRun(std::u32string_view text, Visitor visitor) const
{
    const auto standsAlone = [](char32_t character) { return character <= U' ' || isIdeographic(character); };

    float pen = 0;
    while (!text.empty()) {
        const SizedFace sized = faceFor(text.front());
        std::size_t length = 1;
        while (!standsAlone(text.front()) && length < text.size() && !standsAlone(text[length]) &&
               faceFor(text[length]).face == sized.face)
            ++length;

        const auto run = text.substr(0, length);
        if (run.front() > U' ')
            visitor(run, sized, pen);
        if (run.front() >= U' ')
            pen += sized.face->getAdvance(run) * sized.em;
        text.remove_prefix(length);
    }
    return pen;
}

float TrueTypeFont::measure(std::u32string_view text) const
{
    return forEachRun(text, [](auto&&...) {});
}

std::vector<Ink> TrueTypeFont::rasterise(std::span<const TextLine> lines, float pixelsPerPoint, int outlinePixels) const
{
    std::vector<Ink> inks;
    float baseline = m_main.face->getAscent() * m_main.em;
    for (const TextLine& line : lines) {
        forEachRun(line.text, [&](std::u32string_view run, SizedFace sized, float pen) {
            Ink& ink = inks.emplace_back(sized.face->rasterise(run, rounded(sized.em * pixelsPerPoint), outlinePixels));
            ink.left += rounded((line.indent + pen) * pixelsPerPoint);
            ink.top += rounded(baseline * pixelsPerPoint);
        });
        baseline += getLineHeight();
    }
    return inks;
}

Lettering TrueTypeFont::letter(std::span<const TextLine> lines, float density, float outlineWidth) const
{
    float longestSide = getLineHeight() * static_cast<float>(lines.size()) * (outlineWidth > 0 ? 2 : 1);
    for (const TextLine& line : lines)
        longestSide = std::max(longestSide, line.indent + line.width);
    const float finest = std::min(kLargestPixelSize, kLongestSide / longestSide * m_main.em);
    if (finest < kLeastPixelSize)
        return {};

    // The face comes in whole pixel sizes only.
    const float pixelSize =
        std::round(std::min(finest, std::max(kLeastPixelSize, m_main.em * density * kOversampling)));
    const float pixelsPerPoint = pixelSize / m_main.em;
    const int outlinePixels =
        outlineWidth > 0 ? rounded(std::clamp(outlineWidth * pixelsPerPoint, 1.0f, kWidestOutline)) : 0;

    // The outline goes under the letters in the same picture, so that the two are one draw call.
    const auto letters = rasterise(lines, pixelsPerPoint, 0);
    const auto outline = outlinePixels > 0 ? rasterise(lines, pixelsPerPoint, outlinePixels) : std::vector<Ink>();
    const PixelRect top = boundsOf(letters);
    const PixelRect below = boundsOf(outline);
    const auto image = makeRef<Image>(std::max(top.width, below.width), top.height + below.height);
    const Vec2 extent(image->getWidth(), image->getHeight());

    const auto place = [&](const std::vector<Ink>& inks, const PixelRect& bounds, int row) {
        if (inks.empty())
            return std::vector<Quad>();
        paint(*image, inks, -bounds.x, row - bounds.y);
        const Rect area = Rect::spanning(Vec2(bounds.x, -bounds.y) / pixelsPerPoint,
                                         Vec2(bounds.x + bounds.width, -bounds.y - bounds.height) / pixelsPerPoint);
        return std::vector{
            Quad::over(area, {}, Vec2(0, row) / extent, Vec2(bounds.width, row + bounds.height) / extent)};
    };
    Lettering lettering{nullptr, place(letters, top, 0), place(outline, below, top.height)};
    lettering.texture = makeRef<Texture>(*image);
    return lettering;
}

} // namespace vellory
