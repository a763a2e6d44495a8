/*
 * Creates skeleton nodes on shared or separately loaded data, plays their animations and copies
 * them. The factories all end in createWithData, which makes the node, and then note on it where
 * its data came from; clone reads those notes to choose how to make the copy. Playing goes through
 * the player's tracks, while the node's time scale sets speed and direction for all of them. Each
 * update advances the animation first, then moves the bound nodes and steps the slot fades.
 */
#include "framework/skeleton/RQSkeletonAnimation.h"

#include "framework/skeleton/RQSkeletonDataCache.h"

#include <cmath>

namespace vellory {

RQSkeletonAnimation::RQSkeletonAnimation(const SkeletonData& data) : RQNode(data)
{
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

RQSkeletonAnimation* RQSkeletonAnimation::createWithFile(const std::string& baseName, float scale)
{
    return createWithFile(baseName + ".json", baseName + ".atlas", scale);
}

RQSkeletonAnimation* RQSkeletonAnimation::createWithFile(const std::string& jsonPath, const std::string& atlasPath,
                                                         float)
{
    return createWithData(RQSkeletonDataCache::getInstance().addSkeletonData(jsonPath, atlasPath));
}

RQSkeletonAnimation* RQSkeletonAnimation::createWithData(RQSkeletonData* shared)
{
    if (!shared)
        return nullptr;
    RQSkeletonAnimation* node = createWithData(&shared->getSkeletonData());
    // The reference keeps the shared data alive as long as the node, and tells clone to use the
    // same data.
    node->m_sharedData = shared;
    return node;
}

RQSkeletonAnimation* RQSkeletonAnimation::createWithData(const SkeletonData* data)
{
    return data ? makeAutoreleased<RQSkeletonAnimation>(*data) : nullptr;
}

RQSkeletonAnimation* RQSkeletonAnimation::createWithFile(const std::string& jsonPath, const Atlas* atlas, float scale)
{
    // A null atlas or a load that yields null ends in a null node, as createWithData checks its
    // pointer.
    RQSkeletonAnimation* node = atlas ? createWithData(SkeletonData::load(jsonPath, *atlas, scale).get()) : nullptr;
    if (node)
        node->m_ownsData = true;
    return node;
}

RQSkeletonAnimation* RQSkeletonAnimation::createUnshared(const std::string& jsonPath, const std::string& atlasPath,
                                                         float scale)
{
    RQSkeletonAnimation* node = createWithFile(jsonPath, Atlas::load(atlasPath).get(), scale);
    if (node) {
        // The paths are kept because clone can load from files only when it knows them.
        node->m_skeletonDataFile = jsonPath;
        node->m_atlasFile = atlasPath;
    }
    return node;
}

ClipRun* RQSkeletonAnimation::playAnimation(std::string_view name, bool loop, int track)
{
    // playAnimationReverse leaves the scale at -1; the absolute value makes time run forwards
    // again and keeps the speed. A scale of 0 stays 0, so a paused node stays paused.
    setTimeScale(std::abs(getTimeScale()));
    return getPlayer().play(track, name, loop);
}

ClipRun* RQSkeletonAnimation::addAnimation(std::string_view name, bool loop, int track, float delay)
{
    return getPlayer().enqueue(track, name, loop, delay);
}

// Plays forwards in one jump to just before the end, then lets time run down. For a clip of 2
// seconds the jump is 1.99 seconds, or 19999.99 when looping, which leaves 10000 laps to run back
// through. The scale is 1 during the jump so that an earlier speed does not stretch it.
ClipRun* RQSkeletonAnimation::playAnimationReverse(std::string_view name, bool loop)
{
    constexpr float kLapsAhead = 10000;
    constexpr float kShortOfTheEnd = 0.01f;

    ClipRun* run = playAnimation(name, loop, 0);
    if (run) {
        setTimeScale(1);
        update(run->animation->duration * (loop ? kLapsAhead : 1) - kShortOfTheEnd);
        setTimeScale(-1);
    }
    return run;
}

void RQSkeletonAnimation::resumeAnimation(ClipRun* run, float scale)
{
    if (run)
        run->timeScale = scale;
}

void RQSkeletonAnimation::seekAnimation(ClipRun* run, float time)
{
    if (run)
        run->time = time;
    // The time was changed behind the player's back, so it has to be told that its pose is out of
    // date.
    getPlayer().invalidatePose();
}

void RQSkeletonAnimation::setAnimationMix(std::string_view from, std::string_view to, float duration)
{
    getPlayer().setMix(from, to, duration);
}

void RQSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration)
{
    // Each ordered pair is set by itself: three different names give six mixes. Equal names are
    // skipped, so an animation gets no mix with itself here.
    for (const std::string& from : names)
        for (const std::string& to : names)
            if (from != to)
                setAnimationMix(from, to, duration);
}

float RQSkeletonAnimation::getAnimationDuration(std::string_view name) const
{
    const SkeletonClip* animation = getAnimation(name);
    return animation ? animation->duration : 0;
}

float RQSkeletonAnimation::getAnimationEventTime(std::string_view animation, std::string_view event, const char* text,
                                                 int timelineIndex) const
{
    const SkeletonClip* clip = getAnimation(animation);
    // The index counts timelines of every kind, so timelineIndex is a place in the clip's whole
    // list and not the number of an event timeline. An unknown animation skips the loop and gives
    // -1.
    for (int index = 0; clip && index < std::ssize(clip->timelines); ++index) {
        const ClipTimeline& timeline = clip->timelines[index];
        if (timeline.property != ClipTimeline::Property::Event ||
            (timelineIndex != kAnyTimeline && timelineIndex != index))
            continue;
        for (const ClipTimeline::Key& key : timeline.keys)
            if (key.event.name == event && (!text || key.event.text == text))
                return key.time;
    }
    return -1;
}

std::string RQSkeletonAnimation::getPlayingAnimationName(int track) const
{
    const ClipRun* run = getPlayer().getCurrent(track);
    return run ? run->animation->name : "";
}

std::string RQSkeletonAnimation::getAnimationName(int track) const
{
    // Reads the names noted by onTrackNotice, not the player, so a name outlasts its run.
    const auto found = m_trackNames.find(track);
    return found == m_trackNames.end() ? "" : std::string(found->second);
}

bool RQSkeletonAnimation::isAnimationLoop(int track) const
{
    const ClipRun* run = getPlayer().getCurrent(track);
    return run && run->loop;
}

bool RQSkeletonAnimation::isSkeletonAniCompleted(int track) const
{
    const ClipRun* run = getPlayer().getCurrent(track);
    // An empty track counts as completed.
    return !run || run->time >= run->animation->duration;
}

void RQSkeletonAnimation::onTrackNotice(const ClipNotice& notice)
{
    RQNode::onTrackNotice(notice);
    if (notice.kind == ClipNotice::Kind::Start)
        m_trackNames[notice.run->track] = notice.run->animation->name;
}

void RQSkeletonAnimation::update(float dt)
{
    // The base goes first so that bound nodes are placed on the bones as this frame leaves them,
    // not a frame behind.
    RQNode::update(dt);
    moveBoundNodes();
    stepFades(dt);
}

void RQSkeletonAnimation::setTouchAbleSize(Size size)
{
    // Puts the anchor at the node's origin: a size of 100 x 200 with anchor (0.5, 0) starts at
    // (-50, 0). The anchor is read now, so call this again after changing it.
    setCustomizeTouchRect({-size.toVec2() * getAnchorPoint(), size}, true);
}

Rect RQSkeletonAnimation::getContentRectInWorld() const
{
    // The bounding box is in the parent's space, so the parent's transform takes it to the world;
    // without a parent the two are the same.
    return getParent() ? transformRect(getParent()->getNodeToWorldTransform(), getBoundingBox()) : getBoundingBox();
}

RQBase* RQSkeletonAnimation::clone(bool withCallbacks, bool withChildren)
{
    RQSkeletonAnimation* copy = nullptr;
    if (m_sharedData)
        copy = createWithData(m_sharedData.get());
    else if (m_ownsData && !m_skeletonDataFile.empty())
        copy = createWithFile(m_skeletonDataFile, m_atlasFile);
    // Covers nodes made from plain data and a load that failed. It uses this node's own data,
    // which exists, so the copy is not null below.
    if (!copy)
        copy = createWithData(&getSkeletonData());
    passOnTo(*copy, true, withCallbacks);
    cloneFamilyInto(*copy, withCallbacks, withChildren);
    return copy;
}

RQSkeletonAnimation* RQSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool withCallbacks)
{
    RQSkeletonAnimation* copy = createWithData(&getSkeletonData());
    passOnTo(*copy, withProperties, withCallbacks);
    return copy;
}

// The file paths and the painter go to every copy; touch settings, opacity and colour only with
// withProperties. The note that a node owns its data is not passed on.
void RQSkeletonAnimation::passOnTo(RQSkeletonAnimation& copy, bool withProperties, bool withCallbacks)
{
    copy.m_skeletonDataFile = m_skeletonDataFile;
    copy.m_atlasFile = m_atlasFile;
    copy.getPainter() = getPainter();
    if (!withProperties)
        return;
    copyProperties(this, &copy, withCallbacks);
    copy.setOpacity(getOpacity());
    copy.setColor(getColor());
}

} // namespace vellory
