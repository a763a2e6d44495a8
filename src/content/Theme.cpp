/*
 * Maps numbers to themes and themes to words by plain indexing, so both word lists must keep the
 * order of the enum, with None's empty word first.
 */
#include "content/Theme.h"

namespace vellory {

_eThemeType themeFromNumber(int number)
{
    // 0 and 8 both give None.
    return number >= 1 && number <= kThemeCount ? static_cast<_eThemeType>(number) : _eThemeType::None;
}

std::string_view themeWord(_eThemeType theme)
{
    static constexpr std::array kWords{"", "rock", "sport", "dance", "holiday", "school", "live", "office"};
    return kWords.at(static_cast<std::size_t>(theme));
}

std::string_view contestThemeWord(_eThemeType theme)
{
    static constexpr std::array kWords{"", "rock", "sport", "ball", "holiday", "act", "live", "ol"};
    return kWords.at(static_cast<std::size_t>(theme));
}

} // namespace vellory
