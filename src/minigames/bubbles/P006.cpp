/*
 * Releases bubbles in waves, moves them up swaying paths and turns touches into points or time.
 * The course frame calls in through the hooks given to it at init: play starts the wave timer, and
 * update begins a wave once m_waveCount has fallen to zero. A spawner node then releases the plain
 * bubbles one by one, while clocks and bombs follow counters of their own. The tick hook raises
 * m_speed, the pace of the climb, and m_level, the size of a wave. m_bubbles holds the live
 * bubbles, so that pausing, speeding up and hiding can reach them.
 */
#include "minigames/bubbles/P006.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/utils/Random.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/PLoader.h"

#include <array>

namespace vellory {

namespace {

const PLoader s_loader(GameNumber::Bubbles, &P006::createSceneNode, &P006::asyncLoadSceneResource);

constexpr CourseFrame::Rules kRules{
    .document = "game/json/p006_bubble.json", .seconds = 45, .dialogZ = 100, .panelZ = 100};
constexpr std::array kPlainSkins{"fen", "hong", "huang", "lan", "lv", "zi"};
constexpr const char* kPopAnimation = "aniClickBubble";
constexpr const char* kWaveTimer = "waves";
constexpr int kBubbleZ = 50;
constexpr int kPathTag = 100;
constexpr int kLaneCount = 7;
constexpr int kPointsPerBubble = 10;
constexpr Vec2 kAboveBubble{0, 80};

P006::Kind kindOf(const RQSkeletonAnimation& bubble)
{
    return static_cast<P006::Kind>(static_cast<int>(bubble.getUserTag()));
}

// From below the screen to above it, swaying to either side of the lane. A tall screen stretches the climb.
std::vector<Vec2> zigzagPath(const Rect& visible, int lane)
{
    // Lane 0 starts 180 left of the right edge and each further lane another 80, so lane 3 starts
    // at 420.
    const Vec2 start{visible.maxX() - static_cast<float>(80 * lane + 80) - 100, visible.minY() - 40};
    // One leg climbs 200 on a screen of design height or less, and 400 on one twice as tall; the
    // eight legs end 1600 or 3200 above the start.
    const float climb = 200 * std::max(1.0f, visible.size.height / kDesignSize.height);
    std::vector<Vec2> points{start};
    for (int i = 1; i <= 8; ++i)
        points.push_back(start + Vec2(i % 2 ? 50 : -50, climb * static_cast<float>(i)));
    return points;
}

} // namespace

void P006::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kRules.document);
}

P006::P006() : m_frame(*this, kRules) {}

bool P006::init()
{
    return PBase::init() && m_frame.init({
                                .demonstrate = [this] { showFingerTips(); },
                                .play = [this] { initBubble(); },
                                .tick = [this] { speedUpEveryTenSeconds(); },
                                .pause = [this] { pauseAction(); },
                                .resume = [this] { resumeAction(); },
                                .stop = [this] { hideBubbles(); },
                            });
}

void P006::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    m_frame.onSceneEntered();
}

void P006::onExit()
{
    PBase::onExit();
    m_frame.onSceneLeft();
}

void P006::showFingerTips()
{
    TipsScreen& tips = m_frame.getTips();
    const std::array bubbles{tips.getDocument().getSubNode("bubble01"), tips.getDocument().getSubNode("bubble02")};
    // Each round leaves the bubbles enlarged and hidden, so the endless loop has to undo both
    // before the next.
    const auto blowAnew = [bubbles] {
        for (Node* bubble : bubbles) {
            bubble->setVisible(true);
            bubble->setScale(1);
        }
    };
    const auto burst = [&tips](Node* bubble) {
        return sequence(tips.press(*bubble, 0.5f), tips.ripple(), call([bubble] {
                            bubble->runAction(sequence(scaleTo(0.5f, 1.4f), hide()));
                            flourish::floatUp(flourish::kPlusTen, *bubble->getParent(),
                                              bubble->getPosition() + kAboveBubble, flourish::kHop);
                        }));
    };
    tips.demonstrateForever(sequence(call(blowAnew), burst(bubbles[0]), burst(bubbles[1]), delay(0.5f)));
}

