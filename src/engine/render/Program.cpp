/*
 * Builds a shader program from a vertex and a fragment source when it is first needed, and again
 * after the GL context has been replaced. The constructors only store the sources. use,
 * getUniformLocation and setMatrix all pass through build, which returns at once while the name
 * belongs to the current context. A failed build is remembered too, so it is logged once per
 * context and not tried again.
 */
#include "engine/render/Program.h"

#include "engine/core/Log.h"
#include "engine/render/GL.h"

namespace vellory {

namespace {

constexpr std::string_view kBatchVertexSource = R"(
uniform mat4 u_matrix;
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main()
{
    gl_Position = u_matrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
})";

// Lower precision is slower on a software rasteriser, which has to convert to half floats and back.
constexpr std::string_view kBatchFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
)";

void attachShader(GLuint program, GLenum stage, const std::string& source, std::string& messages)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    // Failure is not tested here: a program with a broken shader does not link, and build then
    // logs the messages gathered from both stages.
    glCompileShader(shader);
    char message[512] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    messages += message;
    glAttachShader(program, shader);
    // The shader is only marked for deletion while attached, and goes when the program does.
    glDeleteShader(shader);
}

} // namespace

Program::Program(std::string_view fragmentSource)
    : Program(std::string(kBatchVertexSource), std::string(kBatchFragmentPrelude).append(fragmentSource))
{
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : m_vertexSource(std::move(vertexSource)), m_fragmentSource(std::move(fragmentSource))
{
}

bool Program::use()
{
    if (!build())
        return false;
    glUseProgram(m_glName.get());
    return true;
}

int Program::getUniformLocation(std::string_view name)
{
    if (!build())
        return -1;
    auto found = m_uniforms.find(name);
    // A name the program lacks is cached as -1, which glUniform calls ignore.
    if (found == m_uniforms.end())
        found = m_uniforms.emplace(name, glGetUniformLocation(m_glName.get(), std::string(name).c_str())).first;
    return found->second;
}

// The program must be in use already, as the upload goes to the current one.
void Program::setMatrix(const Mat4& matrix)
{
    glUniformMatrix4fv(getUniformLocation("u_matrix"), 1, GL_FALSE, &matrix[0][0]);
}

bool Program::build()
{
    // The name turns false once its context has gone, so a stale m_linked is not returned.
    if (m_glName)
        return m_linked;
    m_glName = GLName(GLName::Kind::Program);
    // The cached locations belonged to the previous program.
    m_uniforms.clear();

    const GLuint program = m_glName.get();
    std::string messages;
    attachShader(program, GL_VERTEX_SHADER, m_vertexSource, messages);
    attachShader(program, GL_FRAGMENT_SHADER, m_fragmentSource, messages);
    // Bindings take effect at linking, so they must come before it. They give every program the
    // same attribute numbers, which lets the vertex pointers be set without asking the program.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kColor, "a_color");
    glBindAttribLocation(program, kTexCoord, "a_texCoord");
    glLinkProgram(program);

    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    m_linked = status == GL_TRUE;
    if (!m_linked)
        Log::error("render", "a shader program does not build: {}", messages);
    return m_linked;
}

} // namespace vellory
