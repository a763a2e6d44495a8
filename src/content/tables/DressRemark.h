// What a guest says about her new outfit, by the stars it earned.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct DressRemark {
    std::string key;
    std::string remarks; ///< a "#" list; those of one and two stars lead up to a suggested item

    static void InitData();
    static const DressRemark* find(int stars);
};

} // namespace vellory