// Waves

void P006::initBubble()
{
    m_bubbleLayer = getDocument()->getSubNode("bubble_layer");
    m_frame.setRunning();
    m_frame.addDialogs();
    startWaves();
    m_frame.startCountdown();
}

void P006::startWaves()
{
    // Starts a wave without waiting a second for the timer; the 0 adds nothing to the two special
    // counters. After a pause it returns early if the old wave still has bubbles to release.
    update(0);
    schedule(kWaveTimer, [this](float dt) { update(dt); }, {1});
}

void P006::update(float dt)
{
    Log::debug("Bubbles", "num:{}", m_waveCount);
    if (m_waveCount > 0)
        return;
    m_waveCount = 2 * m_level + 2;
    Log::debug("Bubbles", "num:{}", m_waveCount);

    // Time is added only on ticks that start a wave, so with ticks of about a second a clock comes
    // with roughly every third of them.
    m_secondsSinceClock += dt;
    if (m_secondsSinceClock >= 3) {
        m_secondsSinceClock = 0;
        releaseSpecialBubble(kAlarmClock, "naozhong", 0.3f);
    }
    m_secondsSinceBomb += dt;
    // The threshold shrinks with the level: 2 at level 0, 1 at level 1, 0.5 at level 3.
    if (m_secondsSinceBomb >= 2 / static_cast<float>(m_level + 1)) {
        m_secondsSinceBomb = 0;
        releaseSpecialBubble(kBomb, "zhadan", 0.2f);
    }
    startSpawner();
}

void P006::startSpawner()
{
    // Equals 4.2 / m_waveCount, so a wave takes 4.2 seconds whatever its size: 2 bubbles come 2.1
    // seconds apart, 4 come 1.05 apart.
    const float gap = 1.4f / (static_cast<float>(m_waveCount) / 3);
    m_spawner = RQSprite::create();
    getDocument()->addChild(m_spawner);
    m_spawner->runAction(
        sequence(repeat(sequence(call([this] { releasePlainBubble(); }), delay(gap)), m_waveCount), removeSelf()));
}

void P006::releasePlainBubble()
{
    // Counted before creation, so a bubble that fails to load still uses up its turn and the wave
    // can end.
    --m_waveCount;
    if (RQSkeletonAnimation* bubble = addBubble(kPlain, kPlainSkins[Random::randomIndex(kPlainSkins)], {0, -40})) {
        bubbleAction(bubble);
        bubbleClick(bubble);
    }
}

void P006::releaseSpecialBubble(Kind kind, const char* skin, float wait)
{
    if (RQSkeletonAnimation* bubble = addBubble(kind, skin, {0, -240})) {
        // The wait belongs to the bubble itself; until it is over the bubble has neither a path
        // nor a touch handler.
        bubble->runActionDelay(wait, [this, bubble] {
            bubbleAction(bubble);
            bubbleClick(bubble);
        });
    }
}

RQSkeletonAnimation* P006::addBubble(Kind kind, const char* skin, Vec2 place)
{
    RQSkeletonAnimation* bubble = RQSkeletonAnimation::createWithFile("game/skeleton/bubblegame/clickBubble");
    if (!bubble)
        return nullptr;
    bubble->setSkin(skin);
    bubble->setUserTag(static_cast<float>(kind));
    bubble->setPosition(place);
    m_bubbleLayer->addChild(bubble, kBubbleZ);
    m_bubbles.emplace_back(bubble);
    return bubble;
}

void P006::removeBubble(RQSkeletonAnimation* bubble)
{
    // m_bubbles still holds a reference here, so the bubble outlives leaving its parent; erasing
    // it first could free it before this call.
    bubble->removeFromParent();
    std::erase_if(m_bubbles, [bubble](const auto& live) { return live.get() == bubble; });
}

// Rising

