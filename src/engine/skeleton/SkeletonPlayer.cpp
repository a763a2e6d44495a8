/*
 * Plays animations on numbered tracks, each with a current run, a queue of waiting runs and a mix
 * from the pose before. Moving time only marks the pose as stale; getSkeleton applies the tracks,
 * in order, when a pose is next wanted. Notices are gathered while tracks change and delivered at
 * the end of play, stop and advance, because a listener may call back into the player.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vellory {
namespace {

using Kind = ClipNotice::Kind;

// Stands for an end that is not reached, and for an open upper bound in noteEvents.
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Steps that add up to a duration must reach it, whatever their rounding.
constexpr double kTolerance = 1e-6;

bool goesRound(const ClipRun& run)
{
    // A looping animation without length counts as a single lap, which keeps lapStart from
    // dividing by zero.
    return run.loop && run.animation->duration > 0;
}

double lapStart(const ClipRun& run)
{
    const double duration = run.animation->duration;
    // With a duration of 2, a time of 5 lies in the lap that starts at 4. A time of 1.9999999
    // already counts as the next lap.
    return goesRound(run) ? std::floor((run.time + kTolerance) / duration) * duration : 0;
}

double timeInLap(const ClipRun& run)
{
    // The tolerance can put the lap's start just after the time, so the difference is held at 0. A
    // run that does not loop stays at its last moment.
    return std::clamp<double>(run.time - lapStart(run), 0, run.animation->duration);
}

double secondsToLapEnd(const ClipRun* run)
{
    if (!run)
        return 0;
    // At 1.5 of 2 seconds and a time scale of 0.5, one second is left. A run that is paused or
    // goes backwards never gets there.
    return run->timeScale > 0 ? (run->animation->duration - timeInLap(*run)) / run->timeScale : kNever;
}

} // namespace

SkeletonPlayer::SkeletonPlayer(const SkeletonData& data, std::function<void(const ClipNotice&)> listener)
    : m_skeleton(data), m_listener(std::move(listener))
{
}

Skeleton& SkeletonPlayer::getSkeleton()
{
    if (std::exchange(m_poseValid, true))
        return m_skeleton;
    // Nothing is reset first, so what the animations do not touch stays as it was.
    for (const Track& track : m_tracks) {
        if (!track.current)
            continue;
        const auto time = static_cast<float>(timeInLap(*track.current));
        if (track.mixElapsed < track.mixSeconds)
            m_skeleton.apply(*track.current->animation, time, track.mixedFrom,
                             static_cast<float>(track.mixElapsed / track.mixSeconds));
        else
            m_skeleton.apply(*track.current->animation, time);
    }
    return m_skeleton;
}

ClipRun* SkeletonPlayer::play(int track, std::string_view animation, bool loop)
{
    const RefPtr<ClipRun> run = makeRun(track, animation, loop);
    if (!run)
        return nullptr;
    m_tracks[track].queue.clear();
    // The outgoing clip is read before start ends it, as it selects the mix.
    start(m_tracks[track], run, getCurrent(track) ? getCurrent(track)->animation : nullptr);
    deliverNotices();
    return autorelease(run); // a listener may have ended it already
}

ClipRun* SkeletonPlayer::enqueue(int track, std::string_view animation, bool loop, float delay)
{
    const RefPtr<ClipRun> run = makeRun(track, animation, loop);
    if (!run)
        return nullptr;
    // A positive delay counts from now, wherever the run stands in the queue; otherwise the run
    // waits for the end of a lap. An idle track with an empty queue plays it at once.
    Track& target = m_tracks[track];
    if (delay > 0)
        target.queue.push_back({run, delay});
    else if (target.current || !target.queue.empty())
        target.queue.push_back({run, std::nullopt});
    else
        return play(track, animation, loop);
    return run;
}

void SkeletonPlayer::stop(int track)
{
    if (track < 0 || track >= std::ssize(m_tracks))
        return;
    m_tracks[track].queue.clear();
    endCurrent(m_tracks[track]);
    deliverNotices();
}

void SkeletonPlayer::stopAll()
{
    // Each stop delivers notices, and a listener may add tracks, so the size is read anew each
    // time.
    for (int track = 0; track < std::ssize(m_tracks); ++track)
        stop(track);
}

ClipRun* SkeletonPlayer::getCurrent(int track) const
{
    return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[track].current.get() : nullptr;
}

void SkeletonPlayer::setMix(std::string_view from, std::string_view to, float seconds)
{
    const SkeletonClip* first = getData().findAnimation(from);
    const SkeletonClip* second = getData().findAnimation(to);
    // The pair has a direction: a mix from one clip to another says nothing about the way back.
    // Unknown names are ignored.
    if (first && second)
        m_mixes[{first, second}] = seconds;
}

void SkeletonPlayer::advance(float seconds)
{
    for (Track& track : m_tracks)
        advance(track, seconds);
    // Must stay outside the loop: a listener that plays on a new track resizes `m_tracks`, which
    // would break the loop's references.
    deliverNotices();
}

RefPtr<ClipRun> SkeletonPlayer::makeRun(int track, std::string_view animation, bool loop)
{
    const SkeletonClip* clip = getData().findAnimation(animation);
    if (!clip || track < 0 || track >= kMostTracks)
        return nullptr;
    m_tracks.resize(std::max<std::size_t>(m_tracks.size(), track + 1));
    RefPtr<ClipRun> run = makeRef<ClipRun>();
    run->animation = clip;
    run->track = track;
    run->loop = loop;
    return run;
}

// The step is cut wherever a waiting run is due, so that what is left of it flows into that run.
void SkeletonPlayer::advance(Track& track, double seconds)
{
    while (seconds > 0 && !track.queue.empty()) {
        // With 0.3 seconds left in the current run, an advance of 0.5 spends 0.3 there, starts the
        // waiting run and gives it the other 0.2.
        const double due = std::max(0.0, track.queue.front().delay.value_or(secondsToLapEnd(track.current)));
        const double step = std::min(due, seconds);
        // Remembered now, because a run that finishes during the step leaves the track empty.
        const SkeletonClip* previous = track.current ? track.current->animation : nullptr;
        advanceCurrent(track, step);
        for (Waiting& waiting : track.queue)
            if (waiting.delay)
                *waiting.delay -= step;
        // The whole step has been spent already, so going on to the last line would count it
        // twice.
        if (due > seconds + kTolerance)
            return;
        seconds -= step;
        // Started before it is erased, since start takes the run by reference from the queue.
        start(track, track.queue.front().run, previous);
        track.queue.erase(track.queue.begin());
    }
    advanceCurrent(track, seconds);
}

void SkeletonPlayer::advanceCurrent(Track& track, double seconds)
{
    if (!track.current)
        return;
    m_poseValid = false;
    // A mix runs in the track's seconds, whatever the run's time scale or direction.
    track.mixElapsed += std::abs(seconds);

    ClipRun& run = *track.current;
    const double step = seconds * run.timeScale;
    const double from = timeInLap(run);
    const double firstLap = lapStart(run);
    run.time = run.loop ? run.time + step : std::max(0.0, run.time + step);
    // Standing still or going backwards raises no notices.
    if (step <= 0)
        return;

    const bool finished = !run.loop && run.time + kTolerance >= run.animation->duration;
    if (!finished && lapStart(run) == firstLap)
        return noteEvents(run, from, timeInLap(run));

    // However many laps a long step covers, the listeners hear of one.
    noteEvents(run, from, kNever);
    // With a duration of 2, a step of 5 from 1.5 tells the events from 1.5 on, one Complete, then
    // those before 0.5.
    m_notices.push_back({Kind::Complete, &run});
    if (finished) {
        run.time = std::max<double>(run.time, run.animation->duration);
        // Ends the mix, so that the pose endCurrent leaves behind is the animation's last one in
        // full.
        track.mixSeconds = 0;
        endCurrent(track);
    } else {
        noteEvents(run, 0, timeInLap(run));
    }
}

void SkeletonPlayer::noteEvents(ClipRun& run, double from, double to)
{
    // A key exactly at `to` is left for the step that begins there, so it is not told twice.
    for (const ClipTimeline& timeline : run.animation->timelines)
        if (timeline.property == ClipTimeline::Property::Event)
            for (const ClipTimeline::Key& key : timeline.keys)
                if (key.time >= from && key.time < to)
                    m_notices.push_back({Kind::Event, &run, &key.event});
}

void SkeletonPlayer::start(Track& track, const RefPtr<ClipRun>& run, const SkeletonClip* previous)
{
    endCurrent(track);
    const auto mix = m_mixes.find({previous, run->animation});
    track.mixSeconds = mix == m_mixes.end() ? 0 : mix->second;
    track.mixElapsed = 0;
    // Copied before the new run is set, or that run would already be part of the pose it mixes
    // from.
    if (track.mixSeconds > 0)
        track.mixedFrom = getSkeleton().getPose();
    track.current = run;
    m_poseValid = false;
    m_notices.push_back({Kind::Start, run});
}

void SkeletonPlayer::endCurrent(Track& track)
{
    if (!track.current)
        return;
    getSkeleton(); // the pose that it leaves behind must not depend on whether a frame was drawn
    m_notices.push_back({Kind::End, std::exchange(track.current, nullptr)});
}

// A listener that starts an animation comes back here; the shared count keeps the notices in order.
void SkeletonPlayer::deliverNotices()
{
    while (m_delivered < m_notices.size()) {
        // A copy, because the listener may add to the list or clear it. The count moves on first,
        // so a nested call continues with the next notice, empties the list and lets this loop
        // end.
        const ClipNotice notice = m_notices[m_delivered++];
        m_listener(notice);
    }
    m_notices.clear();
    m_delivered = 0;
}

} // namespace vellory
