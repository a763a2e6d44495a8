// Short texts of the interface.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct TextConfig {
    std::string key;
    std::string text;

    static void InitData();
    /// Empty when there is no such text.
    static std::string textOf(std::string_view key);
};

} // namespace vellory