void P006::bubbleAction(RQSkeletonAnimation* bubble)
{
    Action* rise = cardinalSplineBy(40, zigzagPath(visibleRectIn(*m_bubbleLayer), Random::randomInt(kLaneCount)));
    // The speed action wraps the removal too and carries the tag, so updateBubbleAction can change
    // the rate in mid-climb. At rate 7 the spline's 40 seconds last about 5.7; a clock, at 10.5,
    // needs about 3.8.
    bubble->runAction(speed(sequence(rise, call([this, bubble] { removeBubble(bubble); })), rateOf(*bubble)), kPathTag);
}

float P006::rateOf(const RQSkeletonAnimation& bubble) const
{
    return kindOf(bubble) == kAlarmClock ? m_speed * 1.5f : m_speed;
}

void P006::speedUpEveryTenSeconds()
{
    if (m_frame.getTime() % 10 != 0)
        return;
    // The new speed also reaches bubbles already rising; the new level counts from the next wave.
    m_speed += 2;
    ++m_level;
    updateBubbleAction();
}

void P006::updateBubbleAction()
{
    // A special bubble still in its wait has no path and is passed over; bubbleAction later gives
    // it the rate of that moment.
    for (const auto& bubble : m_bubbles)
        if (auto* path = dynamic_cast<SpeedAction*>(bubble->getActionByTag(kPathTag)))
            path->setRate(rateOf(*bubble));
}

// Popping

void P006::bubbleClick(RQSkeletonAnimation* bubble)
{
    bubble->noClickMoveEffect();
    bubble->setClickAble(true);
    bubble->setOnTouchAble([this, bubble](Node*, RQTouchEvent*) {
        pop(bubble);
        return true;
    });
}

void P006::pop(RQSkeletonAnimation* bubble)
{
    bubble->setEnabled(false, true);
    const Vec2 above = bubble->getPosition() + kAboveBubble;
    switch (kindOf(*bubble)) {
    case kBomb: {
        Common::sound.play("P006:6003");
        const int left = m_frame.getTime() - CourseFrame::kTimeStep;
        // With less than two steps left the time drops straight to 0; with exactly two, one step
        // remains.
        changeTime(left < CourseFrame::kTimeStep ? 0 : left, flourish::kMinusTwo, above);
        break;
    }
    case kAlarmClock:
        Common::sound.play("P006:6002");
        changeTime(m_frame.getTime() + CourseFrame::kTimeStep, flourish::kPlusTwo, above);
        break;
    case kPlain:
        Common::sound.play("P006:6001");
        flourish::floatUp(flourish::kPlusTen, *m_bubbleLayer, above, flourish::kHop);
        m_frame.addScore(kPointsPerBubble);
        break;
    }
    bubble->playAnimation(kPopAnimation);
    bubble->runActionDelay(bubble->getAnimationDuration(kPopAnimation), [this, bubble] { removeBubble(bubble); });
}

void P006::changeTime(int seconds, const char* numberPicture, Vec2 place)
{
    m_frame.setTime(seconds);
    m_frame.startCountdown();
    m_frame.throbClock();
    flourish::floatUp(flourish::kClock, *m_bubbleLayer, place + Vec2(-20, 0), flourish::kHop, flourish::kClockZ);
    flourish::floatUp(numberPicture, *m_bubbleLayer, place + Vec2(60, 0), flourish::kHop);
}

// Stopping

void P006::pauseAction()
{
    // Timer and spawner both bring bubbles, so both have to halt. The timer is dropped and made
    // anew by startWaves, while the spawner keeps its place in the wave.
    unschedule(kWaveTimer);
    if (m_spawner)
        m_spawner->pause();
    for (const auto& bubble : m_bubbles)
        bubble->pause();
}

void P006::resumeAction()
{
    for (const auto& bubble : m_bubbles)
        bubble->resume();
    if (m_spawner)
        m_spawner->resume();
    m_frame.startCountdown();
    startWaves();
}

void P006::hideBubbles()
{
    unschedule(kWaveTimer);
    if (m_spawner)
        m_spawner->removeFromParent();
    // The bubbles stay in m_bubbles, merely out of sight; without timer and spawner no new ones
    // arrive.
    for (const auto& bubble : m_bubbles)
        bubble->setVisible(false);
}

} // namespace vellory
