// The one batcher. Nodes record geometry while they are visited; it reaches GL when the pass ends.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vellory {

class Framebuffer;
class PassPlayer;
class ProgramState;
class RenderPass;
class Texture;

/// What geometry is drawn with. Consecutive geometry of equal material is one draw call.
struct Material {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    BlendFunc blend = kBlendPremultiplied;
    /// Null multiplies the texture by the vertex colour.
    ProgramState* program = nullptr;
};

/// Where a pass draws.
struct RenderTarget {
    /// Null is the window.
    Framebuffer* framebuffer = nullptr;
    /// All the pixels there are; and those that may be drawn on, counted from the bottom left.
    PixelRect extent;
    PixelRect clip;
    /// The world rectangle from (0, 0) to `worldSize` lands on `viewport`.
    Size worldSize;
    PixelRect viewport;
};

struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    /// What the batches filled, in pixels of their target, before the scissor: what overdraw costs.
    double blendedPixels = 0;
    double opaquePixels = 0;

    void addDrawCall(int vertexCount)
    {
        ++drawCalls;
        vertices += vertexCount;
    }
};

class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Passes nest, so a render texture can be filled in the middle of a frame.
    void beginPass(const RenderTarget& target, Color4 clearColor);
    /// Draws what was recorded since `beginPass`.
    void endPass();

    /// `transform` takes the vertices to the world. What is transparent or out of sight is dropped here,
    /// and a quad that shows an upright part of a picture loses the picture's transparent margins.
    void drawQuad(const Material& material, const Quad& quad, const Mat4& transform);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Mat4& transform);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Mat4& transform);

    /// Runs `command` at this point of the drawing, to call GL itself. It finds the viewport, scissor and stencil set,
    /// a depth buffer, and no buffer bound or attribute enabled; it need not restore anything.
    /// A capture of two pointers at most costs no allocation.
    void drawCustom(std::function<void()> command);
    /// For custom commands: takes the world to clip space, with z from -kDepthRange to kDepthRange.
    const Mat4& getProjection() const;
    /// For custom commands whose own projection knows nothing of the target: a texture is drawn upside down,
    /// and this matrix, applied last, does that.
    Mat4 getTargetFlip() const;
    /// For custom commands: blending as the batcher would set it.
    static void applyBlend(BlendFunc blend);
    /// For custom commands: adds a draw call to the statistics.
    void countDrawCall(int vertices) { m_stats.addDrawCall(vertices); }

    /// Whether anything drawn in that world rectangle would be dropped, for nodes whose geometry is dear to make.
    bool isOutOfSight(const Rect& world) const;
    /// A world rectangle in the pixels of the current target, be that the window or a capture.
    PixelRect toPixels(const Rect& world) const;
    /// Until the matching pop, draws only where `box` and all enclosing boxes meet.
    void pushScissor(const PixelRect& box);
    void popScissor();

    /// Until the matching pop, draws only where `drawMask` draws, or, when inverted, only where it does not.
    /// Mask pixels count when their alpha is above the threshold; a threshold of 1 or more counts them all.
    void pushStencil(const std::function<void()>& drawMask, bool inverted, float alphaThreshold);
    void popStencil();

    /// Holds for what is recorded from now on.
    void setBlendEquation(BlendEquation equation);
    BlendEquation getBlendEquation() const;

    /// Counted since the last reset; the director resets them as each frame's drawing starts.
    const RenderStats& getStats() const { return m_stats; }
    void resetStats() { m_stats = {}; }

    static constexpr float kDepthRange = 1024;

private:
    RenderPass& currentPass() const;

    std::vector<std::unique_ptr<RenderPass>> m_passes; ///< by depth, kept for their memory
    std::size_t m_depth = 0;
    std::unique_ptr<PassPlayer> m_player;
    RenderStats m_stats;
};

} // namespace vellory
