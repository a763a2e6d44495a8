// A node whose children follow its movement each at their own rate, which gives a backdrop depth.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace vellory {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create();

    /// On screen the child stands at `offset` plus `ratio` times this node's absolute position.
    void addLayer(Node* child, int zOrder, Vec2 ratio, Vec2 offset);

    /// Added to every parallax node's absolute position, so that a capture, which moves a node, shows what the screen
    /// does.
    static void setVisitOffset(Vec2 offset);

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Mat4& parentTransform) override;

private:
    struct Placement {
        WeakPtr<Node> child;
        Vec2 ratio;
        Vec2 offset;
    };

    void placeLayers();

    std::vector<Placement> m_placements;
};

} // namespace vellory
