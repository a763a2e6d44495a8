// The root of one screen's nodes; the director runs one at a time.
#pragma once

#include "engine/scene/Node.h"

namespace vellory {

class Scene : public Node {
public:
    static Scene* create();
    /// A scene around its root layer.
    static Scene* create(Node* root);
    Scene();
};

} // namespace vellory
