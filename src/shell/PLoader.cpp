#include "shell/PLoader.h"

#include "engine/core/Immortal.h"

#include <map>

namespace vellory {

namespace {
// Made by the first entry, because the order in which the scenes' files initialise is not fixed.
std::map<GameNumber, PLoader>& loaderMap()
{
    return immortal<std::map<GameNumber, PLoader>>();
}
} // namespace

PLoader::PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad)
    : m_number(number), m_create(create), m_asyncLoad(asyncLoad)
{
    loaderMap().try_emplace(number, *this);
}

const PLoader* PLoader::getLoader(GameNumber number)
{
    const auto found = loaderMap().find(number);
    return found == loaderMap().end() ? nullptr : &found->second;
}

} // namespace vellory
