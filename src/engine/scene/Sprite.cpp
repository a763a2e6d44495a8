/*
 * Turns a texture, a rectangle of it and optional trimmed margins into a quad that draw hands to
 * the renderer. The ways of giving a sprite a picture meet in show, which settles the blend
 * function and then calls setTextureRect. That step resets the margins, so frames apply theirs
 * afterwards through takeMargins. The quad is kept between draws: a change of geometry or flip
 * rebuilds it, while a change of tint or blend function only recolours it.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace vellory {

namespace {

Rect wholeOf(const Texture* texture)
{
    return texture ? Rect({}, texture->getContentSize()) : Rect();
}

template <class Initialise>
Sprite* createBy(Initialise initialise)
{
    const auto sprite = makeRef<Sprite>();
    // A sprite that fails to initialise is released here, and the caller gets null.
    return initialise(*sprite) ? autorelease(sprite) : nullptr;
}

} // namespace

Sprite* Sprite::create()
{
    return makeInitialised<Sprite>();
}

Sprite* Sprite::create(const std::string& file)
{
    return createBy([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    return createBy([&](Sprite& sprite) { return sprite.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return createWithTexture(texture, wholeOf(texture));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    return createBy([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, false); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return createBy([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite::Sprite()
{
    setAnchorPoint(Anchor::kCenter);
}

bool Sprite::initWithFile(const std::string& file)
{
    return initWithTexture(TextureCache::getInstance().load(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect)
{
    return initWithTexture(TextureCache::getInstance().load(file), rect, false);
}

bool Sprite::initWithTexture(Texture* texture)
{
    return initWithTexture(texture, wholeOf(texture), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture)
        return false;
    setAnchorPoint(Anchor::kCenter);
    m_flippedX = m_flippedY = false;
    // Unlike show alone, this also drops a blend function that was chosen on purpose.
    m_blend = usualBlendFor(texture);
    show(texture, rect, rotated);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->texture, frame->rect, frame->rotated))
        return false;
    // Must follow initWithTexture, which sets the margins back to none.
    takeMargins(*frame);
    return true;
}

void Sprite::setTexture(Texture* texture)
{
    show(texture, wholeOf(texture), false);
}

bool Sprite::setTexture(const std::string& file)
{
    const RefPtr<Texture> texture = TextureCache::getInstance().load(file);
    // When loading fails, the old picture stays.
    if (texture)
        setTexture(texture.get());
    return texture;
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    show(frame->texture, frame->rect, frame->rotated);
    takeMargins(*frame);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated)
{
    m_rect = rect;
    m_rotated = rotated;
    m_sourceSize = rect.size;
    m_offset = {0, 0};
    // The quad is built from the rectangle, source size and offset, so all of them are set first.
    rebuildQuad();
    setContentSize(m_sourceSize);
}

void Sprite::setFlippedX(bool flipped)
{
    m_flippedX = flipped;
    rebuildQuad();
}

void Sprite::setFlippedY(bool flipped)
{
    m_flippedY = flipped;
    rebuildQuad();
}

BlendFunc Sprite::usualBlendFor(const Texture* texture)
{
    // No texture counts as premultiplied, which agrees with the initial value of m_blend and with
    // getVertexColor.
    return !texture || texture->hasPremultipliedAlpha() ? kBlendPremultiplied : kBlendStraight;
}

// A blend function that was chosen on purpose stays.
void Sprite::show(Texture* texture, const Rect& rect, bool rotated)
{
    // Compared while m_texture is still the old one: a blend function equal to the old texture's
    // usual one was not a special choice, so it follows the new texture.
    if (m_blend == usualBlendFor(m_texture))
        m_blend = usualBlendFor(texture);
    m_texture = texture;
    setTextureRect(rect, rotated);
}

void Sprite::takeMargins(const SpriteFrame& frame)
{
    // A frame without a source size has no margins to restore, so its rectangle gives the size.
    m_sourceSize = frame.sourceSize.isZero() ? frame.rect.size : frame.sourceSize;
    m_offset = frame.offset;
    rebuildQuad();
    setContentSize(m_sourceSize);
}

Rect Sprite::getPictureArea() const
{
    // A flip mirrors the whole untrimmed picture, so the trimmed part moves to the other side of
    // the centre.
    const Vec2 offset = m_offset * Vec2(m_flippedX ? -1 : 1, m_flippedY ? -1 : 1);
    // With source size 100 by 100, rectangle 60 by 40 and offset (5, 10), the corner lies at (25,
    // 40); flipped in x, at (15, 40).
    return {m_sourceSize.center() + offset - m_rect.size.center(), m_rect.size};
}

Vec2 Sprite::textureCoordinateAt(Vec2 fraction) const
{
    const Vec2 size = m_rect.size.toVec2();
    const Vec2 shown = Vec2(m_flippedX ? 1 - fraction.x : fraction.x, m_flippedY ? 1 - fraction.y : fraction.y) * size;
    // Fractions count from the bottom left, pixels from the top left, hence the turned y. A
    // rotated picture of 60 by 40 takes up 40 by 60 on the sheet: its bottom left is the stored
    // top left, and its top right, `shown` (60, 40), lies at (40, 60) from the origin.
    const Vec2 pixel = m_rect.origin + (m_rotated ? Vec2(shown.y, shown.x) : Vec2(shown.x, size.y - shown.y));
    return m_texture ? pixel / m_texture->getContentSize().toVec2() : Vec2();
}

Quad Sprite::makeQuad(const Rect& area, Vec2 partFrom, Vec2 partTo) const
{
    Quad quad = Quad::over(area, getVertexColor());
    quad.bottomLeft.uv = textureCoordinateAt(partFrom);
    quad.bottomRight.uv = textureCoordinateAt({partTo.x, partFrom.y});
    quad.topLeft.uv = textureCoordinateAt({partFrom.x, partTo.y});
    quad.topRight.uv = textureCoordinateAt(partTo);
    return quad;
}

void Sprite::rebuildQuad()
{
    m_quad = makeQuad(getPictureArea(), Anchor::kBottomLeft, Anchor::kTopRight);
}

void Sprite::onTintChanged()
{
    // The tint touches neither corners nor texture coordinates, so recolouring is enough.
    m_quad.setColor(getVertexColor());
}

Material Sprite::getMaterial() const
{
    return {m_texture, m_blend, getProgramState()};
}

// A blend function that weighs by alpha would otherwise apply the opacity twice.
Color4 Sprite::getVertexColor() const
{
    const bool premultiplied = !m_texture || m_texture->hasPremultipliedAlpha();
    return vertexColor(getDisplayedColor(), getDisplayedOpacity(),
                       premultiplied && m_blend.source != BlendFactor::SourceAlpha);
}

void Sprite::setBlendFunc(BlendFunc blend)
{
    m_blend = blend;
    // Whether the colour is multiplied by the opacity depends on the blend source, so the vertices
    // need new colours.
    m_quad.setColor(getVertexColor());
}

void Sprite::draw(Renderer& renderer, const Mat4& transform)
{
    if (getDisplayedOpacity() > 0 && !m_rect.size.isZero())
        renderer.drawQuad(getMaterial(), m_quad, transform);
}

} // namespace vellory
