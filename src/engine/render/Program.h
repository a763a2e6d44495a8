// A GL shader program. It is compiled when it is first drawn with, on the main thread.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GLName.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vellory {

class Program : public Ref {
public:
    /// The locations of `a_position`, `a_color` and `a_texCoord` in every program.
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2 };

    /// A program for sprites and other batched geometry. The fragment source finds `v_fragmentColor`, `v_texCoord`
    /// and the sampler `u_texture` already declared, and a default precision set.
    explicit Program(std::string_view fragmentSource);
    /// A program for a custom command, from two complete sources.
    Program(std::string vertexSource, std::string fragmentSource);

    /// Makes it current. False when it does not compile, which is logged once.
    bool use();
    /// -1 when the program has no such uniform.
    int getUniformLocation(std::string_view name);
    /// Sets the uniform `u_matrix` of this program, which must be current.
    void setMatrix(const Mat4& matrix);

private:
    /// Compiles and links on the first call; tells whether that succeeded.
    bool build();

    std::string m_vertexSource;
    std::string m_fragmentSource;
    GLName m_glName;
    bool m_linked = false;
    std::map<std::string, int, std::less<>> m_uniforms;
};

} // namespace vellory
