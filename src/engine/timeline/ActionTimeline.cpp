#include "engine/timeline/ActionTimeline.h"

#include <algorithm>
#include <cmath>

namespace vellory {
namespace {

// Steps of 1/60 s are not exact, and a key must not come a frame late for that.
double snappedToWholeFrame(double frame)
{
    constexpr double kRounding = 1e-4;
    const double whole = std::round(frame);
    return std::abs(frame - whole) < kRounding ? whole : frame;
}

} // namespace

void ActionTimeline::setDuration(int frames)
{
    m_duration = frames;
    m_range = getWholeRange();
}

std::optional<FrameRange> ActionTimeline::findRange(std::string_view name) const
{
    const auto found = m_ranges.find(name);
    return found == m_ranges.end() ? std::nullopt : std::optional(found->second);
}

void ActionTimeline::play(FrameRange range, bool loop)
{
    m_range = {range.start, std::max(range.start, range.end)};
    m_loops = loop;
    m_playing = true;
    jumpTo(range.start);
    deliverEvents();
}

void ActionTimeline::play(std::string_view name, bool loop)
{
    if (const std::optional<FrameRange> range = findRange(name))
        play(*range, loop);
}

void ActionTimeline::gotoFrameAndPause(int frame)
{
    m_playing = false;
    jumpTo(frame);
    deliverEvents();
}

void ActionTimeline::raiseEvent(Node& node, const std::string& event)
{
    if (m_onEvent)
        m_events.emplace_back(&node, event);
}

float ActionTimeline::step(float dt)
{
    if (!m_playing)
        return 0;

    const double frame = snappedToWholeFrame(m_frame + static_cast<double>(dt) * kFramesPerSecond * m_timeSpeed);
    const double length = static_cast<double>(m_range.end) - m_range.start;
    advanceTo(std::min<double>(frame, m_range.end));
    if (!m_loops) {
        m_playing = frame < m_range.end;
    } else if (frame > m_range.end && length > 0) {
        jumpTo(m_range.start);
        advanceTo(m_range.start + std::fmod(frame - m_range.end, length));
    }
    deliverEvents();
    return 0;
}

void ActionTimeline::copyContentOf(const ActionTimeline& other)
{
    setDuration(other.m_duration);
    m_timeSpeed = other.m_timeSpeed;
    m_ranges = other.m_ranges;
    for (const NodeTimeline& timeline : other.m_timelines)
        addTimeline(timeline.clone());
}

void ActionTimeline::jumpTo(int frame)
{
    m_frame = frame;
    for (NodeTimeline& timeline : m_timelines)
        timeline.jumpTo(frame, *this);
}

void ActionTimeline::advanceTo(double frame)
{
    m_frame = frame;
    for (NodeTimeline& timeline : m_timelines)
        timeline.advanceTo(frame, *this);
}

void ActionTimeline::deliverEvents()
{
    if (m_events.empty())
        return;
    const RefPtr<Action> hold = this;
    const EventCallback onEvent = m_onEvent;
    for (const auto& [node, event] : std::exchange(m_events, {}))
        onEvent(node, event);
}

} // namespace vellory
