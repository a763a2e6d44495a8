// A picture that nodes can be drawn into. As a node it shows that picture, centred on its position.
#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

namespace vellory {

class Framebuffer;

class RenderTexture : public Node {
public:
    /// Transparent at first. Null when a side is below 1 or too large.
    static RenderTexture* create(int width, int height);
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    /// Clears the picture and draws `node` and its children into it, at once and at any time. The node stands as it
    /// would in a parent whose origin is the picture's bottom left, one unit to a pixel; its real ancestors play no
    /// part.
    void render(Node& node, Color4 clearColor = {0, 0, 0, 0});

    /// The child that shows the picture, upright.
    Sprite* getSprite() const { return m_sprite.get(); }
    Texture* getTexture() const;

    /// The pixels, upright and premultiplied.
    RefPtr<Image> readImage() const;
    /// Saves with straight alpha, so that the file loads as the picture looks.
    bool saveToFile(const std::string& fullPath) const;

private:
    std::unique_ptr<Framebuffer> m_framebuffer;
    RefPtr<Sprite> m_sprite;
};

} // namespace vellory
