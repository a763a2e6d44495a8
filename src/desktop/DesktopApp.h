// The game as a desktop runs it: with a start picture standing in front of the splash scene.
#pragma once

#include "shell/AppDelegate.h"

namespace vellory {

class DesktopApp final : public AppDelegate {
public:
    bool onLaunched() override;
};

} // namespace vellory
