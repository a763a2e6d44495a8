// The show of an opened gift: the box grows, its lid flies off and the present rises into the light.
#pragma once

#include <functional>
#include <string>

namespace vellory {

class PBase;

/// It ends by itself, or at a tap once the present has been seen, and then calls `done`.
void showGiftOpening(PBase& scene, const std::string& presentPicture, const std::function<void()>& done);

} // namespace vellory
