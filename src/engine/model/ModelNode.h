// A node that shows a 3D model, unlit. The model's origin is the node's, and z points at the viewer.
#pragma once

#include "engine/model/Box3.h"
#include "engine/model/ModelData.h"
#include "engine/scene/Node.h"

namespace vellory {

class ModelNode : public Node {
public:
    /// False, with a log line, when the model is missing or malformed. The content size becomes its width and height.
    bool initWithModel(const std::string& file);
    /// Shows that picture on every mesh, in place of the model's own.
    bool setTexture(const std::string& file);
    /// Meshes have the names of the glTF nodes that hold them.
    void setMeshVisible(std::string_view name, bool visible);

    /// Plays `duration` seconds of an animation from `start`, or all the rest when the duration is not positive.
    /// An empty name takes the file's first animation. Null when there is none.
    static Action* createAnimation(const std::string& file, std::string_view name, float start, float duration);
    void pose(const ModelData::Clip& clip, float time);

    /// Around the visible meshes as they are posed, in the node's own space.
    Box3 getMeshBounds() const;
    /// The same, seen straight on from the parent's space.
    Rect getBoundingBox() const override;

    void draw(Renderer& renderer, const Mat4& transform) override;

protected:
    /// Depth is scaled along with width, so that a model keeps its shape.
    Mat4 computeTransform() const override;

private:
    struct PosedMesh {
        std::vector<Vec3> points;
        bool visible = true;
    };

    void placePoints();
    void drawMeshes(Renderer& renderer) const;

    RefPtr<const ModelData> m_data;
    RefPtr<Texture> m_texture;
    std::vector<ModelData::Pose> m_poses;
    std::vector<Mat4> m_jointTransforms;
    std::vector<PosedMesh> m_meshes;
    Mat4 m_toClipSpace;
};

} // namespace vellory
