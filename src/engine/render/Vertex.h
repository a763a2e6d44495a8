// The geometry that nodes hand to the renderer.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <cstdint>

namespace vellory {

struct Vertex {
    Vec2 position;
    Color4 color;
    /// (0, 0) is the picture's top left.
    Vec2 uv;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    /// An upright quad over `area` that shows the texture coordinates from `uvTopLeft` to `uvBottomRight`.
    static Quad over(const Rect& area, Color4 color, Vec2 uvTopLeft = {0, 0}, Vec2 uvBottomRight = {1, 1});

    void setColor(Color4 color) { bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color; }
};

/// The vertex colour for a tint and an opacity: a premultiplied picture needs a premultiplied tint.
Color4 vertexColor(Color3 tint, std::uint8_t opacity, bool premultiplied = true);

} // namespace vellory
