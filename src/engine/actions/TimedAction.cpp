#include "engine/actions/TimedAction.h"

#include <algorithm>

namespace vellory {
namespace {

// Frame times that add up to a duration but for rounding must not cost one more frame.
constexpr double kRoundingSeconds = 1e-5;

} // namespace

void TimedAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

float TimedAction::step(float dt)
{
    m_elapsed += dt;
    m_done = m_elapsed + kRoundingSeconds >= m_duration;
    const auto leftOver = static_cast<float>(std::max(m_elapsed - m_duration, 0.0));
    update(m_done ? 1 : static_cast<float>(m_elapsed / m_duration));
    return leftOver;
}

} // namespace vellory
