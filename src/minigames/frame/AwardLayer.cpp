/*
 * Shows the result of a game: the score, the best score, a medal and an experience bar that fills
 * up and may end in a level-up. setAwardData has to come before init, because it stores the score,
 * level and experience that init draws from. init builds the sheet and starts the bar; after that
 * callbacks lead from runBar to updateLevelIcon, and a tap leads through dismissLevelUp to
 * showNextLevel. The profile is changed only in setAwardData, and the animation replays the gain.
 */
#include "minigames/frame/AwardLayer.h"

#include "content/profile/UserInfo.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "minigames/frame/Flourishes.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/Loading.h"
#include "shell/ModalDialog.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

enum ZOrder { kBarFrameZ = 9, kBarZ = 10, kLevelUpZ = 1000, kDialogZ = 1001 };
constexpr std::string_view kLogTag = "Award";
constexpr const char* kCountingSound = "P002:2004";

std::string medalPicture(int number, const char* suffix = "")
{
    return fmt::format("game/P010_course/medal{:02}{}.png", number, suffix);
}

const char* attributePicture(GameNumber game)
{
    switch (game) {
    case GameNumber::Bubbles: return "game/P010_course/sort04.png";
    case GameNumber::Cards: return "game/P010_course/sort03.png";
    case GameNumber::Tiles: return "game/P010_course/sort02.png";
    default: return "game/P010_course/sort01.png";
    }
}

const char* congratulation(int newLevel)
{
    if (newLevel == kHighestLevel)
        return isChinese() ? "课程完成！恭喜你获得了新的称号！"
                           : "Course completed! Congratulations for your new title!";
    return isChinese() ? "课程等级提升！恭喜！" : "Course level up! Congratulations!";
}

void write(Label* label, const std::string& text)
{
    styleLabel(label);
    label->setString(text);
}

} // namespace

void AwardLayer::setAwardData(GameNumber game, int score)
{
    UserInfo& profile = *UserInfo::getInstance();
    // A copy from before the score is added: the bar starts from these old values, although the
    // profile moves on below.
    const _MiniGameData before = profile.getMiniGameData(game);
    m_game = game;
    m_score = score;
    m_level = before.level;
    m_counter = before.exp;
    // getExp reads m_game and m_score, so both must be set by now.
    m_experience = {before.exp, getExp(), UserInfo::getUpgradeNeedEXP(game, before.level)};
    Log::debug(kLogTag, "currentExp:{},needExp:{}", m_experience.before, m_experience.needed);

    profile.addMiniGameScore(game, score);
    // Read after the score is added, so that this game counts too; initAwardData takes a score
    // equal to the best as a new best, a tie included.
    m_bestScore = profile.getMiniGameData(game).bestScore;
}

int AwardLayer::getExp() const
{
    return UserInfo::convertScoreToExp(m_game, m_score);
}

bool AwardLayer::init()
{
    // If the base fails or the document cannot be made, m_sheet is null and init gives up before
    // any step touches it.
    m_sheet = PBase::init() ? RQLayerJson::create("game/json/award.json") : nullptr;
    if (!m_sheet)
        return false;
    initDialog();
    initAwardData();
    initOk();
    // Comes after initAwardData, which sets the m_medal that centreMedalOnBar moves.
    initProGress();
    return true;
}

void AwardLayer::initDialog()
{
    XNUtils::centreInWindow(*m_sheet);
    m_dialog = ModalDialog::create(m_sheet, true);
    m_dialog->setKeyEscapeClose(false);

    RQSprite* light = m_sheet->getSubSprite("light_bg");
    light->setPosition(light->getPosition() + Vec2(-2, -1));
    light->setScale(0.9f);
    // Ends any motion the light already has and puts its angle back, so that only the spin below
    // turns it.
    light->stopAllActions();
    light->restoreSavedRotation();
    light->runAction(spin(10));

    Node* levelUp = m_sheet->getSubNode("medal_layer");
    levelUp->setLocalZOrder(kLevelUpZ);
    // Transparent rather than hidden: updateLevelIcon fades it in.
    levelUp->setOpacity(0);
    // Styled here, though its congratulation only arrives with a level-up.
    styleLabel(m_sheet->getSubLabel("text01"), {.wrapWidth = 576});
    addChild(m_dialog, kDialogZ);
}

