/*
 * Shows a 3D model as a node and moves it by animation clips. The shared `ModelData` stays as it
 * was read, while the node keeps its own joint poses and the points worked out from them. A
 * running `ClipAction` calls `pose`, which changes the poses and then places the points again.
 * Drawing and bounds use those points, so a changed pose shows only after `placePoints`.
 */
#include "engine/model/ModelNode.h"

#include "engine/actions/TimedAction.h"
#include "engine/model/Camera.h"
#include "engine/model/DepthDrawing.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>

namespace vellory {
namespace {

class ClipAction : public TimedAction {
public:
    ClipAction(const ModelData& data, const ModelData::Clip& clip, float start, float seconds)
        : TimedAction(seconds), m_data(&data), m_clip(clip), m_start(start)
    {
    }

    void update(float progress) override
    {
        // A target of another kind is left alone. For a start of 1 and a duration of 2, progress
        // 0.5 poses the clip at second 2.
        if (auto* model = dynamic_cast<ModelNode*>(getTarget()))
            model->pose(m_clip, m_start + progress * getDuration());
    }

private:
    RefPtr<const ModelData> m_data; // owns the clip
    const ModelData::Clip& m_clip;
    float m_start;
};

Rect frontOf(const Box3& box)
{
    // An empty box has infinite corners, which must not become a size.
    return box.isEmpty() ? Rect() : Rect::spanning(Vec2(box.min), Vec2(box.max));
}

} // namespace

bool ModelNode::initWithModel(const std::string& file)
{
    const RefPtr<ModelData> data = ModelData::load(file);
    if (!data)
        return false;
    // Set only after a successful load, so a failed one leaves the node as it was.
    m_data = data;
    m_poses.resize(data->joints.size());
    std::ranges::transform(data->joints, m_poses.begin(), &ModelData::Joint::rest);
    m_jointTransforms.resize(data->joints.size());
    m_meshes.assign(data->meshes.size(), {});
    // Needs the lists above at their full size, and the content size needs its points. That size
    // is measured here, in the rest pose; `pose` does not change it.
    placePoints();
    setContentSize(frontOf(getMeshBounds()).size);
    return true;
}

bool ModelNode::setTexture(const std::string& file)
{
    const RefPtr<Texture> texture = TextureCache::getInstance().load(file);
    // When loading fails, the earlier texture stays.
    if (texture)
        m_texture = texture;
    return texture != nullptr;
}

void ModelNode::setMeshVisible(std::string_view name, bool visible)
{
    // One node's primitives share its name, so there may be several matches.
    for (std::size_t mesh = 0; mesh < m_meshes.size(); ++mesh)
        if (m_data->meshes[mesh].name == name)
            m_meshes[mesh].visible = visible;
}

Action* ModelNode::createAnimation(const std::string& file, std::string_view name, float start, float duration)
{
    const RefPtr<ModelData> data = ModelData::load(file);
    const ModelData::Clip* clip = data ? data->findClip(name) : nullptr;
    if (!clip)
        return nullptr;
    // What remains of the clip after `start`. For a clip of 3 seconds started at 1, a duration of
    // 5 is cut to 2, and a duration of 0 also gives 2.
    const float rest = clip->duration - start;
    return makeAutoreleased<ClipAction>(*data, *clip, start, duration > 0 ? std::min(duration, rest) : rest);
}

void ModelNode::pose(const ModelData::Clip& clip, float time)
{
    // Joints and properties without a channel keep the pose they had.
    for (const ModelData::Channel& channel : clip.channels)
        for (std::size_t joint = 0; joint < m_poses.size(); ++joint)
            if (m_data->joints[joint].name == channel.joint)
                m_poses[joint].*channel.property = channel.valueAt(time);
    placePoints();
}

Box3 ModelNode::getMeshBounds() const
{
    Box3 bounds;
    for (const PosedMesh& mesh : m_meshes)
        if (mesh.visible)
            for (const Vec3& point : mesh.points)
                bounds.include(point);
    return bounds;
}

Rect ModelNode::getBoundingBox() const
{
    return transformRect(getNodeToParentTransform(), frontOf(getMeshBounds()));
}

void ModelNode::draw(Renderer& renderer, const Mat4& transform)
{
    if (getDisplayedOpacity() == 0)
        return;
    // Kept in the node, because the command reads it through `this` when it runs. The node and the
    // renderer both have to exist until then.
    m_toClipSpace = Camera::projectionFor(*this, renderer) * transform;
    renderer.drawCustom([this, &renderer] { drawMeshes(renderer); });
}

Mat4 ModelNode::computeTransform() const
{
    Mat4 transform = Node::computeTransform();
    // Depth follows the x scale by size alone, so mirroring with a negative scale does not turn
    // the model back to front.
    transform[2] *= std::abs(getScaleX());
    return transform;
}

void ModelNode::placePoints()
{
    // A parent is always an earlier joint, so its transform is ready when its children need it.
    for (std::size_t joint = 0; joint < m_poses.size(); ++joint) {
        const ModelData::Joint& data = m_data->joints[joint];
        const Mat4 local = data.fixed * m_poses[joint].toMatrix();
        m_jointTransforms[joint] = data.parent ? m_jointTransforms[*data.parent] * local : local;
    }
    for (std::size_t mesh = 0; mesh < m_meshes.size(); ++mesh) {
        std::vector<Vec3>& points = m_meshes[mesh].points;
        // Each point is the weighted sum of where its joints put it, so it starts from 0: x = 4 at
        // weight 0.75 and x = 8 at 0.25 give 5.
        points.assign(m_data->meshes[mesh].uvs.size(), Vec3(0));
        for (const ModelData::Mesh::Influence& pull : m_data->meshes[mesh].influences)
            points[pull.point] += transformPoint3(m_jointTransforms[pull.joint], pull.place) * pull.weight;
    }
}

void ModelNode::drawMeshes(Renderer& renderer) const
{
    const Color3 color = getDisplayedColor();
    // Not premultiplied, as `drawMesh` expects.
    const Vec4 tint = Vec4(color.r, color.g, color.b, getDisplayedOpacity()) / 255.0f;
    // The node's own texture, once set, replaces that of every mesh.
    for (std::size_t number = 0; number < m_meshes.size(); ++number)
        if (const ModelData::Mesh& mesh = m_data->meshes[number]; m_meshes[number].visible)
            drawMesh(renderer, m_toClipSpace,
                     {m_meshes[number].points, mesh.uvs, mesh.triangles, m_texture ? m_texture : mesh.texture,
                      mesh.color * tint});
}

} // namespace vellory
