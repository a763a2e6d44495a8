#include "framework/documents/RQLayerJsonPreload.h"

#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/PreloadWorkers.h"
#include "framework/utils/DebugLog.h"

#include <utility>

namespace vellory {
namespace {

constexpr const char* kPumpKey = "pump";
constexpr const char* kPicturesDoneKey = "picturesDone";

} // namespace

RQLayerJsonPreload& RQLayerJsonPreload::getInstance()
{
    // Not immortal like the caches that its workers use: they have to be joined at exit.
    static RQLayerJsonPreload instance;
    return instance;
}

RQLayerJsonPreload::RQLayerJsonPreload() : m_workers(std::make_unique<PreloadWorkers>()) {}

RQLayerJsonPreload::~RQLayerJsonPreload() = default;

void RQLayerJsonPreload::asyncPreload(const std::string& documentPath, void* userData, Callback callback)
{
    start({documentPath, {}, userData, std::move(callback)});
}

void RQLayerJsonPreload::asyncPreloadSpine(const std::string& jsonPath, const std::string& atlasPath, void* userData,
                                           Callback callback)
{
    start({jsonPath, atlasPath, userData, std::move(callback)});
}

void RQLayerJsonPreload::waitUntilIdle()
{
    m_workers->waitUntilIdle();
}

void RQLayerJsonPreload::cancelAll()
{
    m_workers->clear();
    m_current.reset();
    m_taskCount = 0;
    ++m_cancellations;
    Scheduler::getInstance().unscheduleAll(this);
}

void RQLayerJsonPreload::start(PreloadInfo task)
{
    EventDispatcher::getInstance().post(kStartNotification, {}, task.userData);
    queue(std::make_unique<PreloadJob>(PreloadJob{std::move(task)}));
}

void RQLayerJsonPreload::queue(std::unique_ptr<PreloadJob> job)
{
    m_workers->add(std::move(job));
    if (m_taskCount++ == 0)
        Scheduler::getInstance().schedule(this, kPumpKey, [this](float) { pump(); });
}

void RQLayerJsonPreload::pump()
{
    // Only a job that was handed out before the last pump: whether a newer one is back yet depends on the workers'
    // speed, and what a frame does must not.
    const std::uint64_t handedOut = std::exchange(m_handedOutBeforePump, m_workers->countAdded());
    std::unique_ptr<PreloadJob> job = m_current ? nullptr : m_workers->takeResult(handedOut);
    if (!job)
        return;

    startNestedDocuments(*job);
    if (job->stage == PreloadJob::Stage::SkeletonsLoaded)
        finish(*job);
    else
        loadPictures(std::move(job));
    if (m_taskCount > 0 && --m_taskCount == 0)
        Scheduler::getInstance().unschedule(this, kPumpKey);
}

void RQLayerJsonPreload::startNestedDocuments(PreloadJob& job)
{
    std::set<std::string> enclosing = job.task.enclosingDocuments;
    enclosing.insert(job.task.path);
    for (const std::string& path : std::exchange(job.resources.nestedDocuments, {})) {
        if (enclosing.contains(path))
            debugLog("asyncPreload", path + " is nested in itself and is left out");
        else
            start({.path = path, .enclosingDocuments = enclosing});
    }
}

void RQLayerJsonPreload::loadPictures(std::unique_ptr<PreloadJob> job)
{
    m_current = std::move(job);
    m_picturesDone = 0;
    if (m_current->resources.pictures.empty())
        countPictureDone();

    const auto done = [this, cancellations = m_cancellations](auto...) {
        if (cancellations == m_cancellations)
            countPictureDone();
    };
    for (const std::string& picture : m_current->resources.pictures)
        TextureCache::getInstance().loadAsync(picture, done, done);
}

void RQLayerJsonPreload::countPictureDone()
{
    if (++m_picturesDone >= m_current->resources.pictures.size())
        Scheduler::getInstance().scheduleOnce(this, kPicturesDoneKey, 0, [this] { onAllPicturesDone(); });
}

void RQLayerJsonPreload::onAllPicturesDone()
{
    std::unique_ptr<PreloadJob> job = std::move(m_current);
    if (job->resources.skeletons.empty())
        finish(*job);
    else
        queue(std::move(job));
}

void RQLayerJsonPreload::finish(const PreloadJob& job)
{
    if (job.task.callback)
        job.task.callback(job.task.path, job.task.userData);
    EventDispatcher::getInstance().post(kCompleteNotification, {}, job.task.userData);
}

} // namespace vellory
