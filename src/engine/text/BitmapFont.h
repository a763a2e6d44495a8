// A font whose letters are pieces of one picture.
#pragma once

#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <string>

namespace vellory {

class BitmapFont : public Font {
public:
    /// Null, after one log line, when the file or its picture is missing or malformed.
    static std::shared_ptr<const Font> load(const std::string& file);

    float getLineHeight() const override { return m_lineHeight; }
    float measure(std::u32string_view text) const override;
    Lettering letter(std::span<const TextLine> lines, float density, float outlineWidth) const override;

private:
    struct Glyph {
        Vec2 corner; ///< in the picture
        Vec2 size;
        Vec2 offset;
        float advance;
    };

    /// Returns the name of the picture.
    std::string parse(std::string_view text);
    template <class Visitor>
    float forEachGlyph(std::u32string_view text, Visitor visitor) const;

    RefPtr<Texture> m_texture;
    float m_lineHeight = 0;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

} // namespace vellory
