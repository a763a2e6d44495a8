/*
 * Shows a hint at most once, using its key both to find the picture in the room and to record it
 * in the settings. A hint goes from shown to tappable to removed, and the contest hint hands over
 * to the decorating one on its way out.
 */
#include "shop/hub/Guides.h"

#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Motions.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

constexpr float kReadingSeconds = 5;

void dismiss(RQLayerJson& room, RQSprite& hint)
{
    hint.setVisible(false);
    if (hint.getUserString() == guide::kContest)
        hint.runAction(sequence(delay(0.5f), call([&room] { showGuide(room, guide::kDecorate); }), removeSelf()));
    else
        hint.runActionDelayRemoveSelf(0.2f);
}

} // namespace

bool wasGuideShown(const std::string& key)
{
    return Settings::getInstance().getBool(key);
}

void showGuide(RQLayerJson& room, const std::string& key)
{
    if (wasGuideShown(key))
        return;
    // Marked as shown before it appears, so leaving without a tap still uses up its turn.
    Settings::getInstance().save(key, true);

    RQSprite& hint = *room.getSubSprite(key);
    hint.setUserString(key);
    hint.setCustomizeTouchRect(shop::windowRect());
    hint.setTouchSwallowsTouches(false);
    hint.noClickMoveEffect();
    hint.setVisible(true);
    hint.runAction(bob({0, 7}, 1.5f));
    hint.runActionDelay(kReadingSeconds, [&room, &hint] { hint.setOnClick([&room, &hint] { dismiss(room, hint); }); });
}

void veilGuides(const RQLayerJson& room, bool veiled)
{
    // Dismissed hints have been removed, so a lookup can give null. Opacity is used because it
    // leaves alone whether a hint is visible.
    for (const char* key : {guide::kTapGuest, guide::kFindGuest, guide::kCourse, guide::kContest, guide::kDecorate})
        if (Node* hint = room.getSubNode(key))
            hint->setOpacity(veiled ? 0 : kOpaque);
}

} // namespace vellory
