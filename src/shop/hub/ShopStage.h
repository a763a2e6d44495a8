// What the parts of the shop agree on: who is in front of whom, where the pictures are, and how a node leaves the
// scrolling room to stay put on the screen.
#pragma once

#include "shell/PBase.h"

#include <string>

namespace vellory::shop {

/// Among the children of the scene, or of its overlays, which lie at 1000.
enum ZOrder {
    kRatingGiftZ = 0,
    kControlZ = 1,
    kGuideZ = 2,
    kLetterZ = 1001,
    kRoleDialogZ = 1001,
    kDialogZ = 1002,
    kAlbumZ = 1010,
    kCurtainZ = 1100,
    kOpenSignZ = 1201,
    kClosedSignZ = 1220,
    kFlyingStarZ = 1300,
};

/// The path of one of the shop's interface pictures.
std::string uiPicture(std::string_view name);
std::string portraitPicture(int skin);

Rect windowRect();
/// A layer over the whole scene that takes every touch and fades as one.
RQLayer* addCurtain(Node& scene);
/// The rays behind a prize, in the middle of the window and still transparent.
RQSprite* addLight(Node& curtain);

/// Moves a control from the room onto the bottom overlay, where it stands as it did, above any banner.
void moveToOverlay(Node* control, const PBase& scene);
/// Enables a control and fades it in, or the opposite.
void fadeControl(RQBase& control, bool shown, float seconds);

} // namespace vellory::shop
