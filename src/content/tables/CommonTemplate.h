// The app-store and advertising settings of this build.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct CommonTemplate {
    std::string key; ///< "Google:THIS_APP_ID"
    std::string value;

    static void InitData();
    /// Empty when there is no such setting.
    static std::string valueOf(std::string_view key);
};

} // namespace vellory
