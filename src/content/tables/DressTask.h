// For each theme, the titles under which a wish is shown and the guest's thank-you letter.
#pragma once

#include "content/Theme.h"
#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct DressTask {
    std::string key;
    std::string tasks; ///< a "#" list
    std::string thanks;

    static void InitData();
    static const DressTask* find(_eThemeType theme);
};

} // namespace vellory
