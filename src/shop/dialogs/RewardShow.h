// The moment after a claim: the screen darkens and the reward shines in its middle, until a tap puts it away.
#pragma once

#include <functional>
#include <string>

namespace vellory {

class Node;

/// Covers the window, as a child of `parent`. `done` runs once it has faded out.
void showReward(Node& parent, const std::string& picture, const std::function<void()>& done);

} // namespace vellory
