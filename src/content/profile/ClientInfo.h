// One of the day's three guests: her wish, her looks and her place in the shop.
#pragma once

#include "content/SkinColor.h"
#include "content/Theme.h"

#include <optional>
#include <string>

namespace vellory {

struct _ClientInfo {
    static constexpr std::array kPoses{"client_sit", "client_stand01", "client_stand02"};

    _eThemeType theme = _eThemeType::None;
    std::string pose; ///< her place in the shop, and the name by which scenes find her
    bool serviced = false;
    _eSkinColor skin = _eSkinColor::White;
    std::string featureKey; ///< her face in the Feature table
    int hair = 0;
    std::string hairKey;  ///< the skin of her skeleton
    std::string skeleton; ///< the path of its files, without extension

    /// A waiting guest with random looks, for the place with that index in kPoses.
    static _ClientInfo draw(std::size_t slot, _eThemeType theme);
    /// Reads what toText() wrote for a guest in that place. Any other text gives nothing, as a guest's pose and
    /// skeleton become parts of file paths.
    static std::optional<_ClientInfo> fromText(std::size_t slot, const std::string& text);

    std::string toText() const;

    bool operator==(const _ClientInfo&) const = default;
};

} // namespace vellory
