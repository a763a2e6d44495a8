// Lets GL draw into a texture.
#pragma once

#include "engine/render/Texture.h"

namespace vellory {

class Framebuffer {
public:
    Framebuffer(int width, int height) : m_texture(makeRef<Texture>(width, height)) {}

    Texture& getTexture() const { return *m_texture; }

    /// Makes it GL's target, with a depth and stencil buffer or without.
    void bind(bool withDepthAndStencil = false);

    /// The pixels of GL's current target; the image's first row is the target's row 0.
    static RefPtr<Image> readBound(int width, int height);

private:
    void setDepthAndStencil(bool wanted);

    RefPtr<Texture> m_texture;
    GLName m_glName;
    GLName m_depthAndStencil;
};

} // namespace vellory
