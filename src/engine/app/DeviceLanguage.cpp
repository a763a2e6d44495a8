/*
 * Turns the first of the locales that SDL reports as preferred into the engine's language number.
 */
#include "engine/app/DeviceLanguage.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace vellory {

int deviceLanguage()
{
    // A code's place here is the number returned, so the order must not change.
    static constexpr std::array<std::string_view, 13> kCodes{"en", "zh", "fr", "it", "de", "es", "nl",
                                                             "ru", "ko", "ja", "hu", "pt", "ar"};
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // A null language marks the end of SDL's list, so here it means an empty one.
    if (!preferred || !preferred->language)
        return 0;
    const auto found = std::ranges::find(kCodes, preferred->language);
    return found == kCodes.end() ? 0 : static_cast<int>(found - kCodes.begin());
}

} // namespace vellory
