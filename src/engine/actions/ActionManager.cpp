/*
 * Steps the running actions once per update from a list of the nodes that have some, working on a
 * snapshot so that a step may start or stop actions meanwhile.
 */
#include "engine/actions/ActionManager.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vellory {

struct ActionManager::Run {
    // Strong references, so that a node or an action let go of during the update lives until the
    // runs are cleared.
    RefPtr<Node> node;
    RefPtr<Action> action;

    // An earlier step of the same frame may have paused the node or stopped the action.
    bool isDue() const
    {
        return !node->isPaused() && std::count(node->m_actions.begin(), node->m_actions.end(), action.get()) > 0;
    }
};

ActionManager& ActionManager::getInstance()
{
    return immortal<ActionManager>();
}

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

void ActionManager::update(float dt)
{
    collectRuns();
    for (const Run& run : m_runs) {
        if (!run.isDue())
            continue;
        run.action->step(dt);
        if (run.action->isDone())
            run.node->stopAction(run.action);
    }
    m_runs.clear();
}

void ActionManager::enlist(Node& node)
{
    if (!std::exchange(node.m_enlisted, true))
        m_nodes.emplace_back(&node);
}

void ActionManager::collectRuns()
{
    // A node without actions leaves the list and has its flag cleared, so that enlist() can add it
    // again; dead nodes just drop out.
    std::erase_if(m_nodes, [](Node* node) {
        if (node)
            node->m_enlisted = !node->m_actions.empty();
        return !node || !node->m_enlisted;
    });
    for (Node* node : m_nodes)
        for (const RefPtr<Action>& action : node->m_actions)
            m_runs.push_back({node, action});
}

} // namespace vellory
