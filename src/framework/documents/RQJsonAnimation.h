// One named animation of a first-generation scene document: an action for each node that it moves.
#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"

namespace vellory {

class Json;

class RQJsonAnimation {
public:
    /// `unitSeconds` is the length of one frame.
    RQJsonAnimation(bool loops, float unitSeconds) : m_unitSeconds(unitSeconds), m_loops(loops) {}

    /// Turns the frames of an item of "actionnodelist" into the node's action. An item without frames is left out.
    void readJsonNodeAnimation(const Json& item, Node& node);

    /// Each node first stops all its actions, or only those that have the tag of the one that it is about to run.
    void playAnimation(bool stopAll) const;
    void stopAnimation() const;
    bool isAnimationPlaying() const;

    bool isLoop() const { return m_loops; }
    /// In seconds, until the last node comes to rest.
    float getDuration() const { return m_duration; }

private:
    struct Part {
        WeakPtr<Node> node;
        RefPtr<Action> action;
    };

    std::vector<Part> m_parts;
    float m_unitSeconds;
    float m_duration = 0;
    bool m_loops;
};

} // namespace vellory
