// Something that happens to a node over time. A finished action can be run again, on any node.
#pragma once

#include "engine/core/RefPtr.h"

namespace vellory {

class Node;

class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// Begins from the start. The target stays alive while the action steps.
    virtual void startWithTarget(Node* target) { m_target = target; }
    /// Advances by `dt` seconds and returns the part of them left over once the action is done.
    virtual float step(float dt) = 0;
    virtual bool isDone() const = 0;
    /// The node has let go of the action, perhaps in the middle of its step.
    virtual void stop() {}

    Node* getTarget() const { return m_target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

} // namespace vellory
