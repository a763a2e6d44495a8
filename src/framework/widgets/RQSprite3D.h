// A 3D model that can be tapped and dragged like any framework node.
#pragma once

#include "engine/model/Camera.h"
#include "engine/model/ModelNode.h"
#include "framework/touch/RQNode.h"
#include "framework/widgets/DrawNode3D.h"

namespace vellory {

class RQSprite3D : public RQNode<ModelNode> {
public:
    static RQSprite3D* create(const std::string& modelFile, Camera* camera = nullptr);
    static RQSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera* camera = nullptr);
    virtual bool initWithFile(const std::string& modelFile, Camera* camera);

    const std::string& getModelFileName() const { return m_modelFile; }
    /// Empty when the model wears its own pictures.
    const std::string& getModelTextureFileName() const { return m_textureFile; }

    /// The camera through which touches are seen; without one, the scene's default view.
    virtual Camera* getCamera3d() const { return m_camera; }
    virtual void setCamera3d(Camera* camera) { m_camera = camera; }

    /// An empty file is the model's own, an empty name its first animation, and a count below 1 is for ever.
    virtual void playAnimation(const std::string& file, const std::string& name, float start, float duration,
                               int repeatCount, bool stopOthers);
    virtual void playAnimation(float start, float duration, int repeatCount, bool stopOthers);

    /// In the sprite's own space: the custom box, else the box around the visible meshes.
    Box3 getTouchAABB() const { return m_customBox ? *m_customBox : getMeshBounds(); }
    void setCustomizeTouchAABB(const Box3& box) { m_customBox = box; }
    void cancelCustomizeTouchAABB() { m_customBox.reset(); }
    bool containsTouchLocation(const Touch& touch) override;

    /// Outlines the touch box in green.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return m_debugLines != nullptr; }
    void update(float dt) override;

    Size getContentScaleSize() const override { return getBoundingBox().size; }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override { return transformRect(getWorldToNodeTransform(), getBoundingBox()); }
    RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) override;

    RQInstanceType getRQInstanceType() const override { return RQInstanceType::Sprite3D; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}

private:
    std::string m_modelFile;
    std::string m_textureFile;
    RefPtr<DrawNode3D> m_debugLines;
    std::optional<Box3> m_customBox;
    RefPtr<Camera> m_camera;
};

} // namespace vellory
