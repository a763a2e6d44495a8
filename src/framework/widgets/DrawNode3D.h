// A node that draws coloured lines in space.
#pragma once

#include "engine/model/DepthDrawing.h"
#include "engine/scene/Node.h"

#include <array>

namespace vellory {

class DrawNode3D : public Node {
public:
    static constexpr std::size_t kFirstCapacity = 512;

    static DrawNode3D* create() { return makeInitialised<DrawNode3D>(); }
    DrawNode3D() { m_vertices.reserve(kFirstCapacity); }

    void drawLine(Vec3 from, Vec3 to, Color4 color);
    /// The corners come in the order of `Box3::getCorners`.
    void drawCube(const std::array<Vec3, 8>& corners, Color4 color);
    void clear() { m_vertices.clear(); }

    /// Makes room for that many more vertices, two to a line.
    void ensureCapacity(std::size_t more);
    std::size_t getCapacity() const { return m_vertices.capacity(); }

    BlendFunc getBlendFunc() const { return m_blend; }
    void setBlendFunc(BlendFunc blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Mat4& transform) override;

private:
    std::vector<LineVertex> m_vertices;
    BlendFunc m_blend = kBlendPremultiplied;
    Mat4 m_toClipSpace;
};

} // namespace vellory
