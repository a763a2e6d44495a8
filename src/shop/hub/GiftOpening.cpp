/*
 * Plays the opening of a gift on a curtain laid over the scene, then reports back through `done`.
 * The present and the box start at scale 0 below the centre, the box grows, and a timed sequence
 * on the curtain unwraps it and later ends the show. A tap can end it sooner, and both ways run
 * the same `finish` closure.
 */
#include "shop/hub/GiftOpening.h"

#include "engine/scene/LayerColor.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

constexpr float kAdmiringSeconds = 8;

RQSprite* createPresent(const std::string& picture)
{
    RQSprite* present = XNUtils::sprite(picture);
    RQSprite* doily = XNUtils::sprite(shop::uiPicture("doily"));
    doily->setPosition(present->getContentSize().center());
    present->addChild(doily, -1);
    present->setCascadeOpacityEnabled(true);
    return present;
}

void addUnseen(Node& curtain, Node* node, Vec2 position)
{
    node->setScale(0);
    node->setPosition(position);
    curtain.addChild(node);
}

} // namespace

void showGiftOpening(PBase& scene, const std::string& presentPicture, const std::function<void()>& done)
{
    const Vec2 centre = scene.getWinSize().center();
    RQLayer* curtain = shop::addCurtain(scene);
    LayerColor* shade = LayerColor::create(withAlpha(kBlack, 0));
    curtain->addChild(shade);
    RQSprite* light = shop::addLight(*curtain);
    RQSprite* present = createPresent(presentPicture);
    addUnseen(*curtain, present, centre - Vec2(0, 300));
    RQSkeletonAnimation* box = RQSkeletonAnimation::createWithFile("game/skeleton/p001_main/gift");
    addUnseen(*curtain, box, centre - Vec2(0, 350));

    // Stopping the curtain's actions cancels the timed ending after a tap, so `done` runs once,
    // 1.2 seconds from here, while the curtain still exists. The captures are copies, so the
    // caller's function object may be gone by then.
    const auto finish = [=] {
        curtain->stopAllActions();
        curtain->setEnabled(false);
        curtain->runAction(sequence(fadeOut(0.2f), delay(1), call(done), removeSelf()));
    };
    const auto shine = [=] {
        light->runAction(fadeIn(0.15f));
        light->runAction(spin(5));
    };
    const auto unwrap = [=] {
        box->playAnimation("aniOpen");
        box->runAction(sequence(delay(0.3f), playSound("Common:opengift")));
        // A tap is accepted 0.5 + 0.3 + 1 = 1.8 seconds after unwrapping starts, when the present
        // has risen.
        present->runAction(sequence(delay(0.5f), spawn(scaleTo(0.3f, 1), moveTo(0.3f, centre)), call(shine), delay(1),
                                    call([=] { curtain->setOnClick(finish); })));
    };

    shade->runAction(fadeTo(0.3f, 100));
    box->runAction(scaleTo(0.3f, TO_SCALE_WIDTH * 0.8f));
    curtain->runAction(sequence(delay(0.4f), call(unwrap), delay(kAdmiringSeconds), call(finish)));
}

} // namespace vellory
