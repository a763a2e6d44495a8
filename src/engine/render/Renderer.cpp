/*
 * Hands what nodes draw to the innermost open pass and plays that pass when it ends. Open passes
 * form a stack, so geometry, scissors, stencils and the blend equation belong to the pass in which
 * they were set. Pushes and pops work by saving and restoring the whole draw state of that pass,
 * and so have to be paired within it.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Numbers.h"
#include "engine/render/PassPlayer.h"
#include "engine/render/RenderPass.h"

#include <cassert>
#include <cmath>

namespace vellory {

Renderer::Renderer() : m_player(std::make_unique<PassPlayer>()) {}

Renderer::~Renderer() = default;

RenderPass& Renderer::currentPass() const
{
    assert(m_depth > 0 && "nodes are visited inside a pass: use RenderTexture::render or Director::draw");
    return *m_passes[m_depth - 1];
}

void Renderer::beginPass(const RenderTarget& target, Color4 clearColor)
{
    // A pass object is made when a depth is first reached and reused afterwards. Holding it by
    // pointer keeps it in place when the vector grows, so `pushStencil` can keep its reference
    // while a mask opens nested passes.
    if (m_depth++ == m_passes.size())
        m_passes.push_back(std::make_unique<RenderPass>());
    currentPass().begin(target, clearColor);
}

void Renderer::endPass()
{
    // The depth drops last, so that a pass opened by a custom command during playing gets an
    // object of its own. Discarding the commands leaves the buffers empty for the next `begin`.
    m_player->play(currentPass(), m_stats);
    currentPass().discardCommands();
    --m_depth;
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Mat4& transform)
{
    currentPass().addQuad(material, quad, transform);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform)
{
    for (const Quad& quad : quads)
        drawQuad(material, quad, transform);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Mat4& transform)
{
    currentPass().addTriangles(material, vertices, indices, transform);
}

void Renderer::drawCustom(std::function<void()> command)
{
    currentPass().addCustom(std::move(command));
}

const Mat4& Renderer::getProjection() const
{
    return currentPass().getProjection();
}

Mat4 Renderer::getTargetFlip() const
{
    return currentPass().getTargetFlip();
}

void Renderer::applyBlend(BlendFunc blend)
{
    PassPlayer::applyBlend(blend);
}

bool Renderer::isOutOfSight(const Rect& world) const
{
    return currentPass().isOutOfSight(world.origin, world.at(Anchor::kTopRight));
}

PixelRect Renderer::toPixels(const Rect& world) const
{
    // Far beyond any target, yet sums of two stay within an int.
    static constexpr int kFar = 1 << 24;
    const RenderTarget& target = currentPass().getTarget();
    const PixelRect& viewport = target.viewport;
    const Vec2 scale = Vec2(viewport.width, viewport.height) / target.worldSize.toVec2();
    const auto snap = [](float pixels) { return std::clamp(truncateToInt(std::round(pixels)), -kFar, kFar); };
    const int left = snap(world.minX() * scale.x);
    const int bottom = snap(world.minY() * scale.y);
    // Edges are rounded rather than sizes, so neighbours still meet: at a scale of 1.5, 0 to 3 and
    // 3 to 5 become 0 to 5 and 5 to 8.
    return {viewport.x + left, viewport.y + bottom, snap(world.maxX() * scale.x) - left,
            snap(world.maxY() * scale.y) - bottom};
}

void Renderer::pushScissor(const PixelRect& box)
{
    RenderPass& pass = currentPass();
    DrawState state = pass.getState();
    state.scissor = state.scissor.intersection(box);
    pass.saveState();
    pass.setState(state);
}

void Renderer::popScissor()
{
    currentPass().restoreState();
}

void Renderer::pushStencil(const std::function<void()>& drawMask, bool inverted, float alphaThreshold)
{
    RenderPass& pass = currentPass();
    DrawState state = pass.getState();
    const StencilState outer = state.stencil;
    // Saved even if no bit is left below, so that the matching pop has its own state to restore.
    pass.saveState();

    // A ninth nested stencil finds no bit left, and clips nothing.
    const auto bit = static_cast<std::uint8_t>(outer.testedBits + 1);
    // Tested bits fill up from the lowest, so adding 1 gives the next free bit: 0 gives 1, 1 gives
    // 2, 3 gives 4, and 255 wraps to 0.
    if (bit == 0)
        return;
    // The mask is drawn without testing the outer bits; the content tests them together with the
    // new one.
    state.stencil = {.writtenBit = bit, .alphaThreshold = alphaThreshold};
    pass.setState(state);
    pass.addStencilClear();
    drawMask();

    // Going back to the outer state ends the mask writing. An inverted stencil inside a plain one
    // then has tested bits 3 and expected bits 1.
    state.stencil = outer;
    state.stencil.testedBits |= bit;
    state.stencil.expected |= inverted ? 0 : bit;
    pass.setState(state);
}

void Renderer::popStencil()
{
    currentPass().restoreState();
}

void Renderer::setBlendEquation(BlendEquation equation)
{
    DrawState state = currentPass().getState();
    // Nothing is saved here, but a later scissor or stencil pop brings back the equation that held
    // at its push.
    state.equation = equation;
    currentPass().setState(state);
}

BlendEquation Renderer::getBlendEquation() const
{
    return currentPass().getState().equation;
}

} // namespace vellory
