// Runs another action faster or slower, at a rate that may change on the way.
#pragma once

#include "engine/actions/Action.h"

namespace vellory {

class SpeedAction : public Action {
public:
    SpeedAction(Action* inner, float rate) : m_inner(inner) { setRate(rate); }

    /// 1 is the action's own pace and 0 holds it still.
    void setRate(float rate) { m_rate = rate > 0 ? rate : 0; }

    void startWithTarget(Node* target) override;
    void stop() override { m_inner->stop(); }
    float step(float dt) override;
    bool isDone() const override { return m_inner->isDone(); }

private:
    RefPtr<Action> m_inner;
    float m_rate = 1;
};

} // namespace vellory
