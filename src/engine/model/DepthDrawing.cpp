/*
 * Draws textured triangles and coloured lines with one shared shader program. Each draw runs
 * `begin`, feeds its vertices, makes the GL call and then runs `end`, which switches off the state
 * that later flat drawing must not inherit. When `begin` fails, the draw stops there, before the
 * depth test has been touched.
 */
#include "engine/model/DepthDrawing.h"

#include "engine/render/GL.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace vellory {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_matrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_matrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform bool u_textured;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_FragColor = u_textured ? v_color * texture2D(u_texture, v_texCoord) : v_color;
})";

bool begin(const Mat4& toClipSpace, Texture* texture, BlendFunc blend)
{
    // Built at the first draw and kept for the later ones.
    static const RefPtr<Program> s_program = makeRef<Program>(kVertexSource, kFragmentSource);
    if (!s_program->use())
        return false;
    s_program->setMatrix(toClipSpace);
    glUniform1i(s_program->getUniformLocation("u_textured"), texture != nullptr);
    if (texture)
        texture->bind();
    Renderer::applyBlend(blend);
    glEnable(GL_DEPTH_TEST);
    // At equal depth the later draw wins.
    glDepthFunc(GL_LEQUAL);
    return true;
}

// The vertices are read from main memory, so there is nothing to rebuild when the GL context has been lost.
void feed(Program::Attribute attribute, int count, GLenum type, std::size_t stride, const void* first)
{
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1. GL
    // takes `first` as a memory address only while no vertex buffer is bound.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), first);
}

void end(Renderer& renderer, std::size_t vertices)
{
    glDisable(GL_DEPTH_TEST);
    // Each kind of draw uses two of these three arrays; switching off the third changes nothing.
    for (const Program::Attribute attribute : {Program::kPosition, Program::kColor, Program::kTexCoord})
        glDisableVertexAttribArray(attribute);
    renderer.countDrawCall(static_cast<int>(vertices));
}

} // namespace

void drawMesh(Renderer& renderer, const Mat4& toClipSpace, const MeshToDraw& mesh)
{
    const bool premultiplied = !mesh.texture || mesh.texture->hasPremultipliedAlpha();
    if (!begin(toClipSpace, mesh.texture, premultiplied ? kBlendPremultiplied : kBlendStraight))
        return;
    // The mesh's colour has to match the blend: (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0)
    // for premultiplied blending.
    const Vec3 color = Vec3(mesh.color) * (premultiplied ? mesh.color.a : 1);
    // With its array off, the colour attribute takes this one value for the whole mesh.
    glVertexAttrib4f(Program::kColor, color.r, color.g, color.b, mesh.color.a);
    feed(Program::kPosition, 3, GL_FLOAT, sizeof(Vec3), mesh.points.data());
    feed(Program::kTexCoord, 2, GL_FLOAT, sizeof(Vec2), mesh.uvs.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles.size()), GL_UNSIGNED_SHORT, mesh.triangles.data());
    end(renderer, mesh.triangles.size());
}

void drawLines(Renderer& renderer, const Mat4& toClipSpace, std::span<const LineVertex> vertices, BlendFunc blend)
{
    // The empty test comes first, because `front` needs a vertex.
    if (vertices.empty() || !begin(toClipSpace, nullptr, blend))
        return;
    feed(Program::kPosition, 3, GL_FLOAT, sizeof(LineVertex), &vertices.front().position);
    feed(Program::kColor, 4, GL_UNSIGNED_BYTE, sizeof(LineVertex), &vertices.front().color);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(vertices.size()));
    end(renderer, vertices.size());
}

} // namespace vellory
