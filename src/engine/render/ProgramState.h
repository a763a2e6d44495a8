// A program together with the uniform values that one node draws with.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vellory {

class ProgramState : public Ref {
public:
    explicit ProgramState(Program& program) : m_program(&program) {}

    Program& getProgram() const { return *m_program; }

    /// A name that the program does not use is ignored.
    void setUniform(std::string_view name, float value);
    void setUniform(std::string_view name, Vec2 value);
    void setUniform(std::string_view name, const Vec4& value);
    void setUniform(std::string_view name, Texture* texture);

    /// Geometry drawn with either can share a draw call.
    bool drawsLike(const ProgramState& other) const;

    /// Makes the program current with these values; textures go to the units from 1 up.
    bool apply();

private:
    using UniformValue = std::variant<float, Vec2, Vec4, RefPtr<Texture>>;
    struct Uniform {
        std::string name;
        UniformValue value;

        bool operator==(const Uniform&) const = default;
    };

    void set(std::string_view name, UniformValue value);

    RefPtr<Program> m_program;
    std::vector<Uniform> m_uniforms;
};

} // namespace vellory
