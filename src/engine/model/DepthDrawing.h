// Draws 3D triangles and lines with the depth test on. Only for use inside the renderer's custom commands.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/BlendFunc.h"

#include <cstdint>
#include <span>

namespace vellory {

class Renderer;
class Texture;

struct MeshToDraw {
    std::span<const Vec3> points;
    std::span<const Vec2> uvs;
    std::span<const std::uint16_t> triangles;
    /// Null draws the colour alone.
    Texture* texture = nullptr;
    /// Not premultiplied.
    Vec4 color;
};

struct LineVertex {
    Vec3 position;
    Color4 color;
};

void drawMesh(Renderer& renderer, const Mat4& toClipSpace, const MeshToDraw& mesh);
/// Every two vertices are a line.
void drawLines(Renderer& renderer, const Mat4& toClipSpace, std::span<const LineVertex> vertices, BlendFunc blend);

} // namespace vellory
