/*
 * Builds the picture paths, curtains and control movements that the parts of the shop share.
 */
#include "shop/hub/ShopStage.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/widgets/RQSprite.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

namespace vellory::shop {

std::string uiPicture(std::string_view name)
{
    return fmt::format("game/p001_main/UI/{}.png", name);
}

std::string portraitPicture(int skin)
{
    // Skin 2 gives "game/p001_main/UI/role_head02.png".
    return uiPicture(fmt::format("role_head{:02}", skin));
}

Rect windowRect()
{
    return {{0, 0}, Director::getInstance().getWinSize()};
}

RQLayer* addCurtain(Node& scene)
{
    RQLayer* curtain = RQLayer::create();
    // Without this, fading the curtain would leave its children opaque.
    curtain->setCascadeOpacityEnabled(true);
    curtain->setCustomizeTouchRect(windowRect());
    curtain->setClickAble(true);
    curtain->noClickMoveEffect();
    scene.addChild(curtain, kCurtainZ);
    return curtain;
}

RQSprite* addLight(Node& curtain)
{
    RQSprite* light = XNUtils::sprite("button/light.png");
    light->setAnchorPoint({0.49f, 0.51f});
    light->setScale(0.65f);
    light->setOpacity(0);
    light->setPosition(windowRect().at(Anchor::kCenter));
    curtain.addChild(light);
    return light;
}

void moveToOverlay(Node* control, const PBase& scene)
{
    RQLayer* overlay = scene.getBottomOverlay();
    XNUtils::reorderNodeToOtherParent(control, overlay, true, kControlZ);
    // Adds however far the overlay has moved from its saved position. If it stands 50 higher than
    // saved, the control ends up 50 higher as well.
    control->setPosition(control->getPosition() + overlay->getPosition() - overlay->getSavedPosition());
}

void fadeControl(RQBase& control, bool shown, float seconds)
{
    constexpr int kFadeTag = 1;
    // Touches are switched at once, so a control that is fading out can no longer be pressed.
    control.setEnabled(shown, true);
    Node& node = *control.nodeInstance();
    node.setCascadeOpacityEnabled(true);
    // Stopping by tag lets a new fade replace one under way and leaves the control's other actions
    // running.
    node.stopActionByTag(kFadeTag);
    node.runAction(fadeTo(seconds, shown ? kOpaque : 0), kFadeTag);
}

} // namespace vellory::shop
