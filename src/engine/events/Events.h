// What listeners receive.
#pragma once

#include "engine/core/Geometry.h"

#include <string_view>

namespace vellory {

/// One finger, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

enum class Key { Back, Menu };

struct KeyEvent {
    Key key;
    bool consumed = false; ///< set it to keep the key from the listeners further down
};

struct CustomEvent {
    std::string_view name;
    std::string_view text;
    void* data = nullptr;
};

} // namespace vellory
