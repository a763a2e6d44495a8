// Keeps skeleton data by the path of its JSON file, exactly as that was written.
#pragma once

#include "framework/skeleton/RQSkeletonData.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace vellory {

/// Workers may add while the main thread calls anything. Hold what you keep: the cache drops what nobody holds.
class RQSkeletonDataCache {
public:
    using LoadedCallback =
        std::function<void(const std::string& jsonPath, const std::string& atlasPath, void* userData)>;

    static RQSkeletonDataCache& getInstance();

    RQSkeletonData* getSkeletonData(const std::string& jsonPath) const;
    /// Loads it unless it is stored. Null, with a log line, when that fails.
    RQSkeletonData* addSkeletonData(const std::string& jsonPath, const std::string& atlasPath);
    /// Loads it through the scene preloader. The callback runs on the main thread, also after a failure.
    void addSkeletonDataAsync(const std::string& jsonPath, const std::string& atlasPath, void* userData = nullptr,
                              LoadedCallback callback = {});

    void removeSkeletonData(const std::string& jsonPath);
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    mutable std::mutex m_mutex; // guards the map, and is never held while a file is read
    std::map<std::string, RefPtr<RQSkeletonData>> m_entries;
};

} // namespace vellory
