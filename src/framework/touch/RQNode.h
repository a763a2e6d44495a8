// Joins an engine node class with the touch base. Every framework node class derives from one of these.
#pragma once

#include "framework/touch/RQBase.h"

namespace vellory {

template <std::derived_from<Node> EngineNode>
class RQNode : public EngineNode, public RQBase {
public:
    template <class... Args>
    explicit RQNode(Args&&... args) : EngineNode(std::forward<Args>(args)...), RQBase(static_cast<Node&>(*this))
    {
    }

    void onEnter() override
    {
        doOnEnter();
        EngineNode::onEnter();
    }

    void onExit() override
    {
        doOnExit();
        EngineNode::onExit();
    }

    /// The protected node holds a widget's own furniture, such as a title or a backdrop. It is drawn under the
    /// children without being one of them, and is made on first use.
    Node* getProtectedNode() { return &this->requireInnerNode(); }
    bool hasProtectedNode() const { return this->getInnerNode() != nullptr; }

    Rect getContentRectInNode() const override { return {{0, 0}, this->getContentSize()}; }
    Rect getContentRectInWorld() const override
    {
        return transformRect(this->getNodeToWorldTransform(), getContentRectInNode());
    }
    Size getContentScaleSize() const override { return this->getContentSize() * this->getScale(); }

protected:
    /// Gives a clone copies of this node's furniture and children.
    void cloneFamilyInto(RQNode& copy, bool withCallbacks, bool withPlainChildren) const
    {
        if (hasProtectedNode())
            cloneSubNodes(this->getInnerNode(), copy.getProtectedNode(), withCallbacks, withPlainChildren);
        cloneSubNodes(this, &copy, withCallbacks, withPlainChildren);
    }
};

} // namespace vellory
