/*
 * Looks up, builds, loads and saves outfits as plain maps from category to item number.
 */
#include "shop/model/DressState.h"

#include "content/tables/Clothes.h"
#include "content/tables/Rank.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

namespace vellory::dress {

int itemOf(const DressState& state, std::string_view category)
{
    // find() leaves the map as it is, where operator[] would add the missing category.
    const auto found = state.find(category);
    return found == state.end() ? 0 : found->second;
}

DressState outfitOf(const Rank& rival)
{
    DressState state{{kSkin, static_cast<int>(rival.skin)}};
    for (const std::string_view category : Rank::kCategories)
        state.emplace(category, rival.itemOf(category));
    return state;
}

std::optional<DressState> read(const std::string& path, DressState defaults)
{
    const std::optional<ValueMap> saved = FileUtils::fileExists(path) ? Plist::read(path) : std::nullopt;
    if (!saved)
        return std::nullopt;
    for (const auto& [category, item] : *saved)
        if (Clothes::find(category, item.asInt()))
            defaults[category] = item.asInt();
    return defaults;
}

bool write(const std::string& path, const DressState& state)
{
    return Plist::write(path, ValueMap(state.begin(), state.end()));
}

} // namespace vellory::dress
