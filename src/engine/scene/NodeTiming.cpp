// A node's actions and timers.
#include "engine/actions/ActionManager.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vellory {

namespace {
// An ordinary key among the node's timers: a timer scheduled elsewhere on the node under the same
// text would count as the update timer, and unscheduleUpdate would end it.
constexpr const char* kUpdateKey = "Node::update";
}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // An action already in the list keeps its one entry, so running it again restarts it without
    // listing it twice.
    if (std::find(m_actions.begin(), m_actions.end(), action) == m_actions.end())
        m_actions.emplace_back(action);
    ActionManager::getInstance().enlist(*this);
    action->startWithTarget(this);
    return action;
}

Action* Node::runAction(Action* action, int tag)
{
    // Set before the start, so a lookup by tag made while the action starts already finds it.
    if (action)
        action->setTag(tag);
    return runAction(action);
}

Action* Node::getActionByTag(int tag) const
{
    const auto found = std::ranges::find(m_actions, tag, &Action::getTag);
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::stopAction(Action* action)
{
    // What the action captured may call back into this node as it dies, so it dies after the list has changed.
    const RefPtr<Action> hold = action;
    // Only an action that was in this node's list is stopped. Null, which stopActionByTag passes
    // when no tag matches, finds no entry, since runAction keeps nulls out.
    if (std::erase(m_actions, action) > 0)
        action->stop();
}

void Node::stopActionByTag(int tag)
{
    stopAction(getActionByTag(tag));
}

void Node::stopAllActionsByTag(int tag)
{
    // The search begins afresh each time, because stopping an action may change the list.
    while (Action* action = getActionByTag(tag))
        stopAction(action);
}

void Node::stopAllActions()
{
    // The list is emptied before the first stop, so whatever a stopping action does to it cannot
    // disturb this loop, and an action started meanwhile stays.
    for (const RefPtr<Action>& action : std::exchange(m_actions, {}))
        action->stop();
}

void Node::schedule(std::string key, Scheduler::Callback callback, Timing timing)
{
    Scheduler::getInstance().schedule(this, std::move(key), std::move(callback), timing);
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback)
{
    Scheduler::getInstance().scheduleOnce(this, std::move(key), delay, std::move(callback));
}

bool Node::isScheduled(std::string_view key)
{
    return Scheduler::getInstance().isScheduled(this, key);
}

void Node::unschedule(std::string_view key)
{
    Scheduler::getInstance().unschedule(this, key);
}

void Node::unscheduleAll()
{
    Scheduler::getInstance().unscheduleAll(this);
}

void Node::scheduleUpdate()
{
    // A second call leaves the present timer as it is.
    if (!isScheduled(kUpdateKey))
        schedule(kUpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    unschedule(kUpdateKey);
}

void Node::update(float) {}

} // namespace vellory
