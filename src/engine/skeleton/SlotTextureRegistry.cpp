/*
 * Keeps a process-wide map from names to lent textures behind one mutex; findOrLoad asks it first
 * and turns to the texture cache only when it yields nothing.
 */
#include "engine/skeleton/SlotTextureRegistry.h"

#include "engine/render/TextureCache.h"

#include <map>
#include <mutex>

namespace vellory {
namespace {

std::mutex s_mutex;
std::map<std::string, Texture*> s_textures;

} // namespace

void SlotTextureRegistry::add(const std::string& name, Texture* texture)
{
    const std::lock_guard lock(s_mutex);
    s_textures.emplace(name, texture);
}

RefPtr<Texture> SlotTextureRegistry::find(const std::string& name)
{
    // The returned reference is made before the lock is released, so a remove on another thread
    // cannot slip in between.
    const std::lock_guard lock(s_mutex);
    const auto found = s_textures.find(name);
    return found == s_textures.end() ? nullptr : found->second;
}

void SlotTextureRegistry::remove(const std::string& name)
{
    const std::lock_guard lock(s_mutex);
    s_textures.erase(name);
}

void SlotTextureRegistry::clear()
{
    const std::lock_guard lock(s_mutex);
    s_textures.clear();
}

RefPtr<Texture> SlotTextureRegistry::findOrLoad(const std::string& name)
{
    const RefPtr<Texture> lent = find(name);
    return lent ? lent : TextureCache::getInstance().load(name);
}

} // namespace vellory
