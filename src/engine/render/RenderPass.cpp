/*
 * Records geometry for one target in world space and gathers neighbours of like material and state
 * into batches. Quads and triangle lists are transformed, measured, dropped if they would not
 * show, and appended to shared vertex and index buffers; a quad may first be cut to the sight or
 * to the parts of its picture that show. The draw state is copied into each new command, so a
 * change affects only what is recorded afterwards. `begin` has to come first, since the sight is
 * derived from the target it stores.
 */
#include "engine/render/RenderPass.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <array>

namespace vellory {

namespace {

// Indices are 16 bits wide and count from the batch's first vertex, so they reach vertices 0 to
// 65535.
constexpr std::size_t kMostVerticesInBatch = 65536;
// Two triangles that share the edge from bottom right to top left, for corners stored as bottom
// left, bottom right, top left, top right.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr Color4 kUntinted = withAlpha(kWhite);

/// The extremes of some vertices' positions and of each of their colour channels.
struct Extremes {
    Vec2 min;
    Vec2 max;
    // Each channel is tracked alone, so these need not be the colour of any vertex: pure red and
    // pure blue have magenta as their highest. The two are equal exactly when all vertices share
    // one colour.
    Color4 lowest;
    Color4 highest;

    explicit Extremes(const Vertex& first)
        : min(first.position), max(first.position), lowest(first.color), highest(first.color)
    {
    }

    void include(const Vertex& vertex)
    {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        const Color4 c = vertex.color;
        if (c == lowest && c == highest)
            return;
        lowest = {std::min(lowest.r, c.r), std::min(lowest.g, c.g), std::min(lowest.b, c.b), std::min(lowest.a, c.a)};
        highest = {std::max(highest.r, c.r), std::max(highest.g, c.g), std::max(highest.b, c.b),
                   std::max(highest.a, c.a)};
    }
};

Vertex transformed(const Vertex& vertex, const Mat4& transform)
{
    return {transformPoint(transform, vertex.position), vertex.color, vertex.uv};
}

// Holds for mirrored rectangles too, since it only asks which coordinates are shared. The
// comparison is exact: a quad turned by a tiny angle fails.
bool isUpright(const Quad& quad)
{
    return quad.bottomLeft.position.x == quad.topLeft.position.x &&
           quad.bottomLeft.position.y == quad.bottomRight.position.y &&
           quad.topRight.position == Vec2(quad.bottomRight.position.x, quad.topLeft.position.y);
}

// The many small quads of a sheet are better off in one batch than in patches.
bool showsMostOfPicture(const Quad& quad)
{
    // The area of the uv rectangle is the share of the texture that shows: 0.8 by 0.7 gives 0.56
    // and passes, 0.5 by 1 does not. A flipped picture has a negative side, hence the `abs`.
    const Vec2 share = quad.topRight.uv - quad.bottomLeft.uv;
    return std::abs(share.x * share.y) > 0.5f;
}

/// A parallelogram of one colour that shows an upright rectangle of its picture: any part of it is a quad again.
class PictureMapping {
public:
    static bool fits(const Quad& quad)
    {
        constexpr float kSlack = 0.01f;
        const auto& [bottomLeft, bottomRight, topLeft, topRight] = quad;
        // Zero for a parallelogram: corners (0, 0), (4, 0), (1, 3) and (5, 3) give 5 - 1 - 4 + 0
        // in x and 3 - 3 - 0 + 0 in y.
        const Vec2 warp = topRight.position - topLeft.position - bottomRight.position + bottomLeft.position;
        // The uv sides must not be empty because the constructor divides by them. One colour is
        // not checked here; callers compare the extremes for that.
        return topLeft.uv == Vec2(bottomLeft.uv.x, topRight.uv.y) &&
               bottomRight.uv == Vec2(topRight.uv.x, bottomLeft.uv.y) && bottomLeft.uv.x != topRight.uv.x &&
               bottomLeft.uv.y != topRight.uv.y && std::abs(warp.x) + std::abs(warp.y) < kSlack;
    }

    PictureMapping(const Quad& quad, Size picture)
        : m_corner(quad.bottomLeft),
          m_texel(1 / picture.width, 1 / picture.height),
          m_uvMin(glm::min(quad.bottomLeft.uv, quad.topRight.uv)),
          m_uvMax(glm::max(quad.bottomLeft.uv, quad.topRight.uv)),
          m_alongU((quad.bottomRight.position - m_corner.position) / (quad.bottomRight.uv.x - m_corner.uv.x)),
          m_alongV((quad.topLeft.position - m_corner.position) / (quad.topLeft.uv.y - m_corner.uv.y))
    {
    }

