// The decorations of the shop and their prices.
#pragma once

#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct MainItems {
    static constexpr int kCount = 44;

    enum Group {
        kAddition = 1, ///< appears in the shop once bought, and can be put away again
        kLook = 2,     ///< one look of a fixed piece; the shop starts with the look that costs nothing
    };

    std::string key;
    std::string nodeName; ///< the decoration's own pictures; two joined by "#" for a piece in two parts
    std::string slotName; ///< the shop nodes that show them, and the key under which the choice is stored
    int price;
    Group group;

    static void InitData();
    static const MainItems* find(int number);
};

} // namespace vellory
