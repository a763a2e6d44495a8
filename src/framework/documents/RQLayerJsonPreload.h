// Loads what a scene will need in the background, so that the loading screen keeps moving.
//
// A worker lists the pictures, skeletons and nested documents of a job. The main thread has the pictures loaded, one
// job at a time. A worker then reads the skeletons, which find their pictures cached, and the main thread reports.
#pragma once

#include "engine/core/RefPtr.h"
#include "framework/documents/PreloadInfo.h"

#include <memory>
#include <vector>

namespace vellory {

class PreloadWorkers;
class Texture;
struct PreloadJob;

/// Every call belongs to the main thread.
class RQLayerJsonPreload : public Ref {
public:
    using Callback = PreloadInfo::Callback;

    /// Custom events with the job's user data. They come in pairs, also for nested documents and for jobs that fail.
    static constexpr const char* kStartNotification = "AsyncPreloadStartNotification";
    static constexpr const char* kCompleteNotification = "AsyncPreloadCompleteNotification";

    static RQLayerJsonPreload& getInstance();
    RQLayerJsonPreload();
    /// Joins the workers, and reports nothing more.
    ~RQLayerJsonPreload() override;

    /// The callback runs just before the job's complete event.
    void asyncPreload(const std::string& documentPath, void* userData = nullptr, Callback callback = {});
    void asyncPreloadSpine(const std::string& jsonPath, const std::string& atlasPath, void* userData = nullptr,
                           Callback callback = {});
    /// For pictures that a scene names in its code rather than in a document. The callback's path is empty.
    void asyncPreloadPictures(std::vector<std::string> pictures, void* userData = nullptr, Callback callback = {});

    /// The tasks whose results have not been taken yet. It can be 0 while pictures load: count the events instead.
    int getTaskCount() const { return m_taskCount; }

    /// Blocks until the workers have nothing to do. Called between frames, together with
    /// `TextureCache::waitForPendingLoads`, it makes every run take the same frames in the same order.
    void waitUntilIdle();
    /// Forgets every open job without reporting it, for when the game shuts down.
    void cancelAll();
    /// Lets go of the pictures that the jobs have loaded. Until then a purge keeps them, so that a scene which purges
    /// while it is being built does not read them again.
    void releasePictures();

private:
    void start(PreloadInfo task);
    void queue(std::unique_ptr<PreloadJob> job);
    void pump();
    void startNestedDocuments(PreloadJob& job);
    void loadPictures(std::unique_ptr<PreloadJob> job);
    void countPictureDone();
    void onAllPicturesDone();
    static void finish(const PreloadJob& job);

    std::unique_ptr<PreloadWorkers> m_workers;
    std::unique_ptr<PreloadJob> m_current; // whose pictures are loading
    std::vector<RefPtr<Texture>> m_pictures;
    /// Pictures asked for before a cancellation, or by a preloader that is gone, count for nothing.
    std::shared_ptr<const bool> m_openJobs = std::make_shared<bool>();
    std::size_t m_picturesDone = 0;
    int m_taskCount = 0;
};

} // namespace vellory
