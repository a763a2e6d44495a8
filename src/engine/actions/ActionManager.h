// Steps the actions of every node that is not paused. The nodes own their actions.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/WeakPtr.h"

#include <vector>

namespace vellory {

class ActionManager {
public:
    static ActionManager& getInstance();
    ActionManager();
    ~ActionManager();

    /// Actions started during an update take their first step in the next one.
    void update(float dt);

private:
    friend Node;
    struct Run;

    void enlist(Node& node);
    void collectRuns();

    std::vector<WeakPtr<Node>> m_nodes;
    std::vector<Run> m_runs; // kept between frames for its capacity
};

} // namespace vellory
