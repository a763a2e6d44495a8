/*
 * Takes preload tasks from request to callback, in turns between workers and the scheduler. Each
 * task becomes a job for the workers; the pump takes one result at a time, starts nested documents
 * as tasks of their own and has the job's pictures loaded. After the last picture the job
 * finishes, or goes back to the workers for its skeletons and passes the pump again. While
 * m_current holds a job whose pictures are loading, the pump takes no other.
 */
#include "framework/documents/RQLayerJsonPreload.h"

#include "engine/app/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/PreloadWorkers.h"
#include "framework/utils/DebugLog.h"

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

// The pump must not run on a preloader that is gone; the workers end the jobs in hand and are joined.
RQLayerJsonPreload::~RQLayerJsonPreload()
{
    Scheduler::getInstance().unscheduleAll(this);
}

void RQLayerJsonPreload::asyncPreload(const std::string& documentPath, void* userData, Callback callback)
{
    start({documentPath, {}, userData, std::move(callback)});
}

void RQLayerJsonPreload::asyncPreloadSpine(const std::string& jsonPath, const std::string& atlasPath, void* userData,
                                           Callback callback)
{
    start({jsonPath, atlasPath, userData, std::move(callback)});
}

void RQLayerJsonPreload::asyncPreloadPictures(std::vector<std::string> pictures, void* userData, Callback callback)
{
    start({.userData = userData, .callback = std::move(callback), .pictures = std::move(pictures)});
}

void RQLayerJsonPreload::waitUntilIdle()
{
    // Waits for the workers only. Their results are still taken by the pump, frame by frame, and
    // pictures that are loading aren't waited for.
    m_workers->waitUntilIdle();
}

void RQLayerJsonPreload::cancelAll()
{
    m_workers->clear();
    m_current.reset();
    m_pictures.clear();
    m_taskCount = 0;
    // Replacing the token expires the weak pointers in the picture callbacks under way, so a
    // picture that arrives late is neither kept nor counted.
    m_openJobs = std::make_shared<bool>();
    Scheduler::getInstance().unscheduleAll(this);
}

void RQLayerJsonPreload::releasePictures()
{
    // Jobs under way go on and may add pictures to the list again.
    m_pictures.clear();
}

void RQLayerJsonPreload::start(PreloadInfo task)
{
    EventDispatcher::getInstance().post(kStartNotification, {}, task.userData);
    queue(std::make_unique<PreloadJob>(PreloadJob{std::move(task)}));
}

void RQLayerJsonPreload::queue(std::unique_ptr<PreloadJob> job)
{
    job->queuedInFrame = Director::getInstance().getFrameCount();
    m_workers->add(std::move(job));
    // The first job that is waiting starts the pump, and pump stops it when the count is back at
    // zero. A job in its picture stage isn't counted.
    if (m_taskCount++ == 0)
        Scheduler::getInstance().schedule(this, kPumpKey, [this](float) { pump(); });
}

// A job is taken no sooner than the frame after it was queued. Whether a worker could finish it within the same frame
// depends on the machine, and taking it then would make one run of the game differ from the next.
void RQLayerJsonPreload::pump()
{
    const std::uint64_t thisFrame = Director::getInstance().getFrameCount();
    std::unique_ptr<PreloadJob> job = m_current ? nullptr : m_workers->takeResult(thisFrame);
    if (!job)
        return;

    // Nested documents are queued before this job is counted off, so the count can't touch zero in
    // between.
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
    // Taking the list out keeps a job that passes the pump twice from starting the same documents
    // again. If a holds b and b holds a, the job for b carries a in its set, and the second a is
    // dropped. The outer job doesn't wait for these tasks.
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
    // Without pictures no callback would ever come, so one call moves the job on: the count
    // becomes 1, which is not below 0.
    if (m_current->resources.pictures.empty())
        countPictureDone();

    const auto loaded = [this, open = std::weak_ptr(m_openJobs)](Texture* picture) {
        if (!open.expired()) {
            m_pictures.emplace_back(picture);
            countPictureDone();
        }
    };
    const auto failed = [this, open = std::weak_ptr(m_openJobs)] {
        if (!open.expired())
            countPictureDone();
    };
    for (const std::string& picture : m_current->resources.pictures)
        TextureCache::getInstance().loadAsync(picture, loaded, failed);
}

void RQLayerJsonPreload::countPictureDone()
{
    // A failed picture counts too, or the job would never end. The next step is scheduled and not
    // called directly, so m_current stays valid for the loop in loadPictures even if a callback
    // comes during it.
    if (++m_picturesDone >= m_current->resources.pictures.size())
        Scheduler::getInstance().scheduleOnce(this, kPicturesDoneKey, 0, [this] { onAllPicturesDone(); });
}

void RQLayerJsonPreload::onAllPicturesDone()
{
    // Emptying m_current first lets the pump take the next job, and the callback in finish sees
    // the preloader free.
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
