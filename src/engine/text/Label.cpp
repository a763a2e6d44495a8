/*
 * Lays text out as soon as a setting changes, and makes its pixels only when drawing needs them.
 * Changes of text, font or box end in layOut, which finds a missing system font, breaks the lines,
 * places the text in its box and sets the content size. Lettering is a cache over those lines:
 * whatever changes the glyphs or the outline width drops it, and draw has refreshLettering rebuild
 * it for the current size on screen before any layer is drawn.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/FontTable.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace vellory {

namespace {

// A label first drawn while it grows from nothing must still be legible on the way.
constexpr float kLeastFirstDensity = 0.5f;
// How far the size on screen may drift from the one the pixels were made for: at rest, and on the move.
constexpr float kDensityTolerance = 1.15f;
constexpr float kGrowthTolerance = 1.5f;

/// The share of the spare room that goes before the text.
template <class Alignment>
float leadingShare(Alignment alignment)
{
    // Relies on the enum numbers: 0 puts no spare room before the text, 1 puts half, 2 puts all of
    // it.
    return static_cast<float>(alignment) / 2;
}

float widestOf(const std::vector<TextLine>& lines)
{
    return lines.empty() ? 0 : std::ranges::max_element(lines, {}, &TextLine::width)->width;
}

float pixelsPerPoint(const Renderer& renderer, const Mat4& transform)
{
    constexpr float kYardstick = 1024;
    // Measuring a long stretch instead of a single point keeps any rounding to whole pixels a tiny
    // share of the result.
    const float targetScale = static_cast<float>(renderer.toPixels({0, 0, kYardstick, kYardstick}).width) / kYardstick;
    // The more stretched axis decides: a label scaled by 2 and 0.5 gets pixels for 2, so neither
    // direction runs short.
    return targetScale * std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
}

} // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize)
{
    Label* label = create();
    if (!label->setTTFConfig({fontFile, fontSize}))
        return nullptr;
    label->setString(text);
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize)
{
    Label* label = create();
    // The text comes last: while it is empty, layOut looks up no font, so these setters cost no
    // lookup for a half-set name and size.
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setString(text);
    return label;
}

Label::Label()
{
    setAnchorPoint(Anchor::kCenter);
}

void Label::setString(const std::string& text)
{
    if (text == m_text)
        return;
    m_text = text;
    layOut();
}

bool Label::setTTFConfig(const TTFConfig& config)
{
    // Stored even when the font cannot be had, so getTTFConfig reports what was asked for.
    m_ttf = config;
    if (auto font = FontTable::findTrueTypeFont(config.fontFile, config.fontSize)) {
        useFont(Kind::TrueType, std::move(font));
        return true;
    }
    m_systemFontSize = config.fontSize;
    useFont(Kind::System, nullptr);
    return false;
}

bool Label::setBitmapFont(const std::string& file)
{
    const auto font = BitmapFont::load(file);
    if (font)
        useFont(Kind::Bitmap, font);
    return font != nullptr;
}

void Label::setSystemFontName(const std::string& name)
{
    m_systemFontName = name;
    useFont(Kind::System, nullptr);
}

void Label::setSystemFontSize(float size)
{
    m_systemFontSize = size;
    if (m_kind == Kind::System)
        useFont(Kind::System, nullptr);
}

void Label::setFontSize(float size)
{
    // A bitmap label lands in the other branch, where the size is only remembered for the system
    // font.
    if (m_kind == Kind::TrueType)
        setTTFConfig({m_ttf.fontFile, size});
    else
        setSystemFontSize(size);
}

void Label::useFont(Kind kind, std::shared_ptr<const Font> font)
{
    m_kind = kind;
    m_font = std::move(font);
    // Dropped here because layOut keeps the lettering when the lines compare equal, which can
    // happen with two different fonts.
    m_lettering.reset();
    layOut();
}

void Label::setDimensions(float width, float height)
{
    m_dimensions = {width, height};
    layOut();
}

void Label::setMaxLineWidth(float width)
{
    m_maxLineWidth = width;
    layOut();
}

void Label::setAlignment(TextHAlignment horizontal, TextVAlignment vertical)
{
    m_horizontal = horizontal;
    m_vertical = vertical;
    layOut();
}

void Label::enableOutline(Color4 color, float width)
{
    m_outlineColor = color;
    m_outlineWidth = width;
    // The outline changes the pixels but no line's width, so no new layout is needed.
    m_lettering.reset();
}

void Label::setScaleXY(Vec2 scale)
{
    // Must be read before the base class stores the new scale, since getBoxUnit works from the
    // current one.
    const Vec2 oldUnit = getBoxUnit();
    Node::setScaleXY(scale);
    if (getBoxUnit() != oldUnit && (m_maxLineWidth > 0 || !m_dimensions.isZero()))
        layOut();
}

// How many of the label's own points make one unit of its dimensions and line width.
Vec2 Label::getBoxUnit() const
{
    // A TrueType label at scale 0.5 has a unit of 2, so a box 100 wide wraps at 200 of its own
    // points, which cover 100 again once scaled. Mirroring counts by its size alone, and scale 0
    // gives 1 to avoid a division by zero.
    const auto undo = [](float scale) { return scale == 0 ? 1 : 1 / std::abs(scale); };
    return m_kind == Kind::TrueType ? Vec2(undo(getScaleX()), undo(getScaleY())) : Vec2(1, 1);
}

void Label::layOut()
{
    if (!m_font && !getShownText().empty())
        m_font = FontTable::findSystemFont(m_systemFontName, m_systemFontSize);

    const Vec2 wanted = m_dimensions.toVec2() * getBoxUnit();
    auto lines = breakIntoLines(wanted.x > 0 ? wanted.x : m_maxLineWidth * getBoxUnit().x);
    // Equal lines keep the lettering, so moving the text within its box costs no new pixels.
    if (lines != m_lines) {
        m_lines = std::move(lines);
        m_lettering.reset();
    }

    const Size text{widestOf(m_lines), m_font ? m_font->getLineHeight() * static_cast<float>(m_lines.size()) : 0};
    const Size box{wanted.x > 0 ? wanted.x : text.width, wanted.y > 0 ? wanted.y : text.height};
    // The y axis points up, so the top is measured down from the box's height. A text of 60 by 20
    // centred in a box of 100 by 40 starts at x = 40 / 2 = 20 and y = 40 - 20 / 2 = 30.
    m_textTopLeft = {(box.width - text.width) * leadingShare(m_horizontal),
                     box.height - (box.height - text.height) * leadingShare(m_vertical)};
    setContentSize(box);
}

std::vector<TextLine> Label::breakIntoLines(float wrapWidth) const
{
    if (!m_font || getShownText().empty())
        return {};

    const auto measure = [this](std::u32string_view text) { return m_font->measure(text); };
    std::vector<TextLine> lines;
    for (const std::u32string& text : breakLines(decodeUtf8(getShownText()), wrapWidth, measure))
        lines.push_back({text, measure(text)});

    // Lines are aligned against the widest one here, and layOut aligns that whole block in the
    // box. Centred lines of 60 and 40 get indents of 0 and 10; a box of 100 adds 20 to both, and
    // the shorter starts at 30, as it should.
    const float widest = widestOf(lines);
    for (TextLine& line : lines)
        line.indent = (widest - line.width) * leadingShare(m_horizontal);
    return lines;
}

// The text with ample room for flourishes, the outline and the shadow.
Rect Label::getReach() const
{
    const float lineHeight = m_font->getLineHeight();
    const float margin = lineHeight + m_outlineWidth + (m_shadow ? glm::length(m_shadow->offset) : 0);
    const Vec2 diagonal(widestOf(m_lines) + margin, -lineHeight * static_cast<float>(m_lines.size()) - margin);
    return Rect::spanning(m_textTopLeft + Vec2(-margin, margin), m_textTopLeft + diagonal);
}

void Label::draw(Renderer& renderer, const Mat4& transform)
{
    // Lines exist only while there is a font, so the check for empty lines must come first:
    // getReach and refreshLettering use m_font unchecked.
    if (m_lines.empty() || getDisplayedOpacity() == 0 || renderer.isOutOfSight(transformRect(transform, getReach())))
        return;
    refreshLettering(pixelsPerPoint(renderer, transform));

    // Back to front: the shadow of outline and letters, then the outline, then the letters
    // themselves.
    if (m_shadow) {
        drawLayer(renderer, transform, m_lettering->outline, m_shadow->color, m_shadow->offset);
        drawLayer(renderer, transform, m_lettering->letters, m_shadow->color, m_shadow->offset);
    }
    drawLayer(renderer, transform, m_lettering->outline, m_outlineColor, {});
    drawLayer(renderer, transform, m_lettering->letters, getShownColor(), {});
}

// The pixels are made for the size on screen, which keeps small text smooth and large text sharp. While that size is
// changing the old ones are stretched, so an animation costs a new picture or two and not one a frame.
void Label::refreshLettering(float density)
{
    // Settled means within a thousandth of the density at the previous draw. The exchange also
    // records this draw's density, so it must run on every call, before the early return.
    const bool settled = std::abs(density - std::exchange(m_lastDensity, density)) <= density * 0.001f;
    const bool drifted =
        density > m_letteringDensity * kDensityTolerance || density * kDensityTolerance < m_letteringDensity;
    const bool outgrown = density > m_letteringDensity * kGrowthTolerance;
    // With pixels made for density 2, growing to 2.4 only stretches them until the label rests, as
    // 2.4 is over 2.3; beyond 3 they are remade at once. Shrinking always waits for rest.
    if (m_lettering && !(settled && drifted) && !outgrown)
        return;

    // A label first drawn at density 0.1 gets pixels for 0.5; if the next draw finds it still at
    // 0.1, they are remade for that.
    m_letteringDensity = settled ? density : std::max(density, kLeastFirstDensity);
    m_lettering = m_font->letter(m_lines, m_letteringDensity, m_outlineWidth);
}

void Label::drawLayer(Renderer& renderer, const Mat4& transform, std::span<Quad> quads, Color4 color, Vec2 offset) const
{
    if (quads.empty())
        return;

    const bool premultiplied = m_lettering->texture->hasPremultipliedAlpha();
    const Color4 tint = vertexColor(modulate(color.rgb(), getDisplayedColor()),
                                    modulate(color.a, getDisplayedOpacity()), premultiplied);
    // Shadow and text share the same quads, so each pass has to write its own tint over the last
    // one.
    for (Quad& quad : quads)
        quad.setColor(tint);

    Mat4 moved = transform;
    // Only the origin moves. Passing the offset through the transform makes it turn and scale with
    // the label.
    moved[3] = transform * Vec4(m_textTopLeft + offset, 0, 1);
    renderer.drawQuads({m_lettering->texture, premultiplied ? kBlendPremultiplied : kBlendStraight}, quads, moved);
}

} // namespace vellory
