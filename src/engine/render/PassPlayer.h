// Turns a recorded pass into GL calls.
#pragma once

#include "engine/render/Framebuffer.h"
#include "engine/render/RenderPass.h"

#include <optional>

namespace vellory {

class PassPlayer {
public:
    PassPlayer();

    void play(const RenderPass& pass, RenderStats& stats);

    static void applyBlend(BlendFunc blend);

private:
    Framebuffer* chooseFramebuffer(const RenderPass& pass);
    void run(const RenderPass& pass, const RenderCommand& command, RenderStats& stats);
    bool useProgram(const RenderCommand& command, const Mat4& projection);
    Program& standardProgramFor(const RenderCommand& command) const;
    void copyToWindow(Texture& picture, const PixelRect& extent);

    RefPtr<Program> m_colorProgram;
    RefPtr<Program> m_textureProgram;
    RefPtr<Program> m_tintedTextureProgram;
    RefPtr<Program> m_maskProgram;
    RefPtr<Texture> m_white;

    /// A depth or stencil buffer takes a software rasteriser off its fast paths, so the window has neither.
    /// The rare frame that needs them is drawn here and then copied.
    std::optional<Framebuffer> m_standIn;
};

} // namespace vellory
