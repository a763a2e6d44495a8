// The animation of a second-generation scene document, which finds the document's nodes by their action tags.
#pragma once

#include "engine/timeline/ActionTimeline.h"

namespace vellory {

class Json;

class RQActionTimeline : public ActionTimeline {
public:
    /// The action tag of every animation that a document plays.
    static constexpr int kActionTag = 32019;

    static RQActionTimeline* create() { return makeAutoreleased<RQActionTimeline>(); }
    /// From a document's content; null when it has no animation of at least one frame.
    static RQActionTimeline* createActionTimeline(const Json& content);
    /// The same keys and ranges, without the tag and the animation target.
    RQActionTimeline* clone() const;

    /// Every timeline will bind to this node, whatever its action tag.
    void setAnimationTarget(Node* node) { m_animationTarget = node; }
    /// Binds the timelines to the descendants of `target`, without entering nested documents.
    void startWithTarget(Node* target) override;
    /// Binds to the node's descendants and shows frame 0, paused.
    void gotoFrame(Node* root);
    /// Stops every action of the descendants that have timelines.
    void stopAllNodeAction(Node* root);

    /// Drops the timelines that lie wholly outside the named range and, with `cutFrames`, every key outside it.
    void removeOtherAnimationTimeline(std::string_view name, bool cutFrames);
    /// In seconds. An empty name is the whole animation; an unknown one gives 0.
    float getAnimationDuration(std::string_view name) const;

    // Editing the position keys

    void setPositionFrameRelative(const Node* node) { setPositionFrameOffset(node->getPosition()); }
    void setPositionFrameOffset(Vec2 offset);
    void setPositionFrameOffset(std::string_view nodeName, Vec2 offset);
    /// Each node's path starts from where the node stands now.
    void setFirstKeyframePosition();
    void setLastKeyframePosition(Vec2 position);
    void setKeyframePosition(int index, Vec2 position);

private:
    template <class Visitor>
    void forEachAnimatedNode(Node& parent, Visitor visitor);

    WeakPtr<Node> m_animationTarget;
};

} // namespace vellory
