/*
 * Worker threads run the loads, and deliver hands the results over in the order of adding. One
 * mutex guards both queues: m_jobs owns each job until delivery, and m_unstarted points at those
 * that no worker has taken.
 */
#include "engine/render/BackgroundLoader.h"

#include <algorithm>

namespace vellory {

namespace {
// A scene's pictures are read side by side, and the main thread and the drawing keep cores of their own.
constexpr int kThreads = 4;
} // namespace

BackgroundLoader::BackgroundLoader()
{
    for (int i = 0; i < kThreads; ++i)
        m_threads.emplace_back([this](std::stop_token stop) { work(stop); });
}

BackgroundLoader::~BackgroundLoader()
{
    // All are asked to stop before any is joined. The joins happen when m_threads, declared last,
    // is destroyed ahead of the mutex and queues.
    for (std::jthread& thread : m_threads)
        thread.request_stop();
}

void BackgroundLoader::add(Load load, Completion completion)
{
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(load), std::move(completion)});
    // The pointer stays valid because a deque does not move its other elements when its ends are
    // pushed or popped.
    m_unstarted.push_back(&m_jobs.back());
    m_changed.notify_all();
}

void BackgroundLoader::deliver()
{
    std::unique_lock lock(m_mutex);
    const auto end = m_jobs.begin() + countDeliverable();
    const std::vector<Job> finished(std::move_iterator(m_jobs.begin()), std::move_iterator(end));
    for (std::size_t i = 0; i < finished.size(); ++i)
        m_jobs.pop_front();
    // A completion may call add, which takes this same mutex.
    lock.unlock();

    for (const Job& job : finished)
        job.completion(job.texture);
}

void BackgroundLoader::waitUntilLoaded()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return countDeliverable() == m_jobs.size(); });
}

std::size_t BackgroundLoader::countDeliverable() const
{
    return std::ranges::find(m_jobs, false, &Job::finished) - m_jobs.begin();
}

void BackgroundLoader::work(std::stop_token stop)
{
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_unstarted.empty(); }) && !stop.stop_requested()) {
        Job& job = *m_unstarted.front();
        m_unstarted.pop_front();
        lock.unlock();
        job.texture = job.load();
        lock.lock();
        job.finished = true;
        m_changed.notify_all();
    }
}

} // namespace vellory
