// The framework's own steps for a sequence: a handful of instant ones, and a wait of random length.
#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/core/WeakPtr.h"
#include "engine/scene/Node.h"

namespace vellory {

/// Shows or hides another node than the one that runs the action, if that node still exists.
template <bool Visible>
class RQActionSetVisible : public InstantAction {
public:
    static RQActionSetVisible* create(Node* node) { return makeAutoreleased<RQActionSetVisible>(node); }
    explicit RQActionSetVisible(Node* node) : m_node(node) {}

    void update(float) override
    {
        if (m_node)
            m_node->setVisible(Visible);
    }

private:
    WeakPtr<Node> m_node;
};

using RQActionShow = RQActionSetVisible<true>;
using RQActionHide = RQActionSetVisible<false>;

class RQActionSetZOrder : public InstantAction {
public:
    static RQActionSetZOrder* create(int zOrder) { return makeAutoreleased<RQActionSetZOrder>(zOrder); }
    explicit RQActionSetZOrder(int zOrder) : m_zOrder(zOrder) {}

    void update(float) override { getTarget()->setLocalZOrder(m_zOrder); }

private:
    int m_zOrder;
};

/// Like the next one, it does nothing to a node that is not the framework's.
class RQActionSetEnabled : public InstantAction {
public:
    static RQActionSetEnabled* create(bool enabled, bool recursive = false);
    RQActionSetEnabled(bool enabled, bool recursive) : m_enabled(enabled), m_recursive(recursive) {}

    void update(float) override;

private:
    bool m_enabled;
    bool m_recursive;
};

class RQActionSetUserTag : public InstantAction {
public:
    static RQActionSetUserTag* create(float tag) { return makeAutoreleased<RQActionSetUserTag>(tag); }
    explicit RQActionSetUserTag(float tag) : m_userTag(tag) {}

    void update(float) override;

private:
    float m_userTag;
};

class RQActionStopEffect : public InstantAction {
public:
    static RQActionStopEffect* create(int audioId) { return makeAutoreleased<RQActionStopEffect>(audioId); }
    explicit RQActionStopEffect(int audioId) : m_audioId(audioId) {}

    void update(float) override;

private:
    int m_audioId;
};

/// Waits from `min` up to, but short of, `max` seconds: a new time whenever it starts.
class RQActionDelayTimeRandom : public DelayAction {
public:
    static RQActionDelayTimeRandom* create(float min, float max);
    RQActionDelayTimeRandom(float min, float max);

    float getNewDuration() const;
    void startWithTarget(Node* target) override;

private:
    float m_min;
    float m_max;
};

} // namespace vellory
