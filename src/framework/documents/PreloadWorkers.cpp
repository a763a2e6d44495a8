/*
 * Runs preload jobs on two threads, one stage at a time. A job waits in m_tasks, is moved out to a
 * worker and comes back through m_results, from where it can be taken and added again for its next
 * stage. Each queue has its own mutex, and the two are never held together.
 */
#include "framework/documents/PreloadWorkers.h"

#include "framework/skeleton/RQSkeletonDataCache.h"

#include <limits>

namespace vellory {
namespace {

// The filled-in paths tell the kind of job: no path means a list of pictures, and a path without
// an atlas means a document. Listing ends the turn, so the list can be used before the skeletons
// are loaded.
void advance(PreloadJob& job)
{
    const PreloadInfo& task = job.task;
    if (job.stage == PreloadJob::Stage::Unlisted) {
        if (task.path.empty())
            job.resources = PreloadJsonResourceInfo::ofPictures(task.pictures);
        else if (task.atlasPath.empty())
            job.resources = PreloadJsonResourceInfo::ofDocument(task.path);
        else
            job.resources = PreloadJsonResourceInfo::ofSkeleton(task.path, task.atlasPath);
        job.stage = PreloadJob::Stage::Listed;
        return;
    }
    for (const auto& [jsonPath, atlasPath] : job.resources.skeletons)
        RQSkeletonDataCache::getInstance().addSkeletonData(jsonPath, atlasPath);
    job.stage = PreloadJob::Stage::SkeletonsLoaded;
}

} // namespace

PreloadWorkers::PreloadWorkers()
{
    for (std::jthread& thread : m_threads)
        thread = std::jthread([this] { work(); });
}

PreloadWorkers::~PreloadWorkers()
{
    // Setting the flag under the lock keeps a worker from missing the wake-up between its test and
    // its wait. The lock is let go before the threads are joined as members.
    const std::lock_guard lock(m_taskMutex);
    m_closing = true;
    m_taskAdded.notify_all();
}

void PreloadWorkers::add(std::unique_ptr<PreloadJob> job)
{
    const std::lock_guard lock(m_taskMutex);
    m_tasks.push_back({m_added++, std::move(job)});
    m_taskAdded.notify_one();
}

std::unique_ptr<PreloadJob> PreloadWorkers::takeResult(std::uint64_t queuedBeforeFrame)
{
    const std::lock_guard lock(m_resultMutex);
    if (m_results.empty() || m_results.begin()->second->queuedInFrame >= queuedBeforeFrame)
        return nullptr;
    // The map is ordered by number, so the job added first leaves first, even if a later one was
    // finished sooner.
    return std::move(m_results.extract(m_results.begin()).mapped());
}

void PreloadWorkers::waitUntilIdle()
{
    std::unique_lock lock(m_taskMutex);
    m_taskEnded.wait(lock, [this] { return m_tasks.empty() && m_working == 0; });
}

void PreloadWorkers::clear()
{
    std::deque<Task> waiting;
    {
        // Jobs not yet begun are taken away first, so that only those in work are waited for.
        const std::lock_guard lock(m_taskMutex);
        waiting.swap(m_tasks);
    }
    waitUntilIdle();
    while (takeResult(std::numeric_limits<std::uint64_t>::max())) {
    }
}

void PreloadWorkers::work()
{
    for (Task task = awaitTask(); task.job; task = awaitTask()) {
        advance(*task.job);
        // Done while the worker still counts as busy, so waitUntilIdle covers it too.
        AutoreleasePool::drain();
        handBack(std::move(task));
    }
}

PreloadWorkers::Task PreloadWorkers::awaitTask()
{
    std::unique_lock lock(m_taskMutex);
    m_taskAdded.wait(lock, [this] { return m_closing || !m_tasks.empty(); });
    // Closing goes before waiting jobs, which are then left undone.
    if (m_closing)
        return {};

    Task task = std::move(m_tasks.front());
    m_tasks.pop_front();
    // Raised under the same lock as the removal, so a job is never missing from both counts.
    ++m_working;
    return task;
}

void PreloadWorkers::handBack(Task task)
{
    {
        // The result is stored before m_working falls, so whoever waited for idleness finds it
        // there.
        const std::lock_guard lock(m_resultMutex);
        m_results.emplace(task.number, std::move(task.job));
    }
    const std::lock_guard lock(m_taskMutex);
    --m_working;
    m_taskEnded.notify_all();
}

} // namespace vellory
