/*
 * Brackets the drawing of the subtree with a stencil push and pop, and passes enter, exit and
 * cleanup on to the stencil, which Node does not know as a child.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace vellory {

ClippingNode* ClippingNode::create(Node* stencil)
{
    if (!stencil)
        return nullptr;
    auto* node = makeInitialised<ClippingNode>();
    node->m_stencil = stencil;
    return node;
}

void ClippingNode::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!isVisible())
        return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    const auto drawStencil = [&] { m_stencil->visit(renderer, transform); };
    // The renderer gets a reference to the lambda, which lives until after popStencil.
    renderer.pushStencil(std::cref(drawStencil), m_inverted, m_alphaThreshold);
    // Takes the parent's transform, because Node::visit applies this node's own again.
    Node::visit(renderer, parentTransform);
    renderer.popStencil();
}

void ClippingNode::onEnter()
{
    Node::onEnter();
    m_stencil->onEnter();
}

void ClippingNode::onExit()
{
    m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup()
{
    Node::cleanup();
    m_stencil->cleanup();
}

} // namespace vellory
