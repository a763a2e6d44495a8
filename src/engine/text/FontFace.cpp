#include "engine/text/FontFace.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Utf8.h"

#include <algorithm>

namespace vellory {

namespace {

// Everything is measured at this one size and scaled, so a text breaks alike at every size and on every screen.
constexpr int kReferenceSize = 256;

constexpr std::size_t kMostSizes = 12;
constexpr std::size_t kMostAdvances = 8192;

// The library reports a run's ink and not its pen. Between spaces the two agree, however far a flourish hangs over.
const std::string kMargin = "   ";

std::string withMargins(std::u32string_view run)
{
    return kMargin + encodeUtf8(run) + kMargin;
}

int widthOf(TTF_Font* font, const std::string& text)
{
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

// The picture grows upwards for a letter that is taller than the face's ascent.
int baselineOf(TTF_Font* font, std::u32string_view run)
{
    int baseline = TTF_FontAscent(font);
    for (const char32_t character : run) {
        int top = 0;
        TTF_GlyphMetrics32(font, character, nullptr, nullptr, nullptr, &top, nullptr);
        baseline = std::max(baseline, top);
    }
    return baseline;
}

} // namespace

FontFace* FontFace::open(const std::string& file)
{
    const std::string path = FileUtils::locate(file);
    if (path.empty() || (!TTF_WasInit() && TTF_Init() != 0))
        return nullptr;

    const auto [entry, isNew] = immortal<std::map<std::string, std::unique_ptr<FontFace>>>().try_emplace(path);
    if (isNew) {
        auto face = std::make_unique<FontFace>(FileUtils::read(path).value_or(""));
        if (face->m_reference)
            entry->second = std::move(face);
        else
            Log::error("text", "{} is not a font", file);
    }
    return entry->second.get();
}

FontFace::FontFace(std::string bytes) : m_bytes(std::move(bytes)), m_reference(openAt(kReferenceSize, 0)) {}

void FontFace::Closer::operator()(TTF_Font* font) const
{
    TTF_CloseFont(font);
}

FontFace::Handle FontFace::openAt(int pixelSize, int outlinePixels) const
{
    Handle font(TTF_OpenFontRW(SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size())), 1, pixelSize));
    if (font) {
        // Hinting would make widths differ from size to size, and the text is drawn scaled anyway.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        TTF_SetFontOutline(font.get(), outlinePixels);
    }
    return font;
}

TTF_Font* FontFace::sizedAt(int pixelSize, int outlinePixels)
{
    const std::pair key(pixelSize, outlinePixels);
    if (!m_sized.contains(key)) {
        if (m_sized.size() >= kMostSizes)
            m_sized.clear();
        m_sized[key] = openAt(pixelSize, outlinePixels);
    }
    return m_sized[key].get();
}

float FontFace::getAscent() const
{
    return static_cast<float>(TTF_FontAscent(m_reference.get())) / kReferenceSize;
}

float FontFace::getLineHeight() const
{
    return static_cast<float>(TTF_FontHeight(m_reference.get())) / kReferenceSize;
}

bool FontFace::hasGlyph(char32_t character) const
{
    return TTF_GlyphIsProvided32(m_reference.get(), character) != 0;
}

float FontFace::getAdvance(std::u32string_view run)
{
    if (const auto known = m_advances.find(run); known != m_advances.end())
        return known->second;
    if (m_advances.size() >= kMostAdvances)
        m_advances.clear();

    const int pixels = widthOf(m_reference.get(), withMargins(run)) - widthOf(m_reference.get(), withMargins({}));
    return m_advances[std::u32string(run)] = static_cast<float>(pixels) / kReferenceSize;
}

Ink FontFace::rasterise(std::u32string_view run, int pixelSize, int outlinePixels)
{
    TTF_Font* plain = sizedAt(pixelSize, 0);
    if (!plain)
        return {};
    Ink ink;
    ink.left = -widthOf(plain, kMargin) - outlinePixels;
    ink.top = -baselineOf(plain, run) - outlinePixels;

    // A shaded picture's palette indexes are its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        TTF_RenderUTF8_Shaded(sizedAt(pixelSize, outlinePixels), withMargins(run).c_str(), {255, 255, 255, 255},
                              {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!picture)
        return {};

    ink.width = picture->w;
    ink.height = picture->h;
    for (int y = 0; y < ink.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(picture->pixels) + y * picture->pitch;
        ink.coverage.insert(ink.coverage.end(), row, row + ink.width);
    }
    return ink;
}

} // namespace vellory
