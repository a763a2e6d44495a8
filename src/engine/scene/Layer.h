// A node of the window's size that is positioned by its bottom left, and scaled and turned about its centre.
#pragma once

#include "engine/scene/Node.h"

namespace vellory {

class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

} // namespace vellory
