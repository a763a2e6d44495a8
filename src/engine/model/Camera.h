// A point of view for 3D content. Flat nodes are always drawn as they lie, whatever the cameras.
#pragma once

#include "engine/model/Box3.h"
#include "engine/scene/Node.h"

namespace vellory {

/// While it is in the running scene, it shows the 3D nodes whose camera mask shares a bit with its own.
/// It stands where `lookAt` puts it, in the world, wherever it is in the tree.
class Camera : public Node {
public:
    static Camera* createPerspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    /// The view that every scene has: straight on and without perspective, so that 3D and flat nodes line up.
    static Camera* createDefault();
    explicit Camera(const Mat4& projection) : m_projection(projection) {}
    ~Camera() override;

    void lookAt(Vec3 eye, Vec3 target, Vec3 up = {0, 1, 0});

    /// The world point that shows at `point` of a view of that size, from depth 0 at the near plane to 1 at the far.
    Vec3 unproject(Size view, Vec2 point, float depth) const;
    /// Everything that shows at `point`, from the near plane on.
    Ray rayThrough(Size view, Vec2 point) const;

    /// Takes the world to clip space for a 3D node: through the latest camera that shows it, else the default view.
    static Mat4 projectionFor(const Node& node, const Renderer& renderer);

    void onEnter() override;
    void onExit() override;

private:
    Mat4 m_projection;
    Mat4 m_view;
};

} // namespace vellory
