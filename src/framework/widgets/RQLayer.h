// The framework's layer, the root of every scene and dialog: a touchable container that can clip what it holds.
#pragma once

#include "engine/scene/Layer.h"
#include "framework/touch/RQNode.h"

namespace vellory {

class RQLayer : public RQNode<Layer> {
public:
    static RQLayer* create() { return makeInitialised<RQLayer>(); }
    RQLayer();

    RQInstanceType getRQInstanceType() const override { return RQInstanceType::Layer; }

    /// Switches clipping on. An area in the parent's space stays put while the layer moves.
    void setClipArea(const Rect& area, bool inParentSpace = false);
    void setClipEnabled(bool enabled) { m_clips = enabled; }
    bool isClipAreaEnabled() const { return m_clips; }

    /// Shows or hides the layer, and has its framework children load or drop their pictures.
    void spriteTexture(bool visible, bool async);
    void loadSpriteTexture(bool async) override { spriteTexture(true, async); }
    void unloadSpriteTexture() override { spriteTexture(false, false); }
    void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extension,
                                    bool async = false) override;
    void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) override;

    virtual Rect getSelfRectInNode() const { return {{0, 0}, getContentSize()}; }
    virtual Rect getSelfRectInWorld() const;
    /// The box around the framework children, or the layer's own rectangle when it has none.
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    Size getContentScaleSize() const override { return getContentRectInNode().size; }

    RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) override;

    void visit(Renderer& renderer, const Mat4& parentTransform) override;

protected:
    /// Lets a layer count more than its children as content, by widening the bounds that they start from.
    virtual void initContentRectInWorldEdge(float* minX, float* minY, float* maxX, float* maxY) const;

private:
    Rect m_clipArea;
    bool m_clips = false;
    bool m_clipInParentSpace = false;
};

} // namespace vellory
