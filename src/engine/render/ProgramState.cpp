/*
 * Keeps a list of named uniform values and sends it to GL when applied. The setters all end in one
 * insert-or-replace step, so a name occurs once in the list. Applying makes the program current
 * first, because GL sets uniforms on the current program.
 */
#include "engine/render/ProgramState.h"

#include "engine/render/GL.h"

#include <algorithm>

namespace vellory {

namespace {

struct UniformWriter {
    GLint location = -1;
    GLint nextUnit = 1;

    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const Vec4& value) const { glUniform4f(location, value.x, value.y, value.z, value.w); }

    void operator()(const RefPtr<Texture>& texture)
    {
        glActiveTexture(GL_TEXTURE0 + nextUnit);
        if (texture)
            texture->bind();
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        // Unit 0 becomes active again so that later texture binds do not land on a uniform's unit.
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(location, nextUnit++);
    }
};

} // namespace

void ProgramState::setUniform(std::string_view name, float value)
{
    set(name, value);
}

void ProgramState::setUniform(std::string_view name, Vec2 value)
{
    set(name, value);
}

void ProgramState::setUniform(std::string_view name, const Vec4& value)
{
    set(name, value);
}

void ProgramState::setUniform(std::string_view name, Texture* texture)
{
    set(name, RefPtr(texture));
}

void ProgramState::set(std::string_view name, UniformValue value)
{
    const auto found = std::ranges::find(m_uniforms, name, &Uniform::name);
    if (found != m_uniforms.end())
        found->value = std::move(value);
    else
        m_uniforms.push_back({std::string(name), std::move(value)});
}

bool ProgramState::drawsLike(const ProgramState& other) const
{
    // The lists are compared in order: equal values first set in another order do not match, which
    // costs a draw call but not the picture.
    return this == &other || (m_program == other.m_program && m_uniforms == other.m_uniforms);
}

bool ProgramState::apply()
{
    if (!m_program->use())
        return false;
    UniformWriter writer;
    for (const Uniform& uniform : m_uniforms) {
        writer.location = m_program->getUniformLocation(uniform.name);
        // The writer is passed by reference, so its unit counter carries on: two textures get
        // units 1 and 2. GL ignores a value for location -1.
        std::visit(writer, uniform.value);
    }
    return true;
}

} // namespace vellory
