// What can be seen of the running scene from outside.
#pragma once

#include "engine/scene/Node.h"

namespace vellory {

/// Every node of the running scene, parents first and otherwise in drawing order.
std::vector<Node*> listNodes();

std::string classNameOf(const Node& node);
/// The upright box around the node's own content, in the world.
Rect worldBoxOf(const Node& node);
/// A sprite's file as the game named it; empty for any other node.
std::string pictureOf(const Node& node);

} // namespace vellory
