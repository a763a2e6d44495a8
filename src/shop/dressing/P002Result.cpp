// A guest's result: the spotlight, the rolling score, the evaluation card and her photo.
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/DressRemark.h"
#include "engine/core/Numbers.h"
#include "engine/files/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/ClippingNode.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/ModalDialog.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/dressing/P002.h"
#include "shop/dressing/ResultPieces.h"

#include <fmt/format.h>

namespace vellory {

namespace {

// Both are orders among the scene's own children; the spotlight's darkness covers the evaluation
// too.
enum ZOrder { kEvaluationZ = 1001, kSpotlightZ = 99999 };

/// The places of the doll that the spotlight visits, in the document.
constexpr std::array<Vec2, 7> kSpotlightTour{
    {{280, 1000}, {220, 800}, {340, 600}, {280, 400}, {340, 600}, {220, 800}, {340, 1000}}};

// Names the timer, so that stopCounter ends the counting whichever call of startCounter began it.
constexpr const char* kCounterTimer = "rollScore";
constexpr const char* kCounterSound = "P002:2004";
constexpr float kCounterTick = 0.05f;
// With a tick of 0.05 seconds, one start of the counter runs for at most 50 seconds.
constexpr int kMostCounterTicks = 1000;
// Marks the sequence that pauses and restarts the counter, so that rollScore can cancel it.
constexpr int kCounterRestTag = 1;
constexpr int kDigitCount = 5;
constexpr int kLargestShownScore = 99999;

/// From the counter's stop.
constexpr float kFirstStarSeconds = 3.8f;
// The second star follows at 4.3 seconds, the third at 4.8.
constexpr float kSecondsPerStar = 0.5f;

// Five stars are "perfect", three and four "great", fewer "good". The words are also node names on
// the evaluation card.
const char* gradeWordFor(int stars)
{
    return stars == Grade::kTopStars ? "perfect" : stars >= 3 ? "great" : "good";
}

/// Cuts the digit from the strip of all ten.
void showDigit(Node& place, int digit)
{
    // The place remembers its sprite through a weak pointer, so the first call creates it and
    // later ones only move the cut-out: digit 3 starts three tenths along the strip.
    Sprite* sprite = place.getUserData<WeakPtr<Sprite>>();
    if (!sprite) {
        sprite = Sprite::create("game/p002_dress/dress_result/number.png");
        sprite->setPosition(place.getContentSize().center());
        place.addChild(sprite);
        place.setUserData(WeakPtr(sprite));
    }
    const Size strip = sprite->getTexture()->getContentSize();
    const float width = strip.width / 10;
    sprite->setTextureRect({width * static_cast<float>(digit), 0, width, strip.height});
}

} // namespace

// Runs while the guest is being welcomed, long before there is a score, and leaves all of it
// hidden or disabled. The score bar exists for guests alone.
void P002::initResultMark()
{
    node("dress_result")->setOpacity(0);
    node("star_full")->setVisible(false);
    m_scoreBar.emplace(*getDocument());
    showScore(0);

    RQSprite* confirm = getDocument()->getSubSprite("dress_result_confirm");
    confirm->setEnabled(false);
    confirm->setOpacity(0);
    confirm->setOnClick([this] { confirmResult(); });

    XNUtils::reorderNodeToOtherParent(node("evaluate_bg"), this);
    m_evaluateDialog = ModalDialog::create(getDocument()->getSubBase("evaluate_bg"), false);
    // Escape must not close the card: confirmResult is what records the visit and leaves the room.
    m_evaluateDialog->setKeyEscapeClose(false);
    addChild(m_evaluateDialog, kEvaluationZ);
}

// Darkens the scene except for a spot that wanders over the doll for two seconds, then grows and
// centres for one more. When it is done the darkness is removed and the scoring starts.
void P002::showLensMaskLayer()
{
    Sprite* spot = Sprite::create("game/p002_dress/circle.png");
    spot->setScale(TO_SCALE_WIDTH);
    ClippingNode* darkness = ClippingNode::create(spot);
    // Inverted, the stencil keeps the black layer out of the spot and lets it cover the rest.
    darkness->setInverted(true);
    darkness->setAlphaThreshold(0);
    darkness->addChild(LayerColor::create(withAlpha(kBlack)));
    addChild(darkness, kSpotlightZ);

    std::vector<Vec2> tour;
    // The tour is given in the document's coordinates, but the spot moves in a child of the scene.
    for (const Vec2& place : kSpotlightTour)
        tour.push_back(getDocument()->convertToWorldSpace(place));
    Common::sound.play("Common:SFX");
    spot->runAction(sequence(cardinalSplineBy(2, std::move(tour)),
                             spawn(scaleBy(1, 12), moveTo(1, getVisibleRect().center())), call([this, darkness] {
                                 darkness->removeFromParent();
                                 calculateResult();
                             })));
}

// The grade must be set before the card is filled, because the remark, the suggestion and the word
// depend on it. The stars are left in the profile here, while the guest counts as served only in
// confirmResult.
void P002::calculateResult()
{
    Common::sound.play("P001:1009");
    m_totalScore = getDressScore();
    m_grade = calculateStarAndPercent(m_totalScore);
    fillEvaluationCard();

    UserInfo& profile = *UserInfo::getInstance();
    if (m_grade.stars == Grade::kTopStars)
        profile.achievementPlus1(kFiveStarGuests, false);
    profile.achievementPlus1(kGuestsServed, false);
    profile.returnSource = UserInfo::kFromDressingRoom;
    profile.pendingStars = m_grade.stars;
    showResultMark();
}

void P002::fillEvaluationCard()
{
    const std::vector<std::string> remarks = cells::items(DressRemark::find(m_grade.stars)->remarks);
    // Kept in a member because awardStar speaks the remark that is written here.
    m_remarkIndex = Random::randomIndex(remarks);
    Label* remark = getDocument()->getSubLabel("remark_text");
    remark->setString(remarks[m_remarkIndex]);
    remark->setTextColor(withAlpha(kWhite));
    styleLabel(remark, {.english = 60, .wrapWidth = isChinese() ? 320.0f : 0});

    RQSprite* suggestion = getDocument()->getSubSprite("clothes_icon");
    // One or two stars bring a suggestion of what to wear.
    suggestion->setVisible(m_grade.stars < 3);
    if (suggestion->isVisible())
        showSuggestion(*suggestion, {"clothes", "skirt", "coat"});

    for (const std::string_view word : {"perfect", "great", "good"})
        node(word)->setVisible(word == gradeWordFor(m_grade.stars));
}

// Splits the total into the outfit's share and the skill's bonus. For 38400 with a bonus of 12800,
// the outfit earns 60 percent in 3 seconds and the total 80 percent in 4. The counter starts at
// 38400 / 4 = 9600 points a second, rests with the bar after 3 seconds, and goes on at 12800 / 1.
void P002::showResultMark()
{
    Node* shade = node("result_shade");
    shade->setOpacity(0);
    shade->runAction(sequence(show(), fadeIn(0.15f)));
    node("dress_result")->runAction(fadeIn(0.15f));
    // Lifts the doll above the shade, which dims the room behind her.
    m_model->setLocalZOrder(shade->getLocalZOrder() + 1);

    // Nothing else of the room changes while she is judged: the item icons keep the states they had.
    unscheduleAll();
    const int bonus = getExtraScore();
    const Grade outfit = calculateStarAndPercent(m_totalScore - bonus);
    m_scoreBar->climb(outfit, m_grade, bonus);
    // The divisor is at least 1, since the lowest grade already has 20 percent.
    startCounter(static_cast<float>(m_totalScore) / m_grade.seconds());
    Common::sound.play("P002:2005");

    // The counter rests with the bar, and then counts the skill's share.
    if (outfit.percent < m_grade.percent) {
        // The test above keeps this divisor above zero. The percents are equal when the bonus is
        // too small to add one, or when the outfit alone reaches 100; the counter then runs
        // through without a rest.
        const float bonusPerSecond = std::trunc(static_cast<float>(bonus) / (m_grade.seconds() - outfit.seconds()));
        runAction(sequence(delay(outfit.seconds()), call([this] {
                               unscheduleAll();
                               Common::sound.stop(kCounterSound);
                           }),
                           delay(ScoreBar::kBonusPause),
                           call([this, bonusPerSecond] { startCounter(bonusPerSecond); })),
                  kCounterRestTag);
    }
}

void P002::startCounter(float scorePerSecond)
{
    // 9600 points a second make steps of 480. The minimum of 1 keeps a very low score moving.
    m_rollStep = std::max(truncateToInt(scorePerSecond * kCounterTick), 1);
    schedule(kCounterTimer, [this](float) { rollScore(); }, {kCounterTick, kMostCounterTicks - 1});
    Common::sound.play(kCounterSound);
}

void P002::stopCounter()
{
    unschedule(kCounterTimer);
    Common::sound.stop(kCounterSound);
}

// The last step is cut to land on the total: with steps of 300, a score of 1000 shows 300, 600,
// 900, 1000. A total of 0 is finished at the first tick.
void P002::rollScore()
{
    m_shownScore = std::min(m_shownScore + m_rollStep, m_totalScore);
    showScore(m_shownScore);
    if (m_shownScore < m_totalScore)
        return;
    // If the total is reached before the rest is over, the pending restart has to go, or the
    // counter would run again and call showEvaluation a second time.
    stopActionByTag(kCounterRestTag);
    stopCounter();
    showEvaluation();
}

// number_1 holds the units, so 12345 puts 5 there and 1 in number_5. Shorter scores get leading
// zeros. The cap touches the display alone, not the score that is graded.
void P002::showScore(int score)
{
    score = std::min(score, kLargestShownScore);
    for (int place = 1; place <= kDigitCount; ++place, score /= 10)
        showDigit(*node(fmt::format("number_{}", place)), score % 10);
}

// Times are counted from the counter's stop. The bar, doll and score fade from 3 seconds on, and
// the card opens at 3.3. With four stars they pop at 3.8, 4.3, 4.8 and 5.3, and the confirm button
// follows at 5.8.
void P002::showEvaluation()
{
    Common::sound.play("P002:2003");
    runActionDelay(3, [this] {
        m_scoreBar->fadeAway(0.1f);
        m_model->runAction(fadeOut(0.1f));
        node("result_shade")->runAction(fadeOut(0.1f));
        node("dress_result")->runAction(sequence(delay(0.1f), fadeOut(0.1f)));
    });
    runActionDelay(3.3f, [this] {
        node("result_shade")->runAction(fadeIn(0.1f));
        m_evaluateDialog->show(QVModalDialogAnimationType::EaseBack);
        playResultMusic(*this);
    });

    const auto afterStars = [](int count) { return kFirstStarSeconds + kSecondsPerStar * static_cast<float>(count); };
    for (int star = 1; star <= m_grade.stars; ++star)
        runActionDelay(afterStars(star - 1), [this, star] { awardStar(star); });
    runActionDelay(afterStars(m_grade.stars), [this] { offerConfirmButton(); });
}

// The fifth star also brings up star_full once its own animation has ended. The last star earned
// is followed by the spoken remark: four stars with remark index 1 play "P002:remark402", as the
// sounds count from 1.
void P002::awardStar(int star)
{
    const std::string name = fmt::format("star_{:02}", star);
    popStar(*getDocument(), name, "P002:2002");
    if (star == Grade::kTopStars) {
        const float popSeconds = getDocument()->getSubSkeleton(name)->getAnimationDuration("aniStar");
        node("star_full")->runAction(sequence(delay(popSeconds), show()));
    }
    if (star == m_grade.stars)
        runAction(sequence(delay(0.5f), playSound(fmt::format("P002:remark{}0{}", star, m_remarkIndex + 1))));
}

void P002::offerConfirmButton()
{
    RQSprite* confirm = getDocument()->getSubSprite("dress_result_confirm");
    // The button takes touches only when it has fully appeared, so a hasty tap cannot skip the
    // stars.
    confirm->runAction(sequence(fadeIn(0.2f), call([confirm] {
                                    confirm->setEnabled(true);
                                    XNUtils::playParticle("particles/okicon.plist", confirm);
                                    repeatUpMoveNode(*confirm);
                                })));
}

void P002::repeatUpMoveNode(Node& node)
{
    node.runAction(bob({0, 10}, 1.5f));
}

// The photo is taken first, while the doll is still at hand, and then the guest is marked as
// served. After that the card closes and the room is left.
void P002::confirmResult()
{
    UserInfo& profile = *UserInfo::getInstance();
    profile.lastClientTheme = m_theme;
    saveGuestPhoto();
    profile.setClientIsServiced(m_modelName.c_str());
    m_evaluateDialog->close();
    leaveForShop();
}

void P002::saveGuestPhoto()
{
    const Rect inWorld = getDocument()->getSubLayer("snapshot_rect")->getSelfRectInWorld();
    // The frame is taken into the doll's own space, because she is drawn alone, without the
    // document around her.
    const Rect frame = transformRect(m_model->getWorldToNodeTransform(), inWorld);
    // Rounded, so that a width of 299.9998 left by the transforms still gives 300 pixels.
    RenderTexture* photo = RenderTexture::create(static_cast<int>(std::lround(frame.size.width)),
                                                 static_cast<int>(std::lround(frame.size.height)));
    m_model->saveCurrentPosition();
    // showEvaluation has faded her out, and without this the picture would be empty.
    m_model->setOpacity(kOpaque);
    // A frame whose origin is {-150, -20} draws her at {150, 20}.
    m_model->setPosition(-frame.origin);
    photo->render(*m_model);
    photo->saveToFile(FileUtils::getWritablePath() + kGuestPhoto);
    m_model->restoreSavedPosition();
    // She is opaque again by now and would otherwise reappear behind the card.
    m_model->setVisible(false);
}

} // namespace vellory
