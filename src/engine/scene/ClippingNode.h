// A node whose children show only through the shape of a stencil node, or only around it.
#pragma once

#include "engine/scene/Node.h"

namespace vellory {

/// The stencil is no child, but stands in this node's space and runs its actions while this node is on stage.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil);

    /// Inverted, the stencil cuts a hole.
    void setInverted(bool inverted) { m_inverted = inverted; }
    /// Stencil pixels count where their alpha is above this. At 1, the default, whole rectangles count.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

    void visit(Renderer& renderer, const Mat4& parentTransform) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace vellory
