/*
 * Reads a skeleton's atlas and JSON and stores the pair under the JSON path, so that later
 * requests for that path share one object. Lookup and storing take the lock separately, and the
 * load between them runs without it. Asynchronous requests go to the scene preloader, and only
 * their callback is adapted here. Callers get bare pointers, while the map holds a reference of
 * its own until an entry is removed.
 */
#include "framework/skeleton/RQSkeletonDataCache.h"

#include "engine/core/Immortal.h"
#include "engine/files/Json.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/DebugLog.h"

namespace vellory {
namespace {

RefPtr<RQSkeletonData> load(const std::string& jsonPath, const std::string& atlasPath)
{
    const RefPtr<Atlas> atlas = Atlas::load(atlasPath);
    if (!atlas) {
        Log::debug(kFrameworkLogTag, "create spine atlas failed: {}, {}", jsonPath, atlasPath);
        return nullptr;
    }

    // Logged when there is no document, since SkeletonData::read is then not called.
    std::string error = "the file is missing or is not JSON";
    const std::optional<Json> document = Json::read(jsonPath);
    const RefPtr<SkeletonData> data = document ? SkeletonData::read(*document, *atlas, 1, error) : nullptr;
    if (!data) {
        Log::debug(kFrameworkLogTag, "create spine read skeleton data file error: {}, {}, {}", error, jsonPath,
                   atlasPath);
        Log::debug(kFrameworkLogTag, "create spine data failed: {}, {}", jsonPath, atlasPath);
        return nullptr;
    }
    return makeRef<RQSkeletonData>(*data, *atlas);
}

} // namespace

RQSkeletonDataCache& RQSkeletonDataCache::getInstance()
{
    return immortal<RQSkeletonDataCache>();
}

RQSkeletonData* RQSkeletonDataCache::getSkeletonData(const std::string& jsonPath) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_entries.find(jsonPath);
    return found == m_entries.end() ? nullptr : found->second.get();
}

RQSkeletonData* RQSkeletonDataCache::addSkeletonData(const std::string& jsonPath, const std::string& atlasPath)
{
    // Only the JSON path is the key: a stored entry is returned even if it was loaded with another
    // atlas.
    if (RQSkeletonData* stored = getSkeletonData(jsonPath))
        return stored;
    RefPtr<RQSkeletonData> loaded = load(jsonPath, atlasPath);
    if (!loaded)
        return nullptr;
    // Another thread may have loaded it meanwhile; the first to store wins.
    const std::lock_guard lock(m_mutex);
    // A duplicate stays in `loaded` and is dropped after the lock is released.
    return m_entries.try_emplace(jsonPath, std::move(loaded)).first->second;
}

void RQSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonPath, const std::string& atlasPath,
                                               void* userData, LoadedCallback callback)
{
    // The atlas path is copied because the preloader reports only the JSON path and may do so
    // after this call has returned.
    const auto report = [atlasPath, callback = std::move(callback)](const std::string& path, void* data) {
        if (callback)
            callback(path, atlasPath, data);
    };
    RQLayerJsonPreload::getInstance().asyncPreloadSpine(jsonPath, atlasPath, userData, report);
}

void RQSkeletonDataCache::removeSkeletonData(const std::string& jsonPath)
{
    const std::lock_guard lock(m_mutex);
    m_entries.erase(jsonPath);
}

void RQSkeletonDataCache::removeUnusedSkeletonData()
{
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the map's own reference.
    std::erase_if(m_entries, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void RQSkeletonDataCache::removeAllSkeletonData()
{
    const std::lock_guard lock(m_mutex);
    m_entries.clear();
}

} // namespace vellory
