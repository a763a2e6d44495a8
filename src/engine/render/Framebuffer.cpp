/*
 * Attaches a texture, and on request a depth and stencil buffer, to a framebuffer object that is
 * made on the first bind.
 */
#include "engine/render/Framebuffer.h"

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace vellory {

void Framebuffer::bind(bool withDepthAndStencil)
{
    if (!m_glName)
        m_glName = GLName(GLName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_glName.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getGLName(), 0);
    if (withDepthAndStencil != static_cast<bool>(m_depthAndStencil))
        setDepthAndStencil(withDepthAndStencil);
    // Failure is only logged; the incomplete framebuffer stays bound.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::error("render", "cannot draw into a texture of {} x {}", m_texture->getWidth(), m_texture->getHeight());
}

// The framebuffer must be bound already, as the attachments go to GL's current one.
void Framebuffer::setDepthAndStencil(bool wanted)
{
    m_depthAndStencil = wanted ? GLName(GLName::Kind::Renderbuffer) : GLName();
    if (wanted) {
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthAndStencil.get());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, m_texture->getWidth(), m_texture->getHeight());
    }
    // One packed renderbuffer serves both attachments; an empty name detaches them.
    for (const GLenum attachment : {GL_DEPTH_ATTACHMENT, GL_STENCIL_ATTACHMENT})
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, m_depthAndStencil.get());
}

RefPtr<Image> Framebuffer::readBound(int width, int height)
{
    auto image = makeRef<Image>(width, height);
    // Four bytes a pixel keep rows on GL's default pack alignment of 4, so no padding is written
    // between them.
    glReadPixels(0, 0, image->getWidth(), image->getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image->getBytes().data());
    return image;
}

} // namespace vellory
