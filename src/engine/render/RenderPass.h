// What was recorded for one target: vertices in world space, and the commands that draw them.
#pragma once

#include "engine/render/ProgramState.h"
#include "engine/render/Renderer.h"

namespace vellory {

/// Each nested stencil owns one bit.
struct StencilState {
    /// Pixels are drawn where the bits of `testedBits` equal those of `expected`.
    std::uint8_t testedBits = 0;
    std::uint8_t expected = 0;
    /// While not 0, geometry sets this bit and leaves the colours alone.
    std::uint8_t writtenBit = 0;
    float alphaThreshold = 1;

    bool operator==(const StencilState&) const = default;
};

/// What holds for a stretch of the scene graph rather than for one node.
struct DrawState {
    PixelRect scissor;
    StencilState stencil;
    BlendEquation equation = BlendEquation::Add;

    bool operator==(const DrawState&) const = default;
};

struct RenderCommand {
    enum class Kind { Triangles, Custom, ClearStencilBit };

    Kind kind = Kind::Triangles;
    DrawState state;
    RefPtr<Texture> texture;
    RefPtr<ProgramState> program;
    BlendFunc blend;
    /// Indices count from the first vertex.
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    /// These two hold for all of the geometry or not at all, so they never split a batch.
    bool opaque = true;
    bool untinted = true;
    std::function<void()> custom;
};

class RenderPass {
public:
    /// Forgets the last recording but keeps its memory.
    void begin(const RenderTarget& target, Color4 clearColor);
    void discardCommands();

    void addQuad(const Material& material, const Quad& quad, const Mat4& transform);
    void addTriangles(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, const Mat4& transform);
    void addCustom(std::function<void()> command);
    void addStencilClear();

    const DrawState& getState() const { return m_state; }
    void setState(const DrawState& state);
    void saveState() { m_savedStates.push_back(m_state); }
    void restoreState();

    const RenderTarget& getTarget() const { return m_target; }
    const Mat4& getProjection() const { return m_projection; }
    Mat4 getTargetFlip() const;
    Color4 getClearColor() const { return m_clearColor; }
    /// False once something solid covers the whole target.
    bool needsClear() const { return m_needsClear; }
    bool needsDepthAndStencil() const { return m_needsDepthAndStencil; }

    std::span<const RenderCommand> getCommands() const { return m_commands; }
    const Vertex* getVertices() const { return m_vertices.data(); }
    const std::uint16_t* getIndices() const { return m_indices.data(); }
    bool isOutOfSight(Vec2 min, Vec2 max) const;

private:
    struct Shading;

    Shading shadingOf(const Material& material, Color4 lowest, Color4 highest) const;
    void dropWhatIsCoveredBy(Vec2 min, Vec2 max);
    bool addTrimmed(const Material& material, const Quad& quad, const Shading& shading);
    void appendQuad(const Material& material, const Quad& quad, const Shading& shading);
    std::uint16_t extendBatch(const Material& material, const Shading& shading, std::size_t vertexCount,
                              std::size_t indexCount);
    bool canExtend(const RenderCommand& command, const Material& material, std::size_t vertexCount) const;

    RenderTarget m_target;
    Mat4 m_projection;
    Color4 m_clearColor;
    bool m_needsClear = true;
    bool m_needsDepthAndStencil = false;

    DrawState m_state;
    std::vector<DrawState> m_savedStates;
    Rect m_sight; ///< the scissor box, in the world

    std::vector<RenderCommand> m_commands;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

} // namespace vellory