void AwardLayer::initAwardData()
{
    Node* newBest = m_sheet->getSubNode("newbestscore");
    newBest->setVisible(m_score == m_bestScore);
    if (newBest->isVisible())
        newBest->runAction(bob({0, 5}, 0.8f));

    write(m_sheet->getSubLabel("score"), std::to_string(m_score));
    write(m_sheet->getSubLabel("bestsore"), std::to_string(m_bestScore));
    write(m_sheet->getSubLabel("sortscore"), fmt::format("+{}", UserInfo::convertScoreToAttribute(m_game, m_score)));

    RQSprite* attribute = m_sheet->getSubSprite("sort01");
    attribute->loadSpriteTexture(attributePicture(m_game));
    XNUtils::playParticle("particles/getaward.plist", attribute);

    m_medal = m_sheet->getSubSprite("medal01");
    // The small medal is the one being worked towards: level 0 shows 01. Reaching level 1 brings
    // up 01_big in updateLevelIcon, and showNextLevel then moves this one on to 02.
    m_medal->loadSpriteTexture(medalPicture(m_level + 1));
    XNUtils::playParticle("particles/medal.plist", m_medal);
}

void AwardLayer::initOk()
{
    const auto leaveFor = [this](GameNumber scene) {
        // The scene is captured by copy, as the handler runs after leaveFor has returned.
        return [this, scene] {
            closeAwardLayer();
            Loading::gotoScene(scene);
        };
    };
    m_sheet->setSubNodeOnClick("okbutton", leaveFor(GameNumber::Shop));
    m_sheet->setSubNodeOnClick("replaybtn", leaveFor(m_game));
}

void AwardLayer::initProGress()
{
    // The document's own bar only marks the place.
    Node* place = m_sheet->getSubNode("bar_bottom");
    for (const char* name : {"bar_bottom", "bar_fill", "bar_add_label"})
        m_sheet->getSubNode(name)->setVisible(false);
    m_barLabel = m_sheet->getSubLabel("bar_label");
    styleLabel(m_barLabel);
    // At the highest level there is nothing left to fill, so neither m_barFrame nor m_bar is made.
    if (m_level >= kHighestLevel)
        return centreMedalOnBar();

    m_barFrame = XNUtils::sprite("game/P010_course/bar_bottom.png");
    m_bar =
        ProgressTimer::create(XNUtils::sprite("game/P010_course/bar_fill.png"), ProgressTimer::Direction::LeftToRight);
    m_barFrame->setPosition(place->getPosition());
    m_bar->setPosition(place->getPosition());
    place->getParent()->addChild(m_barFrame, kBarFrameZ);
    place->getParent()->addChild(m_bar, kBarZ);

    showCount(m_counter, m_experience.needed);
    m_bar->setPercentage(m_experience.startPercent());
    Log::debug(kLogTag, "getExp:{}", m_experience.gained);
    Log::debug(kLogTag, "count:{}", m_experience.endPercent());
    if (m_experience.endPercent() > 0)
        runBar();
}

void AwardLayer::runBar()
{
    Label* gain = m_sheet->getSubLabel("bar_add_label");
    write(gain, fmt::format("+{}", m_experience.gained));
    gain->setVisible(true);
    gain->runAction(sequence(moveBy(2, {0, 50}), hide()));

    const auto target = static_cast<float>(m_experience.endPercent());
    // The time follows the end value, not the distance: ending at 60 takes 0.6 seconds from any
    // start.
    const float seconds = target * 0.01f;
    m_bar->runAction(sequence(delay(1), playSound(kCountingSound),
                              progressFromTo(seconds, m_experience.startPercent(), target),
                              call([] { Common::sound.stop(kCountingSound); })));

    // At least 1, so that the division below cannot meet zero.
    const int points = std::max(m_experience.counted(), 1);
    // The points share the bar's time, so count and bar finish together: 30 points in 0.6 seconds
    // make 0.02 each.
    Action* onePoint = sequence(delay(seconds / static_cast<float>(points)), call([this] { countOnePoint(); }));
    Action* levelUp = m_experience.reachesNextLevel() ? call([this] { updateLevelIcon(); }) : nullptr;
    // Waits the same second as the bar; a level-up follows only after the last point.
    m_barLabel->runAction(sequence(delay(1), repeat(onePoint, points), levelUp));
}

