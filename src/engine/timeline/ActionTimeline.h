// A key-frame animation of many nodes over one axis of frames, with names for ranges of it, played as an action.
#pragma once

#include "engine/actions/Action.h"
#include "engine/timeline/NodeTimeline.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vellory {

class ActionTimeline : public Action {
public:
    using EventCallback = std::function<void(Node*, const std::string& event)>;

    static constexpr float kFramesPerSecond = 60;

    /// In frames.
    int getDuration() const { return m_duration; }
    void setDuration(int frames);
    float getTimeSpeed() const { return m_timeSpeed; }
    void setTimeSpeed(float speed) { m_timeSpeed = speed > 0 ? speed : 0; }

    void addTimeline(NodeTimeline timeline) { m_timelines.push_back(std::move(timeline)); }
    std::vector<NodeTimeline>& getTimelines() { return m_timelines; }

    /// The first range of a name stays.
    void addRange(std::string name, FrameRange range) { m_ranges.emplace(std::move(name), range); }
    std::optional<FrameRange> findRange(std::string_view name) const;
    FrameRange getWholeRange() const { return {0, m_duration}; }

    /// Shows the range's first frame at once.
    void play(FrameRange range, bool loop);
    /// An unknown name does nothing.
    void play(std::string_view name, bool loop);
    void gotoFrameAndPause(int frame);
    bool isPlaying() const { return m_playing; }

    /// Events arrive once the whole frame is shown, so the callback may stop or replay the animation.
    void setEventCallback(EventCallback callback) { m_onEvent = std::move(callback); }
    void raiseEvent(Node& node, const std::string& event);

    float step(float dt) override;
    /// True once it has been played to its end. A loop never ends, nor does an animation that has not started.
    bool isDone() const override { return !m_playing && m_frame >= m_range.end; }

protected:
    /// Takes the other's duration, speed, keys and ranges.
    void copyContentOf(const ActionTimeline& other);

private:
    void jumpTo(int frame);
    void advanceTo(double frame);
    void deliverEvents();

    std::vector<NodeTimeline> m_timelines;
    std::map<std::string, FrameRange, std::less<>> m_ranges;
    int m_duration = 0;
    float m_timeSpeed = 1;

    FrameRange m_range;
    double m_frame = 0;
    bool m_playing = false;
    bool m_loops = false;

    EventCallback m_onEvent;
    std::vector<std::pair<RefPtr<Node>, std::string>> m_events;
};

} // namespace vellory
