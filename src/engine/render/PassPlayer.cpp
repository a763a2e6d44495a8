#include "engine/render/PassPlayer.h"

#include "engine/render/GL.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vellory {

namespace {

constexpr std::string_view kColorSource = "void main() { gl_FragColor = v_fragmentColor; }";
constexpr std::string_view kTextureSource = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }";
constexpr std::string_view kTintedTextureSource =
    "void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }";
// A discarded fragment leaves no mark in the stencil, so only pixels with more alpha than the
// threshold join the mask. The colour written is irrelevant, because applyStencil turns colour
// writes off while a bit is written.
constexpr std::string_view kMaskSource = R"(
uniform float u_threshold;

void main()
{
    if (v_fragmentColor.a * texture2D(u_texture, v_texCoord).a <= u_threshold)
        discard;
    gl_FragColor = vec4(0.0);
})";

constexpr GLuint kAllStencilBits = 0xFF;

// Bound for commands without a texture, so that a program that samples u_texture anyway multiplies
// by 1.
RefPtr<Texture> makeWhiteTexture()
{
    const auto pixel = makeRef<Image>(1, 1);
    pixel->setPixel(0, 0, withAlpha(kWhite));
    return makeRef<Texture>(*pixel);
}

void setEnabled(GLenum capability, bool enabled)
{
    enabled ? glEnable(capability) : glDisable(capability);
}

void setColorWrites(bool enabled)
{
    glColorMask(enabled, enabled, enabled, enabled);
}

void setViewport(const PixelRect& viewport)
{
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

void setAttributesEnabled(bool enabled)
{
    for (const GLuint attribute : {Program::kPosition, Program::kColor, Program::kTexCoord})
        enabled ? glEnableVertexAttribArray(attribute) : glDisableVertexAttribArray(attribute);
}

// These are addresses in main memory, which GL accepts only while no array buffer is bound;
// otherwise it would take them for offsets into that buffer. The vertices must stay in place until
// the draw call. Colour bytes are normalised, so 255 arrives as 1.0.
void pointAttributesAt(const Vertex* first)
{
    glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->position);
    glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first->color);
    glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first->uv);
}

/// What batches take for granted, and custom commands may have changed.
void resetState()
{
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER})
        glDisable(capability);
    // glClear obeys the scissor and these write masks, so they have to be restored before clear()
    // runs, or parts of the old picture could survive.
    setColorWrites(true);
    glDepthMask(GL_TRUE);
    glStencilMask(kAllStencilBits);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    // Sampler uniforms start at 0 when a program is linked, which is this unit.
    glActiveTexture(GL_TEXTURE0);
    setAttributesEnabled(true);
}

