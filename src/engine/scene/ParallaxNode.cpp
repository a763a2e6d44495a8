/*
 * Places each layer by this node's absolute position, the sum of its own and its ancestors'
 * positions and the shared visit offset. Layers are placed when one is added, when the node moves
 * and again at each visit, which catches moves of an ancestor.
 */
#include "engine/scene/ParallaxNode.h"

namespace vellory {

namespace {
Vec2 s_visitOffset;
}

ParallaxNode* ParallaxNode::create()
{
    return makeInitialised<ParallaxNode>();
}

void ParallaxNode::setVisitOffset(Vec2 offset)
{
    s_visitOffset = offset;
}

void ParallaxNode::addLayer(Node* child, int zOrder, Vec2 ratio, Vec2 offset)
{
    // Adding a child again replaces its ratio and offset; entries of dead children go too.
    std::erase_if(m_placements, [&](const Placement& old) { return !old.child || old.child == child; });
    addChild(child, zOrder);
    m_placements.push_back({child, ratio, offset});
    placeLayers();
}

void ParallaxNode::setPosition(Vec2 position)
{
    Node::setPosition(position);
    placeLayers();
}

void ParallaxNode::visit(Renderer& renderer, const Mat4& parentTransform)
{
    placeLayers();
    Node::visit(renderer, parentTransform);
}

void ParallaxNode::placeLayers()
{
    Vec2 absolute = s_visitOffset;
    for (const Node* node = this; node; node = node->getParent())
        absolute += node->getPosition();
    // Subtracting `absolute` cancels what the parents add: with offset 10, ratio 0.5 and absolute
    // 100, the child is set to -40 and shows at 60.
    for (const Placement& placement : m_placements)
        if (placement.child && placement.child->getParent() == this)
            placement.child->setPosition(placement.offset + absolute * placement.ratio - absolute);
}

} // namespace vellory
