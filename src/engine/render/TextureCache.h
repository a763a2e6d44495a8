// Shares textures by path, and decodes pictures in the background.
#pragma once

#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vellory {

class BackgroundLoader;

/// The premultiplied-alpha switch: while one of these lives, the pictures that its thread loads keep straight alpha.
class StraightAlphaScope {
public:
    explicit StraightAlphaScope(bool active = true);
    StraightAlphaScope(const StraightAlphaScope&) = delete;
    StraightAlphaScope& operator=(const StraightAlphaScope&) = delete;
    ~StraightAlphaScope();

private:
    AlphaMode m_outer;
};

/// `load` and `find` may be called on any thread; the rest belongs to the main thread.
class TextureCache {
public:
    static TextureCache& getInstance();
    TextureCache();
    ~TextureCache();

    /// The picture's texture, read now unless it is cached. Null for an empty path, and, with a log line,
    /// for a missing or malformed file.
    RefPtr<Texture> load(const std::string& path);

    /// Exactly one of the callbacks runs, on the main thread: at once for a cached picture, else in a later frame.
    /// A picture that is still on its way answers after the load that fetches it, even if that has already cached it.
    void loadAsync(const std::string& path, std::function<void(Texture*)> onLoaded,
                   std::function<void()> onFailed = {});
    bool hasPendingLoads() const;
    /// Runs the callbacks of the background loads that have finished. The director calls it every frame.
    void deliverFinishedLoads();
    /// Blocks until every background load is decoded, so that the next frame delivers them all.
    void waitForPendingLoads();
    /// Stops the background threads and drops their callbacks unrun.
    void cancelPendingLoads();

    /// Caches a picture made in memory, in place of whatever had that key.
    RefPtr<Texture> add(const Image& image, const std::string& key);
    /// By path or key; never touches the disk.
    RefPtr<Texture> find(const std::string& key) const;

    /// By key, by path as it was asked for, or by full path. Whoever holds the texture keeps it.
    void remove(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void removeAll();

private:
    const std::string& resolve(const std::string& key) const;

    mutable std::mutex m_mutex;
    std::unordered_map<std::string, RefPtr<Texture>> m_textures; ///< by full path or key
    std::unordered_map<std::string, std::string> m_fullPaths;    ///< by the path that was asked for
    std::unique_ptr<BackgroundLoader> m_loader;
    /// The paths that background loads are fetching, with how many loads each; the main thread's alone.
    std::unordered_map<std::string, int> m_inFlight;
};

} // namespace vellory
