#include "framework/widgets/RQLayer.h"

#include "engine/render/Renderer.h"

#include <glm/common.hpp>

namespace vellory {

namespace {
constexpr float kFarAway = 99999;
}

RQLayer::RQLayer()
{
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

void RQLayer::setClipArea(const Rect& area, bool inParentSpace)
{
    m_clipArea = area;
    m_clipInParentSpace = inParentSpace;
    m_clips = true;
}

// The box comes from the transform that the layer is drawn with, so it is as right in a capture as on the screen.
void RQLayer::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!m_clips || !isVisible())
        return Layer::visit(renderer, parentTransform);

    const Mat4 space = m_clipInParentSpace ? parentTransform : parentTransform * getNodeToParentTransform();
    renderer.pushScissor(renderer.toPixels(transformRect(space, m_clipArea)));
    Layer::visit(renderer, parentTransform);
    renderer.popScissor();
}

void RQLayer::spriteTexture(bool visible, bool async)
{
    setVisible(visible);
    forEachRQChild([=](RQBase& child) { visible ? child.loadSpriteTexture(async) : child.unloadSpriteTexture(); });
}

void RQLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extension, bool async)
{
    forEachRQChild([&](RQBase& child) { child.loadSpriteTextureAddSuffix(suffix, extension, async); });
}

void RQLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async)
{
    forEachRQChild([&](RQBase& child) { child.loadSpriteTextureRemoveSuffix(suffix, async); });
}

Rect RQLayer::getSelfRectInWorld() const
{
    return transformRect(getNodeToWorldTransform(), getSelfRectInNode());
}

Rect RQLayer::getContentRectInWorld() const
{
    if (getChildren().empty())
        return getSelfRectInWorld();

    Vec2 low(kFarAway);
    Vec2 high(-kFarAway);
    initContentRectInWorldEdge(&low.x, &low.y, &high.x, &high.y);
    forEachRQChild([&](const RQBase& child) {
        const Rect box = child.getContentRectInWorld();
        low = glm::min(low, box.origin);
        high = glm::max(high, box.at(Anchor::kTopRight));
    });
    return low.x == kFarAway ? getSelfRectInWorld() : Rect::spanning(low, high);
}

Rect RQLayer::getContentRectInNode() const
{
    return transformRect(getWorldToNodeTransform(), getContentRectInWorld());
}

void RQLayer::initContentRectInWorldEdge(float*, float*, float*, float*) const {}

RQBase* RQLayer::clone(bool withCallbacks, bool withPlainChildren)
{
    RQLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, withCallbacks);
    cloneFamilyInto(*copy, withCallbacks, withPlainChildren);
    return copy;
}

} // namespace vellory
