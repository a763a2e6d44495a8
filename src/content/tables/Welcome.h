// The four pages of the opening story: who says what, and for how long.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct Welcome {
    std::string key;
    std::string voice;
    std::string text;          ///< the heroine's line; each line break starts a new label of the picture book
    std::string stylistVoices; ///< this and the next two are "#" lists of the designer's lines
    std::string stylistTexts;
    std::string stylistDelays;
    std::string pageDuration;

    static void InitData();
    static const Welcome* find(int page);
};

} // namespace vellory
