// The keys of one property of one node. Before its first key the node is as that key says, and so after its last.
#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"
#include "engine/timeline/KeyFrame.h"

namespace vellory {

/// Both ends belong to the range.
struct FrameRange {
    int start = 0;
    int end = 0;

    bool contains(int frame) const { return start <= frame && frame <= end; }
};

class NodeTimeline {
public:
    using Frames = std::vector<std::unique_ptr<KeyFrame>>;

    explicit NodeTimeline(int actionTag) : m_actionTag(actionTag) {}
    /// The same keys, bound to no node.
    NodeTimeline clone() const;

    /// Says which node the timeline is meant for.
    int getActionTag() const { return m_actionTag; }
    Node* getNode() const { return m_node; }
    void bind(Node* node);

    /// In order of their index.
    const Frames& getFrames() const { return m_frames; }
    void addFrame(std::unique_ptr<KeyFrame> frame);
    void removeFramesOutside(FrameRange range);
    /// Whether all its keys come before the range, or all after it.
    bool liesOutside(FrameRange range) const;

    /// Shows a frame without passing the keys on the way there.
    void jumpTo(int frame, ActionTimeline& animation);
    /// Moves on to a later frame through every key on the way, so that a slow frame misses no cue.
    void advanceTo(double frame, ActionTimeline& animation);

private:
    void enter(const KeyFrame& key, int currentFrame, ActionTimeline& animation);

    int m_actionTag;
    WeakPtr<Node> m_node;
    Frames m_frames;
    std::size_t m_passed = 0;
    const KeyFrame* m_held = nullptr; // the key whose very state the node was last given
};

} // namespace vellory
