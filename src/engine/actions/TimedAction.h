// An action of a known length that shows its state for any progress, which is what an ease needs.
#pragma once

#include "engine/actions/Action.h"

namespace vellory {

class TimedAction : public Action {
public:
    explicit TimedAction(float seconds) { setDuration(seconds); }

    void startWithTarget(Node* target) override;
    float step(float dt) override;
    bool isDone() const override { return m_done; }

    /// Shows the state at `progress`: 0 at the start and exactly 1 at the end. An ease may overshoot both.
    virtual void update(float progress) = 0;

    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds > 0 ? seconds : 0; }

private:
    float m_duration = 0;
    double m_elapsed = 0;
    bool m_done = false;
};

/// Takes no time: `update` runs once.
class InstantAction : public TimedAction {
public:
    InstantAction() : TimedAction(0) {}
};

class DelayAction : public TimedAction {
public:
    using TimedAction::TimedAction;
    void update(float) override {}
};

} // namespace vellory
