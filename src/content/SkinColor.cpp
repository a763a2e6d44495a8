/*
 * Turns a number into a skin tone, a tone into its word, and cuts the letter from the front of
 * that word.
 */
#include "content/SkinColor.h"

#include <array>

namespace vellory {

std::optional<_eSkinColor> skinColorFromNumber(int number)
{
    if (number < 1 || number > kSkinColorCount)
        return std::nullopt;
    return static_cast<_eSkinColor>(number);
}

std::string_view skinWord(_eSkinColor skin)
{
    static constexpr std::array kWords{"white", "yellow", "black"};
    // Tones count from 1 and the array from 0: Yellow (2) reads index 1.
    return kWords.at(static_cast<std::size_t>(skin) - 1);
}

std::string_view skinLetter(_eSkinColor skin)
{
    return skinWord(skin).substr(0, 1);
}

} // namespace vellory
