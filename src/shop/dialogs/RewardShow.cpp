#include "shop/dialogs/RewardShow.h"

#include "engine/scene/LayerColor.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

/// The curtain's user tag: whether a tap puts it away.
constexpr float kBusy = 1;
constexpr float kWaitingForTap = 0;

RQSprite* addCentred(Node& curtain, const std::string& picture, float scale)
{
    RQSprite* sprite = XNUtils::sprite(picture);
    sprite->setPosition(shop::windowRect().at(Anchor::kCenter));
    sprite->setScale(scale);
    curtain.addChild(sprite);
    return sprite;
}

} // namespace

void showReward(Node& parent, const std::string& picture, const std::function<void()>& done)
{
    RQLayer* curtain = shop::addCurtain(parent);
    curtain->setUserTag(kBusy);
    LayerColor* shade = LayerColor::create(withAlpha(kBlack, 0));
    curtain->addChild(shade);
    RQSprite* light = shop::addLight(*curtain);
    addCentred(*curtain, "game/P004_achievement/reward_plate.png", 1);
    RQSprite* reward = addCentred(*curtain, picture, 1.4f);

    const auto celebrate = [=] {
        shade->runAction(fadeTo(0.5f, 100));
        light->runAction(spin(5));
        Common::sound.play("P004:4002");
        XNUtils::playParticle("particles/award.plist", reward);
    };
    light->runAction(
        sequence(fadeIn(0.5f), call(celebrate), delay(2), call([curtain] { curtain->setUserTag(kWaitingForTap); })));

    curtain->setOnClick([curtain, done] {
        if (curtain->getUserTag() == kBusy)
            return;
        curtain->setUserTag(kBusy);
        curtain->runAction(sequence(fadeOut(0.5f), call(done), removeSelf()));
    });
}

} // namespace vellory
