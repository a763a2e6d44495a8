/*
 * Draws nodes into an offscreen framebuffer and shows the result through a child sprite that uses
 * the framebuffer's texture. Rendering opens a pass, visits the node and ends the pass, which
 * draws it, so the pixels can be read or saved as soon as the call returns.
 */
#include "engine/render/RenderTexture.h"

#include "engine/app/Director.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"

namespace vellory {

RenderTexture* RenderTexture::create(int width, int height)
{
    const bool fits = std::min(width, height) >= 1 && std::max(width, height) <= Image::kMaxSide;
    return fits ? makeAutoreleased<RenderTexture>(width, height) : nullptr;
}

RenderTexture::RenderTexture(int width, int height)
    : m_framebuffer(std::make_unique<Framebuffer>(width, height)), m_sprite(makeRef<Sprite>())
{
    // The picture is drawn by the child sprite, so colour and opacity set on this node have to be
    // handed down to it.
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_sprite->initWithTexture(getTexture());
    addChild(m_sprite);
}

RenderTexture::~RenderTexture() = default;

Texture* RenderTexture::getTexture() const
{
    return &m_framebuffer->getTexture();
}

void RenderTexture::render(Node& node, Color4 clearColor)
{
    const PixelRect whole{0, 0, getTexture()->getWidth(), getTexture()->getHeight()};
    Renderer& renderer = Director::getInstance().getRenderer();
    renderer.beginPass({m_framebuffer.get(), whole, whole, getTexture()->getContentSize(), whole}, clearColor);
    node.visit(renderer, Mat4(1));
    renderer.endPass();
}

RefPtr<Image> RenderTexture::readImage() const
{
    // The pixels are read from whichever framebuffer is bound, so this one is bound first.
    m_framebuffer->bind();
    return Framebuffer::readBound(getTexture()->getWidth(), getTexture()->getHeight());
}

bool RenderTexture::saveToFile(const std::string& fullPath) const
{
    const RefPtr<Image> image = readImage();
    // Only the image read back is converted; the texture stays premultiplied.
    image->convertTo(AlphaMode::Straight);
    return image->saveToFile(fullPath);
}

} // namespace vellory
