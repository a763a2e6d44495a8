// Threads that load textures while frames go on. Its own calls belong to the main thread.
#pragma once

#include "engine/render/Texture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vellory {

class BackgroundLoader {
public:
    using Load = std::function<RefPtr<Texture>()>;
    using Completion = std::function<void(Texture*)>;

    BackgroundLoader();
    /// Waits for the loads under way and drops the rest.
    ~BackgroundLoader();

    void add(Load load, Completion completion);
    bool isBusy() const { return !m_jobs.empty(); }
    /// Completes the finished jobs, strictly in the order in which they were added.
    void deliver();
    void waitUntilLoaded();

private:
    struct Job {
        Load load;
        Completion completion;
        RefPtr<Texture> texture;
        bool finished = false;
    };

    void work(std::stop_token stop);
    std::size_t countDeliverable() const;

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    std::deque<Job> m_jobs;
    std::deque<Job*> m_unstarted;
    std::vector<std::jthread> m_threads;
};

} // namespace vellory