void AwardLayer::countOnePoint()
{
    showCount(++m_counter, m_experience.needed);
    Log::debug(kLogTag, "curLevelExp:{},getExp:{}", m_counter, m_experience.gained);
}

void AwardLayer::showCount(int experience, int needed)
{
    m_barLabel->setString(fmt::format("{}/{}", experience, needed));
}

void AwardLayer::updateLevelIcon()
{
    // Raised first, because the medal and the text below are those of the level just reached.
    ++m_level;
    RQLayer* levelUp = m_sheet->getSubLayer("medal_layer");
    levelUp->runAction(fadeIn(1));
    levelUp->noClickMoveEffect();
    levelUp->setOnClick([this] { dismissLevelUp(); });
    levelUp->setCustomizeTouchRect(levelUp->getSelfRectInNode(), true);

    RQSprite* medal = m_sheet->getSubSprite("medal_big");
    medal->loadSpriteTexture(medalPicture(m_level, "_big"));
    m_bigMedalEffect = XNUtils::playParticle("particles/medalbig.plist", medal);
    m_sheet->getSubLabel("text01")->setString(congratulation(m_level));
    Common::sound.play("Common:medal");
    Common::sound.play("P005:5005");
}

void AwardLayer::dismissLevelUp()
{
    Common::sound.play("P005:5004");
    RQLayer* levelUp = m_sheet->getSubLayer("medal_layer");
    // A tap may come within the second of fading in; without this the two fades would work against
    // each other.
    levelUp->stopAllActions();
    levelUp->setEnabled(false, true);
    levelUp->runAction(sequence(fadeOut(1), call([this, levelUp] {
                                    levelUp->setClickAble(false);
                                    if (m_bigMedalEffect)
                                        m_bigMedalEffect->setVisible(false);
                                    showNextLevel();
                                })));
}

void AwardLayer::showNextLevel()
{
    // The way here leads through runBar, so the frame and the bar exist.
    if (m_level == kHighestLevel) {
        m_barFrame->setVisible(false);
        m_bar->setVisible(false);
        return centreMedalOnBar();
    }
    m_medal->loadSpriteTexture(medalPicture(m_level + 1));
    XNUtils::playParticle("particles/medalchange.plist", m_medal->getParent(), m_medal->getPosition());
    // The new level starts from an empty bar and with its own requirement.
    m_bar->setPercentage(0);
    showCount(0, UserInfo::getUpgradeNeedEXP(m_game, static_cast<_eGameLevel>(m_level)));
}

void AwardLayer::centreMedalOnBar()
{
    m_barLabel->setVisible(false);
    // bar_bottom is hidden, but its position still gives the height.
    m_medal->setPosition(
        {visibleRectIn(*m_medal->getParent()).midX(), m_sheet->getSubNode("bar_bottom")->getPosition().y});
}

void AwardLayer::showAwardLayer()
{
    // Without a successful init there may be no dialog to show.
    if (!m_dialog)
        return;
    m_dialog->show(QVModalDialogAnimationType::EaseBack);
    XNUtils::playParticle("particles/reward.plist", m_sheet->getParent(), m_sheet->getPosition());
    Common::sound.play("P001:1007");
}

void AwardLayer::closeAwardLayer()
{
    // The sound below plays even when there is no dialog to close.
    if (m_dialog)
        m_dialog->close();
    Common::sound.play("Common:close");
}

} // namespace vellory
