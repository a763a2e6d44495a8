// The parts of cloning that all node classes share.
#include "engine/scene/LayerGradient.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/touch/RQBase.h"

namespace vellory {

namespace {
void copyPose(const Node& source, Node& target)
{
    target.setScaleXY(source.getScaleXY());
    target.setRotationSkew(source.getRotationSkew());
    target.setAnchorPoint(source.getAnchorPoint());
    target.setPosition(source.getPosition());
    target.setVisible(source.isVisible());
}

template <class Kind>
Kind* copyPicture(const Kind& source)
{
    Kind* copy = Kind::create();
    if (source.getTexture())
        copy->initWithTexture(source.getTexture(), source.getTextureRect(), source.isTextureRectRotated());
    copy->setBlendFunc(source.getBlendFunc());
    return copy;
}

Node* copyNineSlice(const NineSliceSprite& source)
{
    NineSliceSprite* copy = copyPicture(source);
    copy->setCapInsets(source.getCapInsets());
    copy->setScale9Enabled(source.isScale9Enabled());
    copy->setContentSize(source.getContentSize());
    return copy;
}

Node* copyGradient(const LayerGradient& source)
{
    Node* copy = LayerGradient::create(source.getStartColor(), source.getEndColor(), source.getVector());
    copy->setContentSize(source.getContentSize());
    return copy;
}

// Null for a kind that is not copied.
Node* copyPlainNode(const Node* source)
{
    if (const auto* nineSlice = dynamic_cast<const NineSliceSprite*>(source))
        return copyNineSlice(*nineSlice);
    if (const auto* sprite = dynamic_cast<const Sprite*>(source))
        return copyPicture(*sprite);
    if (const auto* gradient = dynamic_cast<const LayerGradient*>(source))
        return copyGradient(*gradient);
    if (dynamic_cast<const LayerColor*>(source))
        return LayerColor::create(withAlpha(source->getColor(), source->getOpacity()), source->getContentSize());
    return nullptr;
}

Node* copyChild(Node& child, bool withCallbacks, bool withPlainChildren)
{
    if (RQBase* base = RQBase::convertToRQBase(&child)) {
        const RQBase* clone = base->clone(withCallbacks, withPlainChildren);
        return clone ? clone->nodeInstance() : nullptr;
    }
    Node* copy = withPlainChildren ? copyPlainNode(&child) : nullptr;
    if (copy)
        copyPose(child, *copy);
    return copy;
}
} // namespace

void RQBase::copyProperties(const RQBase* source, RQBase* target, bool withCallbacks)
{
    if (withCallbacks)
        target->copyResponses(*source);
    if (!source->m_userString.empty())
        target->m_userString = source->m_userString;
    if (source->m_touchArea)
        target->m_touchArea = source->m_touchArea;
    copyPose(source->m_node, target->m_node);
    target->m_node.setName(source->m_node.getName());

    target->m_normalFile = source->m_normalFile;
    target->setSelectedSpriteSuffix(source->m_selectedSwap.suffix, source->m_selectedSwap.extension);
    target->setIsSelected(source->m_selected);
    // Only now, so that the callback does not hear of the copying.
    if (withCallbacks)
        target->m_on.selected = source->m_on.selected;

    target->m_enabled = source->m_enabled;
    target->m_invisibleTouchAble = source->m_invisibleTouchAble;
    target->m_dragRules.relative = source->m_dragRules.relative;
    target->m_userTag = source->m_userTag;
}

void RQBase::copyResponses(const RQBase& source)
{
    setOnTouchAble(source.m_on.touchAble);
    setOnClick(source.m_on.click);
    setOnDoubleClick(source.m_on.doubleClick);
    setOnWillMoveTo(source.m_on.willMoveTo);
    setOnMoving(source.m_on.moving);
    setOnMoveEnded(source.m_on.moveEnded);
    setOnTouchEnded(source.m_on.touchEnded);

    m_clickAble = source.m_clickAble;
    m_moveAble = source.m_moveAble;
    m_dragRules.horizontal = source.m_dragRules.horizontal;
    m_dragRules.vertical = source.m_dragRules.vertical;
    m_pinchRules = source.m_pinchRules;
    m_touchPriority = source.m_touchPriority;
    m_swallows = source.m_swallows;
    m_effect = source.m_effect;
}

void RQBase::cloneSubNodes(const Node* source, Node* target, bool withCallbacks, bool withPlainChildren)
{
    for (Node* child : Node::Children(source->getChildren()))
        target->addChild(copyChild(*child, withCallbacks, withPlainChildren), child->getLocalZOrder(), child->getTag());
}

RQBase* RQBase::cloneToNode(Node* parent, int zOrder, bool withCallbacks, bool withPlainChildren)
{
    RQBase* copy = clone(withCallbacks, withPlainChildren);
    if (!copy)
        return nullptr;
    Node& node = copy->m_node;
    node.setPosition(getPositionInNode(parent));
    node.setRotation(getRotationInNode(parent));
    node.setScaleXY(getScaleInNode(parent));
    parent->addChild(&node, zOrder == kSameZOrder ? m_node.getLocalZOrder() : zOrder);
    return copy;
}

} // namespace vellory