void clear(const RenderPass& pass)
{
    const Vec4 color =
        Vec4(pass.getClearColor().r, pass.getClearColor().g, pass.getClearColor().b, pass.getClearColor().a) / 255.0f;
    glClearColor(color.r, color.g, color.b, color.a);
    // With neither flag the mask is 0 and glClear does nothing. Depth and stencil are cleared even
    // when the pass keeps its colours.
    glClear((pass.needsClear() ? GL_COLOR_BUFFER_BIT : 0) |
            (pass.needsDepthAndStencil() ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void applyScissor(const PixelRect& box, const RenderTarget& target)
{
    setEnabled(GL_SCISSOR_TEST, box != target.extent);
    glScissor(box.x, target.framebuffer ? target.extent.height - box.end() : box.y, box.width, box.height);
}

// While writing, every fragment passes and replaces the one bit the mask lets through, leaving the
// others alone, and colour is off. Otherwise a fragment shows only where the tested bits equal the
// expected ones: with testedBits 3 and expected 1, where the lowest two bits are 01.
void applyStencil(const StencilState& stencil)
{
    const bool writing = stencil.writtenBit != 0;
    setEnabled(GL_STENCIL_TEST, writing || stencil.testedBits != 0);
    setColorWrites(!writing);
    glStencilMask(stencil.writtenBit);
    glStencilFunc(writing ? GL_ALWAYS : GL_EQUAL, writing ? stencil.writtenBit : stencil.expected, stencil.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

// A batch goes to GL whole. Handing a software rasteriser a long one in flushed instalments, so that its threads could
// fill one while the next was prepared, made it stop and start its threads each time; on a busy machine that cost more
// than it overlapped.
void drawIndexed(std::span<const std::uint16_t> indices, RenderStats& stats)
{
    const auto count = static_cast<GLsizei>(indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_SHORT, indices.data());
    stats.addDrawCall(count);
}

/// The pixels that one triangle covers within a box, for the statistics.
class Fill {
public:
    // Maps world units to target pixels: a viewport 800 wide over a world 400 wide gives a scale
    // of 2. The box is the scissor limited to the target, as nothing outside either is drawn.
    Fill(const RenderTarget& target, const PixelRect& scissor)
        : m_scale(Vec2(target.viewport.width, target.viewport.height) / target.worldSize.toVec2()),
          m_offset(target.viewport.x, target.viewport.y)
    {
        const PixelRect box = scissor.intersection(target.extent);
        m_min = Vec2(box.x, box.y);
        m_max = Vec2(box.right(), box.end());
    }

    // Overlapping triangles are each counted in full, so the sum can exceed the size of the box.
    double of(const Vertex* vertices, std::span<const std::uint16_t> indices) const
    {
        double pixels = 0;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            pixels += of({toPixels(vertices[indices[i]]), toPixels(vertices[indices[i + 1]]),
                          toPixels(vertices[indices[i + 2]])});
        return pixels;
    }

private:
    // A triangle cut by the four sides of a box has at most seven corners.
    using Polygon = std::array<Vec2, 8>;

    Vec2 toPixels(const Vertex& vertex) const { return m_offset + vertex.position * m_scale; }

    double of(const std::array<Vec2, 3>& triangle) const
    {
        const auto& [a, b, c] = triangle;
        // Nearly every triangle lies within the box, and then needs no cutting.
        if (std::min({a.x, b.x, c.x}) >= m_min.x && std::max({a.x, b.x, c.x}) <= m_max.x &&
            std::min({a.y, b.y, c.y}) >= m_min.y && std::max({a.y, b.y, c.y}) <= m_max.y)
            return std::abs(static_cast<double>(b.x - a.x) * (c.y - a.y) -
                            static_cast<double>(b.y - a.y) * (c.x - a.x)) /
                   2;
        Polygon corners{a, b, c};
        std::size_t count = 3;
        // Cuts with the left and right sides, then with the lower and upper ones, each working on
        // what the last one kept. If nothing remains, count is 0, the loop below does not run, and
        // the area is 0.
        for (int axis = 0; axis < 2; ++axis) {
            count = cut(corners, count, axis, m_min[axis], 1);
            count = cut(corners, count, axis, m_max[axis], -1);
        }
        double twiceArea = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            // The shoelace formula: the cross products of successive corners add up to twice the
            // signed area.
            twiceArea += static_cast<double>(from.x) * to.y - static_cast<double>(to.x) * from.y;
        }
        return std::abs(twiceArea) / 2;
    }

    /// Keeps the side of the line `point[axis] == limit` towards which `side` points.
    static std::size_t cut(Polygon& corners, std::size_t count, int axis, float limit, float side)
    {
        Polygon kept;
        std::size_t keptCount = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float fromInside = (from[axis] - limit) * side, toInside = (to[axis] - limit) * side;
            if (fromInside >= 0)
                kept[keptCount++] = from;
            // An edge that crosses the line adds the crossing point. From x -2 to 6 with limit 0
            // and side 1, the fraction is -2 / (-2 - 6) = 0.25, which lands on 0. The two ends lie
            // on different sides, so the divisor cannot be 0.
            if ((fromInside >= 0) != (toInside >= 0))
                kept[keptCount++] = from + (to - from) * (fromInside / (fromInside - toInside));
        }
        corners = kept;
        return keptCount;
    }

    Vec2 m_scale;
    Vec2 m_offset;
    Vec2 m_min;
    Vec2 m_max;
};

// Alpha is always added: subtracting it would punch holes into captures.
void applyEquation(BlendEquation equation)
{
    switch (equation) {
    case BlendEquation::Add: return glBlendEquation(GL_FUNC_ADD);
    case BlendEquation::Subtract: return glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_FUNC_ADD);
    case BlendEquation::ReverseSubtract: return glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
    }
}

} // namespace

// The programs only store their sources here; each is compiled when first used.
PassPlayer::PassPlayer()
    : m_colorProgram(makeRef<Program>(kColorSource)),
      m_textureProgram(makeRef<Program>(kTextureSource)),
      m_tintedTextureProgram(makeRef<Program>(kTintedTextureSource)),
      m_maskProgram(makeRef<Program>(kMaskSource)),
      m_white(makeWhiteTexture())
{
}

void PassPlayer::applyBlend(BlendFunc blend)
{
    setEnabled(GL_BLEND, blend != kBlendReplace);
    const auto source = static_cast<GLenum>(blend.source);
    const auto destination = static_cast<GLenum>(blend.destination);
    // Straight alpha must not weigh itself, or a capture would turn translucent wherever such a picture is.
    glBlendFuncSeparate(source, destination, blend == kBlendStraight ? GL_ONE : source, destination);
}

void PassPlayer::play(const RenderPass& pass, RenderStats& stats)
{
    const RenderTarget& target = pass.getTarget();
    Framebuffer* framebuffer = chooseFramebuffer(pass);
    if (framebuffer)
        framebuffer->bind(pass.needsDepthAndStencil());
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    resetState();
    clear(pass);
    // Set after the clear, which ignores the viewport and so covers the whole framebuffer.
    setViewport(target.viewport);
    for (const RenderCommand& command : pass.getCommands())
        run(pass, command, stats);
    if (framebuffer != target.framebuffer)
        copyToWindow(framebuffer->getTexture(), target.extent);
}

Framebuffer* PassPlayer::chooseFramebuffer(const RenderPass& pass)
{
    const RenderTarget& target = pass.getTarget();
    if (target.framebuffer)
        return target.framebuffer;
    if (!pass.needsDepthAndStencil())
        m_standIn.reset();
    else if (!m_standIn || m_standIn->getTexture().getWidth() != target.extent.width ||
             m_standIn->getTexture().getHeight() != target.extent.height)
        m_standIn.emplace(target.extent.width, target.extent.height);
    return m_standIn ? &*m_standIn : nullptr;
}

void PassPlayer::run(const RenderPass& pass, const RenderCommand& command, RenderStats& stats)
{
    applyScissor(command.state.scissor, pass.getTarget());
    applyStencil(command.state.stencil);
    applyEquation(command.state.equation);

    if (command.kind == RenderCommand::Kind::ClearStencilBit) {
        // The clear goes through the stencil mask and scissor just applied, so it resets only the
        // command's bit, and only inside its box.
        glClear(GL_STENCIL_BUFFER_BIT);
    } else if (command.kind == RenderCommand::Kind::Custom) {
        // Custom code starts with the batch attributes off, and resetState turns them on again
        // afterwards. The viewport is not part of that reset, so it is restored separately.
        // Program, texture and blend need no restoring, since each batch sets its own.
        setAttributesEnabled(false);
        command.custom();
        resetState();
        setViewport(pass.getTarget().viewport);
    } else if (useProgram(command, pass.getProjection())) {
        (command.texture ? command.texture : m_white)->bind();
        const BlendFunc blend = command.opaque ? kBlendReplace : command.blend;
        applyBlend(blend);
        // Indices count from the command's first vertex, because the attribute pointers start
        // there. That lets 16-bit indices serve a pass with more than 65536 vertices.
        const Vertex* vertices = pass.getVertices() + command.firstVertex;
        const std::span<const std::uint16_t> indices{pass.getIndices() + command.firstIndex, command.indexCount};
        pointAttributesAt(vertices);
        drawIndexed(indices, stats);
        const double pixels = Fill(pass.getTarget(), command.state.scissor).of(vertices, indices);
        (blend == kBlendReplace ? stats.opaquePixels : stats.blendedPixels) += pixels;
    }
}

bool PassPlayer::useProgram(const RenderCommand& command, const Mat4& projection)
{
    const StencilState& stencil = command.state.stencil;
    // A command that writes the stencil gets a standard program even if it brings its own, since
    // only its shape matters then.
    const bool isCustom = command.program && stencil.writtenBit == 0;
    Program& program = isCustom ? command.program->getProgram() : standardProgramFor(command);
    if (!(isCustom ? command.program->apply() : program.use()))
        return false;
    // glUniform calls act on the program in use, so this must come after it was made current.
    program.setMatrix(projection);
    if (&program == m_maskProgram)
        glUniform1f(program.getUniformLocation("u_threshold"), stencil.alphaThreshold);
    return true;
}

// The less a shader does, the likelier a software rasteriser is to have a hand-written loop for it.
Program& PassPlayer::standardProgramFor(const RenderCommand& command) const
{
    if (command.state.stencil.writtenBit != 0)
        return command.state.stencil.alphaThreshold < 1 ? *m_maskProgram : *m_colorProgram;
    if (!command.texture)
        return *m_colorProgram;
    return command.untinted ? *m_textureProgram : *m_tintedTextureProgram;
}

void PassPlayer::copyToWindow(Texture& picture, const PixelRect& extent)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The last command's scissor, stencil test or colour mask may still be in force and would cut
    // into the copy.
    resetState();
    setViewport(extent);
    applyBlend(kBlendReplace);
    m_textureProgram->use();
    // With the identity matrix the quad's corners, from -1 to 1, are already clip coordinates and
    // fill the viewport.
    m_textureProgram->setMatrix(Mat4(1));
    picture.bind();
    const Quad everything = Quad::over({-1, -1, 2, 2}, withAlpha(kWhite), {0, 1}, {1, 0});
    // The strip reads four vertices in a row from here, so bottomLeft must remain the quad's
    // first.
    pointAttributesAt(&everything.bottomLeft);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

} // namespace vellory
