/*
 * Runs the common course of a course game on behalf of the scene that holds it. `init` loads the
 * document and lays the tips over it; the play hook then leaves it to the game to call
 * `setRunning` and `startCountdown`. `updateTime` counts down through `setTime` and calls `finish`
 * when the time is up; a game may also call `finish` itself. From there the banner leads to
 * `showEndLayer` and the award. `m_running`, `m_paused` and `m_ended` decide which of these steps
 * still take effect.
 */
#include "minigames/frame/CourseFrame.h"

#include "engine/actions/Actions.h"
#include "engine/events/EventDispatcher.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/touch/Notify.h"
#include "framework/widgets/RQSprite.h"
#include "minigames/frame/AwardLayer.h"
#include "minigames/frame/PauseLayer.h"
#include "shell/AppDelegate.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"

#include <fmt/core.h>

namespace vellory {

namespace {

enum ZOrder { kLastBannerZ = 99999 };
constexpr const char* kCountdownTimer = "updateTime";
constexpr const char* kWarningSound = "P005:5006";
constexpr int kWarningSeconds = 4;
constexpr float kMoreGamesClearance = 100;

} // namespace

bool CourseFrame::init(Hooks hooks)
{
    m_hooks = std::move(hooks);
    if (!m_scene.initSceneJson(m_rules.document))
        return false;
    initLabel();
    return showGamePlayTips();
}

bool CourseFrame::showGamePlayTips()
{
    return m_tips.show(
        m_scene, [this] { notify(m_hooks.demonstrate); }, [this] { notify(m_hooks.play); });
}

void CourseFrame::initLabel()
{
    RQLayerJson& document = *m_scene.getDocument();
    RQLayer* panel = document.getSubLayer("share_panel");
    // The gap between the document's top and the screen's, in document units: with a height of
    // 1000 and a visible top at 1100, the panel moves up by 100.
    const float toScreenTop = visibleRectIn(document).maxY() - document.getContentSize().height;
    panel->setPositionY(panel->getPosition().y + toScreenTop);
    if (m_rules.panelZ)
        panel->setLocalZOrder(*m_rules.panelZ);

    m_timeLabel = document.getSubLabel("time");
    m_scoreLabel = document.getSubLabel("now_score");
    styleLabel(m_timeLabel);
    styleLabel(m_scoreLabel);
    setTime(m_time);
    addScore(0);
}

void CourseFrame::onSceneEntered()
{
    const auto pauseIfRunning = [this](const CustomEvent&) {
        if (m_running)
            pause();
    };
    m_foregroundListener =
        EventDispatcher::getInstance().addCustomListener(AppDelegate::kForegroundEvent, pauseIfRunning, &m_scene);
    CommonWithNewFunction::showBigMoreGameButton(&m_scene, 10, 0, 1, 1, false, true);
}

// A scene on its way out must not open its pause dialog.
void CourseFrame::onSceneLeft()
{
    EventDispatcher::getInstance().remove(m_foregroundListener);
    m_foregroundListener.reset();
}

void CourseFrame::addDialogs()
{
    m_pauseLayer = PauseLayer::getInstance();
    // The award dialog joins the scene uninitialised; `showEndLayer` initialises it once the score
    // is final.
    m_awardLayer = AwardLayer::getInstance();
    m_scene.addChild(m_pauseLayer, m_rules.dialogZ);
    m_scene.addChild(m_awardLayer, m_rules.dialogZ);
    pauseClick();
}

void CourseFrame::addScore(int points)
{
    m_score += points;
    m_scoreLabel->setString(fmt::format("{}: {}", isChinese() ? "得分" : "Score", m_score));
}

void CourseFrame::setTime(int seconds)
{
    m_time = std::max(seconds, 0);
    m_timeLabel->setString(std::to_string(m_time));
}

void CourseFrame::startCountdown()
{
    if (!m_ended)
        m_scene.schedule(kCountdownTimer, [this](float) { updateTime(); }, {1});
}

void CourseFrame::stopCountdown()
{
    m_scene.unschedule(kCountdownTimer);
}

void CourseFrame::updateTime()
{
    // `left` is kept apart from `m_time`, which `setTime` stops at 0. From 1, a tick gives 0 and,
    // without `endsAtZero`, the game goes on; the next gives -1 and ends it.
    const int left = m_time - 1;
    setTime(left);
    // A penalty can jump past 4, hence `<=`; the flag is set only when that holds, so the sound
    // plays once, even if a bonus lifts the time again.
    if (left <= kWarningSeconds && !std::exchange(m_warned, true))
        Common::sound.play(kWarningSound);

    if (left > 0 || (left == 0 && !m_rules.endsAtZero))
        return notify(m_hooks.tick);
    finish(flourish::kTimeUpBanner);
    Common::sound.play("P005:5007");
}

void CourseFrame::showTimeChange(const char* numberPicture)
{
    Node& parent = m_rules.timeChangeInScene ? static_cast<Node&>(m_scene) : *m_scene.getDocument();
    const Vec2 place = visibleRectIn(parent).at(Anchor::kTop) + Vec2(-30, -300);
    flourish::floatUp(flourish::kClock, parent, place, flourish::kClimb, flourish::kClockZ);
    flourish::floatUp(numberPicture, parent, place + Vec2(60, 0), flourish::kClimb);
    throbClock();
}

void CourseFrame::throbClock()
{
    XNUtils::playParticle("particles/addtime.plist", m_timeLabel->getParent(), m_timeLabel->getPosition());
    m_scene.getDocument()->getSubNode("time_bottom")->runAction(sequence(scaleTo(0.3f, 1.5f), scaleTo(0.3f, 1)));
}

void CourseFrame::pauseClick()
{
    if (m_pauseLayer)
        m_pauseLayer->setClosePauseFun([this] { closePause(); });
    RQSprite* icon = m_scene.getDocument()->getSubSprite("pause_icon");
    icon->setOnClick([this] { pause(); });
    // At a scale of 0.8 the icon moves 125 document units, which is 100 on the screen.
    if (CommonWithNewFunction::isShowBigMoreGameButton()) // that button keeps its size when the document shrinks
        icon->setPositionX(icon->getPosition().x + kMoreGamesClearance / m_scene.getDocument()->getScale());
}

void CourseFrame::pause()
{
    // `m_paused` is tested last, so it is set only when the dialog is about to open; a second call
    // changes nothing.
    if (m_ended || !m_pauseLayer || std::exchange(m_paused, true))
        return;
    m_pauseLayer->showPauseLayer();
    stopCountdown();
    notify(m_hooks.pause);
}

void CourseFrame::closePause()
{
    // The flag is cleared even after the end, but then the game is not resumed.
    if (std::exchange(m_paused, false) && !m_ended)
        notify(m_hooks.resume);
}

void CourseFrame::finish(const char* banner)
{
    // Setting `m_ended` first makes later calls return at once, and keeps `startCountdown`,
    // `pause` and `closePause` from reviving the game while the banner drops.
    if (std::exchange(m_ended, true))
        return;
    m_running = false;
    stopCountdown();
    Common::sound.stop(kWarningSound);
    m_scene.getDocument()->setEnabled(false, true);
    notify(m_hooks.stop);
    flourish::dropBanner(banner, m_scene, kLastBannerZ, [this] { showEndLayer(); });
}

void CourseFrame::showEndLayer()
{
    notify(m_hooks.clear);
    m_awardLayer->setAwardData(m_scene.getGameNumber(), m_score);
    if (m_awardLayer->init())
        m_awardLayer->showAwardLayer();
}

} // namespace vellory
