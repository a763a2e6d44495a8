// A node that shows a picture, or a rectangle of one.
#pragma once

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

#include <string>

namespace vellory {

class SpriteFrame;
struct Material;

/// Texture rectangles are in pixels from the picture's top left.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    Sprite();

    /// Each of these may be called again on a live sprite. Success centres the anchor, clears the flips and takes the
    /// picture's size and blend function; failure changes nothing. All end in the virtual `initWithTexture`.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /// These show another picture, whole and at its own size, and keep the anchor and the flips.
    void setTexture(Texture* texture);
    bool setTexture(const std::string& file);
    void setSpriteFrame(SpriteFrame* frame);
    Texture* getTexture() const { return m_texture.get(); }

    /// Also sets the content size. A sprite without a texture fills the rectangle with its colour.
    void setTextureRect(const Rect& rect, bool rotated = false);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rotated; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    virtual void setBlendFunc(BlendFunc blend);
    BlendFunc getBlendFunc() const { return m_blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    void onTintChanged() override;

    Material getMaterial() const;
    Color4 getVertexColor() const;
    /// A quad over `area` that shows `part` of the picture, both corners given as fractions from its bottom left.
    Quad makeQuad(const Rect& area, Vec2 partFrom, Vec2 partTo) const;
    /// Where the picture lies in the node.
    Rect getPictureArea() const;

private:
    static BlendFunc usualBlendFor(const Texture* texture);

    void show(Texture* texture, const Rect& rect, bool rotated);
    void takeMargins(const SpriteFrame& frame);
    void rebuildQuad();
    Vec2 textureCoordinateAt(Vec2 fraction) const;

    RefPtr<Texture> m_texture;
    Quad m_quad{};
    BlendFunc m_blend = kBlendPremultiplied;
    Rect m_rect;
    Size m_sourceSize;
    Vec2 m_offset{0, 0};
    bool m_rotated = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

} // namespace vellory
