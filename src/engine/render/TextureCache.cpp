/*
 * Maps full paths or keys to shared textures, with a second map from each path as asked for to its
 * full path. Both maps are guarded by one mutex, since background loads run load as well.
 * loadAsync counts its requests per path and hands them to a loader made on first use;
 * deliverFinishedLoads later lowers the counts and runs the callbacks.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Immortal.h"
#include "engine/files/FileUtils.h"
#include "engine/render/BackgroundLoader.h"

namespace vellory {

namespace {
// One value per thread, so a scope on one thread leaves the loads of others as they are.
thread_local AlphaMode s_loadMode = AlphaMode::Premultiplied;
}

// The previous mode is kept so that scopes can nest; an inactive scope inside an active one leaves
// straight alpha on.
StraightAlphaScope::StraightAlphaScope(bool active) : m_outer(s_loadMode)
{
    if (active)
        s_loadMode = AlphaMode::Straight;
}

StraightAlphaScope::~StraightAlphaScope()
{
    s_loadMode = m_outer;
}

TextureCache& TextureCache::getInstance()
{
    return immortal<TextureCache>();
}

TextureCache::TextureCache()
{
    // A changed file loses its entry, so the next load reads it anew, while holders keep the old
    // texture.
    FileUtils::addChangeObserver([this](const std::string& path) { remove(path); });
}

TextureCache::~TextureCache() = default;

RefPtr<Texture> TextureCache::load(const std::string& path)
{
    if (RefPtr<Texture> cached = find(path))
        return cached;
    const std::string fullPath = FileUtils::locate(path);
    if (fullPath.empty())
        return nullptr;

    // Two different paths may lead to the same file, so the full path is looked up as well.
    RefPtr<Texture> texture = find(fullPath);
    if (!texture) {
        // The mutex is not held here: decoding is slow, and find has to lock it for itself.
        const RefPtr<Image> image = Image::load(fullPath, s_loadMode);
        if (!image)
            return nullptr;
        texture = makeRef<Texture>(std::move(*image), path);
    }
    // Another thread may have read the same file meanwhile: the first one in stays.
    const std::lock_guard lock(m_mutex);
    // Recorded only after success, so a path that failed is searched for again next time.
    m_fullPaths[path] = fullPath;
    return m_textures.try_emplace(fullPath, texture).first->second;
}

void TextureCache::loadAsync(const std::string& path, std::function<void(Texture*)> onLoaded,
                             std::function<void()> onFailed)
{
    auto complete = [onLoaded = std::move(onLoaded), onFailed = std::move(onFailed)](Texture* texture) {
        if (texture && onLoaded)
            onLoaded(texture);
        else if (!texture && onFailed)
            onFailed();
    };
    // A worker caches its picture before the frame that delivers it. Answering at once then would depend on how fast
    // the worker was, so whether an answer comes in this frame or the next would vary from run to run.
    if (!m_inFlight.contains(path))
        if (const RefPtr<Texture> cached = find(path))
            return complete(cached);
    if (!m_loader)
        m_loader = std::make_unique<BackgroundLoader>();
    // Two requests for one path count 2; the path leaves the map when the second is delivered.
    ++m_inFlight[path];
    m_loader->add([this, path] { return load(path); },
                  [this, path, complete = std::move(complete)](Texture* texture) {
                      // The count drops before the callback runs, so a callback that asks for the
                      // same path again can get the cached texture at once.
                      if (const auto entry = m_inFlight.find(path); entry != m_inFlight.end() && --entry->second == 0)
                          m_inFlight.erase(entry);
                      complete(texture);
                  });
}

bool TextureCache::hasPendingLoads() const
{
    return m_loader && m_loader->isBusy();
}

void TextureCache::deliverFinishedLoads()
{
    if (hasPendingLoads())
        m_loader->deliver();
}

void TextureCache::waitForPendingLoads()
{
    if (hasPendingLoads())
        m_loader->waitUntilLoaded();
}

void TextureCache::cancelPendingLoads()
{
    m_loader.reset();
    // The dropped callbacks would have lowered these counts, so they are cleared by hand.
    m_inFlight.clear();
}

RefPtr<Texture> TextureCache::add(const Image& image, const std::string& key)
{
    const auto texture = makeRef<Texture>(image, key);
    const std::lock_guard lock(m_mutex);
    // If the key was loaded as a path before, this replaces the texture under its full path.
    return m_textures[resolve(key)] = texture;
}

RefPtr<Texture> TextureCache::find(const std::string& key) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_textures.find(resolve(key));
    return found == m_textures.end() ? nullptr : found->second;
}

void TextureCache::remove(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    // The path entry stays behind; find then misses, and the next load overwrites it.
    m_textures.erase(resolve(key));
}

void TextureCache::removeUnused()
{
    const std::lock_guard lock(m_mutex);
    // A count of 1 is the cache's own reference. The lock keeps find from handing out a texture
    // between the test and the erasure.
    if (std::erase_if(m_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; }) > 0)
        std::erase_if(m_fullPaths, [this](const auto& entry) { return !m_textures.contains(entry.second); });
}

void TextureCache::removeAll()
{
    const std::lock_guard lock(m_mutex);
    m_textures.clear();
    m_fullPaths.clear();
}

// The caller must hold m_mutex and use the result before unlocking, since it may refer into
// m_fullPaths.
const std::string& TextureCache::resolve(const std::string& key) const
{
    const auto found = m_fullPaths.find(key);
    return found == m_fullPaths.end() ? key : found->second;
}

} // namespace vellory
