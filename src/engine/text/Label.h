// A node that shows text in a TrueType font, a system font or a bitmap font.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"

#include <memory>
#include <optional>
#include <string>

namespace vellory {

/// The numbers are the ones that scene documents use.
enum class TextHAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVAlignment { Top = 0, Center = 1, Bottom = 2 };

struct TTFConfig {
    std::string fontFile;
    float fontSize = 12;
};

/// Anchored at its centre. The content size follows every change at once; pixels are made only when it is drawn.
///
/// A TrueType label's dimensions and line width are measured after its own scale, the other kinds' before it: at scale
/// 0.5 a TrueType label of width w wraps like a system-font label of width 2w.
class Label : public Node {
public:
    /// Empty, in the default system font at size 12.
    static Label* create() { return makeInitialised<Label>(); }
    /// Null when there is no such font.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    /// An empty or unknown name is the default font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    Label();

    const std::string& getString() const { return m_text; }
    void setString(const std::string& text);

    // Fonts. The system font's and the TrueType font's settings are kept apart, whichever is in use.

    const TTFConfig& getTTFConfig() const { return m_ttf; }
    /// Switches to that font. When it names no file, or one that cannot be had, the result is false and the label
    /// shows the system font at that size.
    bool setTTFConfig(const TTFConfig& config);
    /// Switches to that bitmap font; false, and no change, when it cannot be had.
    bool setBitmapFont(const std::string& file);
    /// Switches to that system font.
    void setSystemFontName(const std::string& name);
    float getSystemFontSize() const { return m_systemFontSize; }
    void setSystemFontSize(float size);

    bool isTrueType() const { return m_kind == Kind::TrueType; }
    /// The size of whichever of the two is in use.
    float getFontSize() const { return m_kind == Kind::TrueType ? m_ttf.fontSize : m_systemFontSize; }
    void setFontSize(float size);

    // Layout. Lines break between words, and between Chinese characters.

    /// The box that the text wraps and is aligned in. A side of 0 takes the text's own extent.
    Size getDimensions() const { return m_dimensions; }
    void setDimensions(float width, float height = 0);
    /// Wraps a label that has no width of its own, without making it that wide; 0 for no limit.
    void setMaxLineWidth(float width);

    TextHAlignment getHorizontalAlignment() const { return m_horizontal; }
    void setAlignment(TextHAlignment horizontal, TextVAlignment vertical);
    void setHorizontalAlignment(TextHAlignment horizontal) { setAlignment(horizontal, m_vertical); }

    int getLineCount() const { return static_cast<int>(m_lines.size()); }

    // Look. The node's colour and opacity tint all three.

    Color4 getTextColor() const { return m_textColor; }
    void setTextColor(Color4 color) { m_textColor = color; }
    void enableShadow(Color4 color, Vec2 offset = {2, -2}) { m_shadow = {color, offset}; }
    /// Bitmap fonts take no outline.
    void enableOutline(Color4 color, float width = 1);

    void setScaleXY(Vec2 scale) override;
    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// What is shown, and in which colour. Call `layOut` when the text has changed.
    virtual const std::string& getShownText() const { return m_text; }
    virtual Color4 getShownColor() const { return m_textColor; }
    void layOut();

private:
    enum class Kind { System, TrueType, Bitmap };

    struct Shadow {
        Color4 color;
        Vec2 offset;
    };

    void useFont(Kind kind, std::shared_ptr<const Font> font);
    Vec2 getBoxUnit() const;
    std::vector<TextLine> breakIntoLines(float wrapWidth) const;
    Rect getReach() const;
    void refreshLettering(float density);
    void drawLayer(Renderer& renderer, const Mat4& transform, std::span<Quad> quads, Color4 color, Vec2 offset) const;

    std::string m_text;
    Kind m_kind = Kind::System;
    TTFConfig m_ttf;
    std::string m_systemFontName;
    float m_systemFontSize = 12;
    std::shared_ptr<const Font> m_font; // a system font is looked up only once there is text

    Size m_dimensions;
    float m_maxLineWidth = 0;
    TextHAlignment m_horizontal = TextHAlignment::Left;
    TextVAlignment m_vertical = TextVAlignment::Top;
    std::vector<TextLine> m_lines;
    Vec2 m_textTopLeft;

    Color4 m_textColor = withAlpha(kWhite);
    std::optional<Shadow> m_shadow;
    Color4 m_outlineColor;
    float m_outlineWidth = 0;

    std::optional<Lettering> m_lettering;
    float m_letteringDensity = 0;
    float m_lastDensity = 0;
};

} // namespace vellory
