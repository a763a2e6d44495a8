/*
 * Gathers vertices, two to a line, and hands them to the renderer as one custom draw. Lines stay
 * from frame to frame until `clear`, and the draw callback reads them from the node.
 */
#include "framework/widgets/DrawNode3D.h"

#include "engine/model/Camera.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace vellory {

void DrawNode3D::drawLine(Vec3 from, Vec3 to, Color4 color)
{
    ensureCapacity(2);
    m_vertices.push_back({from, color});
    m_vertices.push_back({to, color});
}

void DrawNode3D::drawCube(const std::array<Vec3, 8>& corners, Color4 color)
{
    constexpr std::pair<int, int> kEdges[] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                              {6, 7}, {7, 4}, {0, 7}, {1, 6}, {2, 5}, {3, 4}};
    for (const auto& [from, to] : kEdges)
        drawLine(corners[from], corners[to], color);
}

void DrawNode3D::ensureCapacity(std::size_t more)
{
    // Growth at least doubles the buffer, so lines added one by one seldom reallocate: at 512
    // full, two more reserve 1024.
    if (m_vertices.size() + more > getCapacity())
        m_vertices.reserve(getCapacity() + std::max(more, getCapacity()));
}

void DrawNode3D::draw(Renderer& renderer, const Mat4& transform)
{
    m_toClipSpace = Camera::projectionFor(*this, renderer) * transform;
    renderer.drawCustom([this, &renderer] { drawLines(renderer, m_toClipSpace, m_vertices, m_blend); });
}

} // namespace vellory