    /// False when the quad shows nothing of that area of the picture.
    bool cut(const PixelRect& area, Quad& part) const
    {
        // Example: a picture 64 texels wide, shown whole and cut to x from 16 to 48, leaves u from
        // 0.25 to 0.75. On a quad 128 units wide that part starts 32 units from the left edge.
        const Vec2 from = glm::max(m_uvMin, Vec2(area.x, area.y) * m_texel);
        const Vec2 to = glm::min(m_uvMax, Vec2(area.right(), area.end()) * m_texel);
        // The larger v goes to the bottom corners, as v grows downwards in the picture. `part` is
        // written even when nothing is left, so the result has to be checked before using it.
        part = {vertexAt({from.x, to.y}), vertexAt(to), vertexAt(from), vertexAt({to.x, from.y})};
        return from.x < to.x && from.y < to.y;
    }

private:
    Vertex vertexAt(Vec2 uv) const
    {
        const Vec2 step = uv - m_corner.uv;
        return {m_corner.position + m_alongU * step.x + m_alongV * step.y, m_corner.color, uv};
    }

    Vertex m_corner;
    Vec2 m_texel;
    Vec2 m_uvMin;
    Vec2 m_uvMax;
    Vec2 m_alongU;
    Vec2 m_alongV;
};

// A software rasteriser takes its fastest way only for what lies wholly within the target, so an upright picture of
// one colour loses what is out of sight.
void cutToSight(Quad& quad, Extremes& extremes, const Rect& sight)
{
    // `low` lies below `high` here because `addQuad` has already dropped quads that are out of
    // sight.
    const Vec2 low = glm::max(extremes.min, sight.origin);
    const Vec2 high = glm::min(extremes.max, sight.at(Anchor::kTopRight));
    const Vertex corner = quad.bottomLeft;
    const Vec2 span = quad.topRight.position - corner.position;
    if ((low == extremes.min && high == extremes.max) || extremes.lowest != extremes.highest || span.x == 0 ||
        span.y == 0 || !isUpright(quad) || !PictureMapping::fits(quad))
        return;
    const Vec2 uvSpan = quad.topRight.uv - corner.uv;
    const auto at = [&](Vec2 position) {
        // The uv moves in step with the position: if x runs from 0 to 100 and u from 0 to 1, a cut
        // at x = 20 gets u = 0.2. In a mirrored quad the offset and the span are both negative, so
        // their quotient still runs from 0 to 1.
        return Vertex{position, corner.color, corner.uv + (position - corner.position) / span * uvSpan};
    };
    quad = {at(low), at({high.x, low.y}), at({low.x, high.y}), at(high)};
    extremes.min = low;
    extremes.max = high;
}

} // namespace

/// The short cuts that a material, its vertex colours and the current state allow.
struct RenderPass::Shading {
    bool invisible = false;
    bool skipsTransparentTexels = false;
    bool solidTexelsReplace = false;
    bool opaque = false;
    bool untinted = false;
};

void RenderPass::begin(const RenderTarget& target, Color4 clearColor)
{
    // The target is stored first because both the flip and `setState` read it.
    m_target = target;
    m_clearColor = clearColor;
    m_projection = getTargetFlip() * glm::ortho(0.0f, target.worldSize.width, 0.0f, target.worldSize.height,
                                                -Renderer::kDepthRange, Renderer::kDepthRange);
    m_needsClear = true;
    m_needsDepthAndStencil = false;
    m_savedStates.clear();
    setState({.scissor = target.clip});
}

void RenderPass::discardCommands()
{
    // Clearing keeps the capacity for the next recording. The target and the current and saved
    // states stay, so this can also run in the middle of a pass, as `dropWhatIsCoveredBy` needs.
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
}

// A texture's first row is its picture's top, which GL takes for the bottom.
Mat4 RenderPass::getTargetFlip() const
{
    Mat4 flip(1);
    flip[1][1] = m_target.framebuffer ? -1 : 1;
    return flip;
}

void RenderPass::setState(const DrawState& state)
{
    m_state = state;
    const PixelRect& viewport = m_target.viewport;
    const PixelRect& box = state.scissor;
    // With a world 480 wide on a viewport 960 wide at x = 0, a pixel is 0.5 units, and a scissor
    // from pixel 100 to 300 gives a sight from 50 to 150.
    const Vec2 unitsPerPixel = m_target.worldSize.toVec2() / Vec2(viewport.width, viewport.height);
    m_sight = Rect::spanning(Vec2(box.x - viewport.x, box.y - viewport.y) * unitsPerPixel,
                             Vec2(box.right() - viewport.x, box.end() - viewport.y) * unitsPerPixel);
}

void RenderPass::restoreState()
{
    // A restore without a matching save changes nothing.
    if (m_savedStates.empty())
        return;
    // Going through `setState` keeps `m_sight` in step with the scissor that comes back.
    setState(m_savedStates.back());
    m_savedStates.pop_back();
}

RenderPass::Shading RenderPass::shadingOf(const Material& material, Color4 lowest, Color4 highest) const
{
    Shading shading{.untinted = lowest == kUntinted};
    // A program may compute any colour, a mask may count transparent pixels, and other equations
    // combine colours differently, so none of the short cuts below holds for them.
    if (material.program || m_state.stencil.writtenBit != 0 || m_state.equation != BlendEquation::Add)
        return shading;

    const auto [source, destination] = material.blend;
    const Texture* texture = material.texture;
    // With either factor, a source of zero colour and zero alpha leaves the target as it was.
    // Weighing by alpha removes the colour by itself, and premultiplied texels of zero alpha have
    // no colour left to add.
    if (destination == BlendFactor::OneMinusSourceAlpha || destination == BlendFactor::One) {
        const bool weighsByAlpha = source == BlendFactor::SourceAlpha;
        shading.invisible = highest == Color4{} || (weighsByAlpha && highest.a == 0);
        shading.skipsTransparentTexels = texture && (weighsByAlpha || texture->hasPremultipliedAlpha());
    }
    // Full vertex alpha and full texel alpha make the destination factor 1 - 1 = 0, so solid
    // texels look the same with blending off.
    shading.solidTexelsReplace =
        lowest.a == kOpaque && (material.blend == kBlendPremultiplied || material.blend == kBlendStraight);
    shading.opaque = shading.solidTexelsReplace && (!texture || texture->getCoverage().opaque);
    return shading;
}

// Asked in this form so that a coordinate that is not a number is out of sight as well.
bool RenderPass::isOutOfSight(Vec2 min, Vec2 max) const
{
    return m_state.scissor.isEmpty() ||
           !(max.x > m_sight.minX() && min.x < m_sight.maxX() && max.y > m_sight.minY() && min.y < m_sight.maxY());
}

void RenderPass::dropWhatIsCoveredBy(Vec2 min, Vec2 max)
{
    constexpr float kSlack = 0.01f;
    // Earlier commands may go only if this quad hides them all: it must fill the sight within the
    // slack, and the scissor must not be narrowed. After a custom command or a stencil nothing is
    // dropped, since a custom command may do more than draw colours and a stencil may hide parts
    // of the quad.
    if (min.x > m_sight.minX() + kSlack || max.x < m_sight.maxX() - kSlack || min.y > m_sight.minY() + kSlack ||
        max.y < m_sight.maxY() - kSlack || m_state.scissor != m_target.clip || m_needsDepthAndStencil)
        return;
    discardCommands();
    // Pixels outside the clip are not covered by the quad, so they still need the clear.
    m_needsClear = m_target.clip != m_target.extent;
}

void RenderPass::addQuad(const Material& material, const Quad& quad, const Mat4& transform)
{
    Quad world{transformed(quad.bottomLeft, transform), transformed(quad.bottomRight, transform),
               transformed(quad.topLeft, transform), transformed(quad.topRight, transform)};
    Extremes extremes(world.bottomLeft);
    extremes.include(world.bottomRight);
    extremes.include(world.topLeft);
    extremes.include(world.topRight);
    if (isOutOfSight(extremes.min, extremes.max))
        return;

    const Shading shading = shadingOf(material, extremes.lowest, extremes.highest);
    if (shading.invisible)
        return;
    // Cutting updates the extremes as well, so the cover test below sees the quad that is really
    // drawn. That test needs an upright quad, because the extremes of a slanted one include
    // corners it leaves empty.
    cutToSight(world, extremes, m_sight);
    if (shading.opaque && isUpright(world))
        dropWhatIsCoveredBy(extremes.min, extremes.max);
    // Parts are made with the colour of one corner, so a gradient must stay whole.
    const bool mayTrim = shading.skipsTransparentTexels && extremes.lowest == extremes.highest;
    if (!mayTrim || !addTrimmed(material, world, shading))
        appendQuad(material, world, shading);
}

// Fill is what a frame costs, so only the parts of a picture that show are drawn, and its solid parts unblended.
bool RenderPass::addTrimmed(const Material& material, const Quad& quad, const Shading& shading)
{
    const Texture& texture = *material.texture;
    const Coverage& coverage = texture.getCoverage();
    // Patches of a slanted quad would meet in cracks.
    const bool inPatches = !coverage.patches.empty() && isUpright(quad) && showsMostOfPicture(quad);
    const bool hasMargins = coverage.bounds != PixelRect{0, 0, texture.getWidth(), texture.getHeight()};
    if ((!inPatches && !hasMargins) || !PictureMapping::fits(quad))
        return false;

    const PictureMapping mapping(quad, texture.getContentSize());
    Quad part;
    if (!inPatches) {
        if (mapping.cut(coverage.bounds, part))
            appendQuad(material, part, shading);
        // True means dealt with, even if nothing was appended because only margins were showing.
        return true;
    }
    // Leaving out the program loses nothing: a material with one never gets here, as `shadingOf`
    // then permits no trimming.
    const Material unblended{material.texture, shading.solidTexelsReplace ? kBlendReplace : material.blend};
    for (const Coverage::Patch& patch : coverage.patches)
        if (mapping.cut(patch.area, part))
            appendQuad(patch.solid ? unblended : material, part, shading);
    return true;
}

void RenderPass::appendQuad(const Material& material, const Quad& quad, const Shading& shading)
{
    // The batch is extended before the vertices go in, because the base is taken from the buffer's
    // size. If the batch starts at vertex 8 and 12 are stored, the base is 4 and the indices
    // become 4, 5, 6, 6, 5, 7.
    const std::uint16_t base = extendBatch(material, shading, 4, kQuadIndices.size());
    m_vertices.insert(m_vertices.end(), {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight});
    for (const std::uint16_t index : kQuadIndices)
        m_indices.push_back(base + index);
}

void RenderPass::addTriangles(const Material& material, std::span<const Vertex> vertices,
                              std::span<const std::uint16_t> indices, const Mat4& transform)
{
    // Malformed lists are dropped whole. The test for emptiness has to precede `max`, which needs
    // an element; an index below the vertex count then proves that `front` exists.
    if (indices.empty() || indices.size() % 3 != 0 || vertices.size() > kMostVerticesInBatch ||
        std::ranges::max(indices) >= vertices.size())
        return;
    Extremes extremes(transformed(vertices.front(), transform));
    for (const Vertex& vertex : vertices)
        extremes.include(transformed(vertex, transform));
    const Shading shading = shadingOf(material, extremes.lowest, extremes.highest);
    if (shading.invisible || isOutOfSight(extremes.min, extremes.max))
        return;

    const std::uint16_t base = extendBatch(material, shading, vertices.size(), indices.size());
    // The vertices are transformed a second time rather than stored during measuring, so a dropped
    // list leaves no trace in the buffers.
    for (const Vertex& vertex : vertices)
        m_vertices.push_back(transformed(vertex, transform));
    for (const std::uint16_t index : indices)
        m_indices.push_back(base + index);
}

void RenderPass::addCustom(std::function<void()> command)
{
    // Besides asking for the buffers, this stops later quads from discarding what was recorded.
    // The command also ends the current batch, as only triangle commands can be extended.
    m_needsDepthAndStencil = true;
    m_commands.push_back({.kind = RenderCommand::Kind::Custom, .state = m_state, .custom = std::move(command)});
}

void RenderPass::addStencilClear()
{
    m_needsDepthAndStencil = true;
    m_commands.push_back({.kind = RenderCommand::Kind::ClearStencilBit, .state = m_state});
}

// Makes room in the last batch or in a new one, and returns the index that the first new vertex will have.
std::uint16_t RenderPass::extendBatch(const Material& material, const Shading& shading, std::size_t vertexCount,
                                      std::size_t indexCount)
{
    // Only the last command is considered, since joining an older one would change the drawing
    // order.
    if (m_commands.empty() || !canExtend(m_commands.back(), material, vertexCount))
        m_commands.push_back({.state = m_state,
                              .texture = material.texture,
                              .program = material.program,
                              .blend = material.blend,
                              .firstVertex = m_vertices.size(),
                              .firstIndex = m_indices.size()});
    RenderCommand& batch = m_commands.back();
    batch.indexCount += indexCount;
    // A new command starts with both flags true, so one piece of geometry that lacks the property
    // clears it for the batch.
    batch.opaque &= shading.opaque;
    batch.untinted &= shading.untinted;
    return static_cast<std::uint16_t>(m_vertices.size() - batch.firstVertex);
}

bool RenderPass::canExtend(const RenderCommand& command, const Material& material, std::size_t vertexCount) const
{
    // Two programs are compared by their values, so separate but equal states still share a batch.
    // If either is null, both have to be.
    const bool sameProgram = command.program && material.program ? command.program->drawsLike(*material.program)
                                                                 : command.program == material.program;
    // The limit is inclusive: 65532 vertices and a quad make 65536, whose last index is 65535. One
    // more quad starts a new batch.
    return command.kind == RenderCommand::Kind::Triangles && command.texture == material.texture &&
           command.blend == material.blend && sameProgram && command.state == m_state &&
           m_vertices.size() - command.firstVertex + vertexCount <= kMostVerticesInBatch;
}

} // namespace vellory
