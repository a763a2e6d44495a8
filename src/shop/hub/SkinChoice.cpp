/*
 * Lays a curtain over the scene with a portrait for each skin and a question above them. A tap on
 * a portrait calls `picked` at once, then leave() fades the curtain, calls `gone` and removes it.
 * A tap beside them takes the same way out with `skipped`.
 */
#include "shop/hub/SkinChoice.h"

#include "engine/scene/LayerColor.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

constexpr int kSkinCount = 3;
constexpr float kPortraitSpacing = 240;

void leave(RQLayer& curtain, std::function<void()> then)
{
    // Disabled before the fade, so a second tap cannot pick again or run the callback twice.
    curtain.setEnabled(false, true);
    curtain.runAction(sequence(fadeOut(0.3f), call(std::move(then)), removeSelf()));
}

RQSprite* addPortrait(RQLayer& curtain, int skin)
{
    RQSprite* portrait = XNUtils::sprite(shop::portraitPicture(skin));
    // Skin 2 stands in the middle, with 1 and 3 at 240 scaled units to either side. Another
    // kSkinCount would need another middle.
    const float offset = static_cast<float>(skin - 2) * kPortraitSpacing * TO_SCALE_WIDTH;
    portrait->setPosition(curtain.getContentSize().center() + Vec2(offset, 0));
    portrait->setScale(TO_SCALE_WIDTH * 0.8f);
    portrait->setUserTag(static_cast<float>(skin));
    portrait->runAction(bob({0, 10}, 1.5f));
    curtain.addChild(portrait);
    return portrait;
}

void addQuestion(RQLayer& curtain, float bottom)
{
    RQSprite* card = XNUtils::sprite(shop::uiPicture("hint_bg"));
    card->setCascadeOpacityEnabled(true);
    card->setAnchorPoint(Anchor::kBottom);
    card->setScale(std::min(TO_SCALE_WIDTH, TO_SCALE_HEIGHT));
    card->setPosition({curtain.getContentSize().width / 2, bottom});
    curtain.addChild(card);

    RQSprite* words = XNUtils::sprite(shop::uiPicture("skip_text"));
    words->setPosition(card->getContentSize().center());
    card->addChild(words);
}

} // namespace

void showSkinChoice(PBase& scene, const SkinChoiceCues& cues)
{
    RQLayer* curtain = shop::addCurtain(scene);
    // Without `skipped` the curtain still takes the touch, but nothing happens.
    if (cues.skipped)
        curtain->setOnClick([=] { leave(*curtain, cues.skipped); });
    curtain->addChild(LayerColor::create(withAlpha(kBlack, 150)));

    float top = 0;
    for (int skin = 1; skin <= kSkinCount; ++skin) {
        RQSprite* portrait = addPortrait(*curtain, skin);
        // [=] copies what `cues` refers to, so the callbacks outlive the caller's struct. `picked`
        // is called without a test and must be set.
        portrait->setOnClick([=] {
            cues.picked(skin);
            leave(*curtain, cues.gone);
        });
        top = portrait->getBoundingBox().maxY();
    }
    addQuestion(*curtain, top + 50);

    Common::sound.play("Common:change");
    XNUtils::playParticle("particles/skin.plist", &scene, scene.getWinSize().center(), shop::kCurtainZ + 1);
}

} // namespace vellory
