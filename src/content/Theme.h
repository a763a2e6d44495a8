// The seven style themes, and the words that stand for them in table keys.
#pragma once

#include <array>
#include <string_view>

namespace vellory {

/// Live is everyday wear. None belongs only to "nothing worn" and to a profile that has served nobody yet.
enum class _eThemeType { None, Rock, Sport, Dance, Holiday, School, Live, Office };

inline constexpr int kThemeCount = 7;
inline constexpr std::array<_eThemeType, kThemeCount> kThemes{
    _eThemeType::Rock,   _eThemeType::Sport, _eThemeType::Dance, _eThemeType::Holiday,
    _eThemeType::School, _eThemeType::Live,  _eThemeType::Office};

/// The theme numbered 1 to 7; None for any other number.
_eThemeType themeFromNumber(int number);
/// The word of the talk and task tables, "rock" to "office"; empty for None.
std::string_view themeWord(_eThemeType theme);
/// The word of the contest table, which says "ball", "act" and "ol" for dance, school and office.
std::string_view contestThemeWord(_eThemeType theme);

} // namespace vellory
