// The preloader's two threads, with the queues that take jobs to them and back.
#pragma once

#include "framework/documents/PreloadInfo.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace vellory {

/// One thread at a time has a job, and the main thread is the last: a callback never dies on a worker.
struct PreloadJob {
    enum class Stage { Unlisted, Listed, SkeletonsLoaded };

    PreloadInfo task;
    PreloadJsonResourceInfo resources = {};
    Stage stage = Stage::Unlisted;
};

class PreloadWorkers {
public:
    PreloadWorkers();
    /// Lets each worker end the job that it has, and joins it.
    ~PreloadWorkers();

    /// A worker takes the job to its next stage.
    void add(std::unique_ptr<PreloadJob> job);
    /// Of the jobs that have come back, the one that was added first, if it is one of the first `addedBefore`; null
    /// when there is none.
    std::unique_ptr<PreloadJob> takeResult(std::uint64_t addedBefore = UINT64_MAX);
    /// How many jobs have been added so far.
    std::uint64_t countAdded();
    void waitUntilIdle();
    void clear();

private:
    struct Task {
        std::uint64_t number = 0;
        std::unique_ptr<PreloadJob> job;
    };

    void work();
    /// No job means that the worker is to end.
    Task awaitTask();
    void handBack(Task task);

    std::mutex m_taskMutex;
    std::condition_variable m_taskAdded;
    std::condition_variable m_taskEnded;
    std::deque<Task> m_tasks;
    std::uint64_t m_added = 0;
    int m_working = 0;
    bool m_closing = false;

    std::mutex m_resultMutex;
    std::map<std::uint64_t, std::unique_ptr<PreloadJob>> m_results;

    std::array<std::jthread, 2> m_threads; // last, so that they are joined first
};

} // namespace vellory
