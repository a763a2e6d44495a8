/*
 * Reads a text description of a font whose glyphs lie in one picture, and lays out strings as
 * quads over that picture. load fills a new font through parse and hands it out only once line
 * height, glyphs and texture are all there, so letter can use the texture unchecked. measure and
 * letter both walk the text through forEachGlyph, so widths and drawn positions follow the same
 * kerning and skipping.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace vellory {

namespace {

/// The rest of the line after " key=".
std::string_view field(std::string_view line, std::string_view key)
{
    // The leading space and the equals sign pin the whole key: "x" finds " x=4" but neither "
    // xoffset=4" nor " max=4".
    const std::string marker = fmt::format(" {}=", key);
    const std::size_t start = line.find(marker);
    return start == line.npos ? std::string_view() : line.substr(start + marker.size());
}

std::string_view unquoted(std::string_view text)
{
    // In `"a.png" id=0` the closing quote is at 6, so 5 characters are taken from 1 on. Without a
    // closing quote the rest of the line is taken.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

} // namespace

std::shared_ptr<const Font> BitmapFont::load(const std::string& file)
{
    const auto text = FileUtils::read(file);
    if (!text)
        return nullptr;

    const auto font = std::make_shared<BitmapFont>();
    const std::string picture = font->parse(*text);
    if (picture.empty() || font->m_glyphs.empty() || font->m_lineHeight <= 0) {
        Log::error("text", "{} is not a bitmap font", file);
        return nullptr;
    }
    // The picture is looked for beside the font file: "fonts/a.fnt" gives "fonts/". Without a
    // slash, npos + 1 wraps to 0 and leaves no folder.
    font->m_texture = TextureCache::getInstance().load(file.substr(0, file.rfind('/') + 1) + picture);
    return font->m_texture ? font : nullptr;
}

std::string BitmapFont::parse(std::string_view text)
{
    std::string picture;
    while (!text.empty()) {
        const auto line = text.substr(0, text.find('\n'));
        // The last line may lack a newline, and then size + 1 would run past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const auto character = [&](std::string_view key) { return static_cast<char32_t>(toInt(field(line, key))); };
        const auto length = [&](std::string_view key) { return static_cast<float>(toInt(field(line, key))); };

        if (line.starts_with("common "))
            m_lineHeight = length("lineHeight");
        else if (line.starts_with("page "))
            picture = unquoted(field(line, "file"));
        else if (line.starts_with("kerning "))
            m_kerning[{character("first"), character("second")}] = length("amount");
        else if (line.starts_with("char "))
            m_glyphs[character("id")] = {{length("x"), length("y")},
                                         {length("width"), length("height")},
                                         {length("xoffset"), length("yoffset")},
                                         length("xadvance")};
    }
    return picture;
}

// Characters that the font lacks take no room. The result is where the pen ends.
template <class Visitor>
float BitmapFont::forEachGlyph(std::u32string_view text, Visitor visitor) const
{
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : text) {
        const auto glyph = m_glyphs.find(character);
        if (glyph == m_glyphs.end())
            continue;
        // A skipped character leaves `previous` alone, so the glyphs on either side of it are
        // kerned as neighbours.
        if (const auto pair = m_kerning.find({previous, character}); pair != m_kerning.end())
            pen += pair->second;
        visitor(glyph->second, pen);
        pen += glyph->second.advance;
        previous = character;
    }
    return pen;
}

float BitmapFont::measure(std::u32string_view text) const
{
    return forEachGlyph(text, [](const Glyph&, float) {});
}

Lettering BitmapFont::letter(std::span<const TextLine> lines, float, float) const
{
    Lettering lettering{m_texture, {}, {}};
    const Vec2 extent = m_texture->getContentSize().toVec2();
    float top = 0;
    for (const TextLine& line : lines) {
        forEachGlyph(line.text, [&](const Glyph& glyph, float pen) {
            // Lines run down from y 0 and the area starts at its lower edge: on the second line,
            // with line height 20, offset 3 and height 10 give -20 - 3 - 10 = -33.
            const Rect area(line.indent + pen + glyph.offset.x, top - glyph.offset.y - glyph.size.y, glyph.size.x,
                            glyph.size.y);
            lettering.letters.push_back(
                Quad::over(area, {}, glyph.corner / extent, (glyph.corner + glyph.size) / extent));
        });
        top -= m_lineHeight;
    }
    return lettering;
}

} // namespace vellory
