// What a guest says about her wish, and what the owner answers.
#pragma once

#include "content/SkinColor.h"
#include "content/Theme.h"
#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

/// Every cell after the key is a "#" list; a voice, a text and a duration at the same position belong together.
struct PTalk {
    /// The one row whose owner cells are filled: her answers suit any guest.
    static constexpr const char* kOwnerKey = "rock_yellow";

    std::string key;
    std::string guestVoices;
    std::string guestTexts;
    std::string guestDurations;
    std::string ownerVoices;
    std::string ownerTexts;
    std::string ownerDurations;

    static void InitData();
    static const PTalk* find(_eThemeType theme, _eSkinColor skin);
};

} // namespace vellory
