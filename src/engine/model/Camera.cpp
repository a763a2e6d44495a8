/*
 * Turns points of a view into world points and rays, and picks the camera that shows a 3D node.
 * Cameras enter a shared list in `onEnter` and leave it in `onExit`, and `projectionFor` searches
 * that list.
 */
#include "engine/model/Camera.h"

#include "engine/app/Director.h"
#include "engine/core/Immortal.h"
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace vellory {
namespace {

std::vector<const Camera*>& runningCameras()
{
    return immortal<std::vector<const Camera*>>();
}

} // namespace

Camera* Camera::createPerspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane)
{
    return makeAutoreleased<Camera>(glm::perspective(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane));
}

Camera* Camera::createDefault()
{
    const Size window = Director::getInstance().getWinSize();
    return makeAutoreleased<Camera>(
        glm::ortho(0.0f, window.width, 0.0f, window.height, -Renderer::kDepthRange, Renderer::kDepthRange));
}

Camera::~Camera()
{
    // The list holds plain pointers, so a destroyed camera must not stay in it.
    std::erase(runningCameras(), this);
}

void Camera::lookAt(Vec3 eye, Vec3 target, Vec3 up)
{
    m_view = glm::lookAt(eye, target, up);
}

Vec3 Camera::unproject(Size view, Vec2 point, float depth) const
{
    // From 0..1 to clip space's -1..1: point (50, 25) of a 100 by 100 view at depth 0 becomes (0,
    // -0.5, -1).
    const Vec3 clip = Vec3(point / view.toVec2(), depth) * 2.0f - 1.0f;
    const Vec4 world = glm::inverse(m_projection * m_view) * Vec4(clip, 1);
    // A perspective projection leaves w other than 1, so the division is needed.
    return Vec3(world) / world.w;
}

Ray Camera::rayThrough(Size view, Vec2 point) const
{
    const Vec3 nearest = unproject(view, point, 0);
    return {nearest, glm::normalize(unproject(view, point, 1) - nearest)};
}

Mat4 Camera::projectionFor(const Node& node, const Renderer& renderer)
{
    // Backwards, so that the camera that entered last wins.
    for (auto camera = runningCameras().rbegin(); camera != runningCameras().rend(); ++camera)
        if ((*camera)->getCameraMask() & node.getCameraMask())
            return renderer.getTargetFlip() * (*camera)->m_projection * (*camera)->m_view;
    return renderer.getProjection();
}

void Camera::onEnter()
{
    runningCameras().push_back(this);
    Node::onEnter();
}

void Camera::onExit()
{
    std::erase(runningCameras(), this);
    Node::onExit();
}

} // namespace vellory
