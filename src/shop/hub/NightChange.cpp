/*
 * Runs the night as one sequence on a dark shade over the room, calling the shop's cues along the
 * way. That sequence decides when the closed sign drops, when the signs swap and when morning
 * comes, while the signs run their own short moves. The calendar number is read afresh from the
 * profile at each update, so a new count shows once the calendar turns.
 */
#include "shop/hub/NightChange.h"

#include "content/profile/UserInfo.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

constexpr int kShadeZ = 1200;
constexpr float kNightSeconds = 5;
constexpr float kSignScale = 0.7f;
constexpr float kSignDrop = 400;

} // namespace

void NightChange::initCalendar()
{
    RQSprite* calendar = m_scene.getDocument()->getSubSprite("calendar");
    calendar->setClickAble(true);
    calendar->noClickMoveEffect();
    XNUtils::reorderNodeToOtherParent(calendar, &m_scene, true, shop::kControlZ);

    Label& days = *m_scene.getDocument()->getSubLabel("keey_days_lbl");
    days.setTTFConfig({kScriptFont, days.getSystemFontSize()});
    showDayCount();
}

void NightChange::start(const Cues& cues)
{
    RQSprite* shade = addShade();
    RQSprite* closed = addSign("closed", shop::kClosedSignZ);
    RQSprite* open = addSign("open", shop::kOpenSignZ);

    // The closures keep copies of `cues`, so the caller may pass a temporary.
    const auto closeUp = [this, closed, cues] {
        cues.closing();
        closed->runAction(easeBackOut(moveTo(0.5f, hangingPoint())));
    };
    const auto sleep = [closed, cues] {
        closed->runAction(pulse(closed->getSavedScale() * 1.03f, closed->getSavedScale(), 1.5f));
        cues.midnight();
    };
    const auto wake = [this, shade, cues] {
        cues.morning();
        finishedStartNewDay(*shade);
        XNUtils::playParticle("particles/day.plist", m_scene.getDocument()->getSubNode("calendar"));
        Common::sound.play("P001:1006");
    };
    Common::sound.play("P001:1008");
    // Closing comes at 1 second, midnight at 1.5, the shade starts to lift at 6.5, the signs swap
    // at 7.5 and morning comes at 9.
    shade->runAction(sequence(fadeIn(1), call(closeUp), delay(0.5f), call(sleep), delay(kNightSeconds), fadeOut(1),
                              call([this, closed, open] { swapSigns(*closed, *open); }), delay(1.5f), call(wake)));
}

RQSprite* NightChange::addShade()
{
    RQLayerJson& room = *m_scene.getDocument();
    const Rect backdrop = room.getSubNode("bg")->getBoundingBox();
    RQSprite* shade = XNUtils::sprite("game/p001_main/night_shade.png");
    shade->setPosition(backdrop.center());
    shade->setScaleXY(backdrop.size.toVec2() / shade->getContentSize().toVec2());
    // Unseen at first but already clickable, so touches on the room are caught from the start of
    // dusk.
    shade->setOpacity(0);
    shade->setClickAble(true);
    shade->noClickMoveEffect();
    room.addChild(shade, kShadeZ);
    return shade;
}

RQSprite* NightChange::addSign(std::string_view name, int zOrder)
{
    RQSprite* sign = XNUtils::sprite(shop::uiPicture(name));
    sign->setAnchorPoint(Anchor::kTop);
    sign->setScale(TO_SCALE_WIDTH * kSignScale);
    // Anchored at its top and raised by its own height, the sign sits just above the visible area.
    // This spot is saved for swapSigns() to move it back to.
    sign->setPosition(m_scene.getVisibleRect().at(Anchor::kTop) + Vec2(0, sign->getContentScaleSize().height));
    sign->saveCurrentProperties();
    m_scene.addChild(sign, zOrder);
    return sign;
}

Vec2 NightChange::hangingPoint() const
{
    return m_scene.getVisibleRect().at(Anchor::kTop) - Vec2(0, kSignDrop);
}

void NightChange::swapSigns(RQSprite& closed, RQSprite& open)
{
    closed.runAction(sequence(easeBackIn(moveTo(0.3f, closed.getSavedPosition())), removeSelf()));
    // The open sign takes 0.3 + 0.3 + 0.6 + 0.3 = 1.5 seconds, the same as the delay before `wake`
    // in start(), so a change here needs one there.
    open.runAction(sequence(delay(0.3f), easeBackOut(moveTo(0.3f, hangingPoint())), delay(0.6f),
                            easeBackIn(moveTo(0.3f, open.getSavedPosition() + Vec2(0, kSignDrop))), removeSelf()));
}

void NightChange::finishedStartNewDay(RQSprite& shade)
{
    const auto turnCalendar = [this] {
        XNUtils::playParticle("particles/getnew.plist", m_scene.getDocument()->getSubNode("calendar"));
        showDayCount();
    };
    // This is called from the shade's own sequence, which ends here. The room can be touched again
    // from now on, 1.9 seconds before the calendar turns.
    shade.stopAllActions();
    shade.setEnabled(false);
    shade.runAction(sequence(delay(0.8f), fadeOut(1), delay(0.1f), call(turnCalendar), removeSelf()));
}

void NightChange::showDayCount()
{
    m_scene.getDocument()
        ->getSubLabel("keey_days_lbl")
        ->setString(std::to_string(UserInfo::getInstance()->keepShopDays));
}

} // namespace vellory
