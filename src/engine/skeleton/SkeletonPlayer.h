// Plays animations on a skeleton's tracks. Time passing only counts and sends notices; the pose waits until asked for.
#pragma once

#include "engine/skeleton/Skeleton.h"

#include <functional>

namespace vellory {

struct ClipRun;

struct ClipNotice {
    /// Complete comes at the end of every lap; End when the run leaves its track, finished or not.
    enum class Kind { Start, Event, Complete, End };

    Kind kind = Kind::Start;
    RefPtr<ClipRun> run;
    /// Set for an event.
    const SkeletonEvent* event = nullptr;
};

/// One playing of an animation on a track. One that does not loop leaves the track at its end, and its last pose stays.
struct ClipRun : Ref {
    const SkeletonClip* animation = nullptr;
    int track = 0;
    bool loop = false;
    /// Seconds since its start, over all laps.
    double time = 0;
    float timeScale = 1;
    /// Hears of this run alone.
    std::function<void(const ClipNotice&)> listener;
};

class SkeletonPlayer {
public:
    static constexpr int kMostTracks = 64;

    /// The listener may call the player back.
    SkeletonPlayer(const SkeletonData& data, std::function<void(const ClipNotice&)> listener);

    const SkeletonData& getData() const { return m_skeleton.getData(); }
    /// The skeleton, posed for the present moment. Higher tracks are laid over lower ones.
    Skeleton& getSkeleton();
    /// Has the running animations laid over the pose again.
    void invalidatePose() { m_poseValid = false; }

    /// Takes the place of what plays and waits on the track. Null, and no change, for an unknown animation.
    ClipRun* play(int track, std::string_view animation, bool loop);
    /// Waits for its turn, and starts `delay` seconds from now; with no delay, when the one before completes a lap.
    ClipRun* enqueue(int track, std::string_view animation, bool loop, float delay);
    void stop(int track);
    void stopAll();
    ClipRun* getCurrent(int track) const;

    /// When `to` takes over from `from`, the pose blends into it over that many seconds.
    void setMix(std::string_view from, std::string_view to, float seconds);

    /// A negative step plays backwards, without notices, and holds at the start of what does not loop.
    void advance(float seconds);

private:
    struct Waiting {
        RefPtr<ClipRun> run;
        /// Seconds left; none waits for the end of a lap.
        std::optional<double> delay;
    };
    struct Track {
        RefPtr<ClipRun> current;
        std::vector<Waiting> queue;
        Skeleton::Pose mixedFrom;
        float mixSeconds = 0;
        double mixElapsed = 0;
    };

    RefPtr<ClipRun> makeRun(int track, std::string_view animation, bool loop);
    void advance(Track& track, double seconds);
    void advanceCurrent(Track& track, double seconds);
    void noteEvents(ClipRun& run, double from, double to);
    void start(Track& track, const RefPtr<ClipRun>& run, const SkeletonClip* previous);
    void endCurrent(Track& track);
    void deliverNotices();

    Skeleton m_skeleton;
    bool m_poseValid = true;
    std::vector<Track> m_tracks;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> m_mixes;
    std::function<void(const ClipNotice&)> m_listener;
    std::vector<ClipNotice> m_notices;
    std::size_t m_delivered = 0;
};

} // namespace vellory
