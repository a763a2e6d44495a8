/*
 * Covers a course game with a shared document, fitted to the game by its number, and moves a
 * finger over it as a demonstration. `show` builds everything and must succeed before the other
 * methods, which use `m_document` and `m_finger`. A game composes its demonstration from steps
 * such as `press` and `ripple` and passes it to `demonstrateOnce` or `demonstrateForever`; tapping
 * play runs `dismiss` and then the game's callback.
 */
#include "minigames/frame/TipsScreen.h"

#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/LabelStyle.h"
#include "shell/Loading.h"
#include "shell/Motions.h"
#include "shell/PBase.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

enum ZOrder { kFingerZ = 100, kTipsZ = 999 };
constexpr const char* kDemonstrationTimer = "showFingerTips";
constexpr float kMoreGamesClearance = 80;

struct Wording {
    const char* title;
    const char* rule;
};

// `layer` names the part of the shared document that is shown for this game and hidden for the
// others.
struct Lesson {
    GameNumber game;
    const char* layer;
    Wording english;
    Wording chinese;
};

constexpr Lesson kLessons[] = {
    {GameNumber::Quiz,
     "answer_layer",
     {"Fashion Q&A", "Choose the right answer to each question."},
     {"时尚问答", "根据问题选择正确答案获得分数"}},
    {GameNumber::Bubbles,
     "bubble_layer",
     {"Color Appreciation", "Click the bubbles to get scores."},
     {"色彩鉴赏", "点爆泡泡以获得分数"}},
    {GameNumber::Cards,
     "card_layer",
     {"Style Classification", "Find all the matching cards to win!"},
     {"风格归类", "找到所有配对的卡牌就能赢"}},
    {GameNumber::Tiles,
     "rectangle_layer",
     {"Outfit Sorting", "Do not click on the white area!"},
     {"服装整理", "逐行点击彩色方块以获得分数"}},
};

Vec2 worldPositionOf(const Node& node)
{
    return node.getParent()->convertToWorldSpace(node.getPosition());
}

} // namespace

bool TipsScreen::show(PBase& scene, std::function<void()> demonstrate, std::function<void()> play)
{
    m_document = RQLayerJson::create(kDocument);
    if (!m_document)
        return false;

    const Rect visible = scene.getVisibleRect();
    Node* slat = m_document->getSubNode("slat_bg");
    // Half the difference in height: with 1200 visible and a window of 1000, the slat rises by
    // 100.
    slat->setPositionY(slat->getPosition().y + (visible.size.height - scene.getWinSize().height) / 2);
    m_document->getSubNode("tipLayer")->setPositionY(visible.midY());

    describeLesson(scene.getGameNumber());
    wireButtons(std::move(play));
    addFinger();
    scene.addChild(m_document, kTipsZ);
    // `dismiss` cancels this timer by name, so after a tap on play within 0.8 seconds the
    // demonstration does not start.
    m_document->scheduleOnce(kDemonstrationTimer, 0.8f, std::move(demonstrate));
    return true;
}

void TipsScreen::describeLesson(GameNumber game)
{
    Label* title = m_document->getSubLabel("text_lesson");
    Label* rule = m_document->getSubLabel("text_tips");
    styleLabel(title, {.chinese = times(1.5f)});
    styleLabel(rule, {.chinese = times(1.5f), .wrapWidth = 537});

    for (const Lesson& lesson : kLessons) {
        // A game without an entry gets none of these layers, and the labels keep their earlier
        // text.
        m_document->getSubNode(lesson.layer)->setVisible(lesson.game == game);
        if (lesson.game == game) {
            const Wording& wording = isChinese() ? lesson.chinese : lesson.english;
            title->setString(wording.title);
            rule->setString(wording.rule);
        }
    }
}

void TipsScreen::wireButtons(std::function<void()> play)
{
    RQSprite* exitButton = m_document->getSubSprite("exit_btn");
    exitButton->setOnClick([] {
        Common::sound.play("Common:button");
        Loading::gotoScene(GameNumber::Shop);
    });
    if (CommonWithNewFunction::isShowBigMoreGameButton())
        exitButton->setPositionX(exitButton->getPosition().x + kMoreGamesClearance);

    RQSprite* playButton = m_document->getSubSprite("play_btn");
    playButton->runAction(pulse(1.1f, 1, 0.7f));
    playButton->setOnClick([this, play = std::move(play)] {
        Common::sound.play("Common:button");
        dismiss();
        play();
    });
}

void TipsScreen::addFinger()
{
    const Node& card = *m_document->getSubNode("tips_bg");
    const Size size = card.getContentSize();
    m_finger = XNUtils::sprite("button/finger.png");
    // For a card of 600 by 400 at (500, 500) this gives (700, 250).
    m_finger->setPosition(worldPositionOf(card) + Vec2(size.width / 2 - 100, -size.height / 2 - 50));
    m_finger->saveCurrentPosition();
    m_finger->setVisible(false);
    m_document->addChild(m_finger, kFingerZ);
}

void TipsScreen::dismiss()
{
    m_document->unschedule(kDemonstrationTimer);
    m_finger->stopAllActions();
    m_document->setEnabled(false, true);
    m_document->runActionFadeOut(1);
}

void TipsScreen::demonstrateOnce(Action* steps)
{
    // Qualified, because the member `show` hides the function of that name.
    m_finger->runAction(sequence(vellory::show(), steps, hide()));
}

void TipsScreen::demonstrateForever(Action* steps)
{
    // Each round starts from the saved position, since the steps may leave the finger on a target.
    m_finger->runAction(
        repeatForever(sequence(place(m_finger->getSavedPosition()), vellory::show(), steps, hide(), delay(3))));
}

Action* TipsScreen::press(const Node& target, float seconds) const
{
    // The spot is fixed when the action is built, so a target that moves later is missed. The tip
    // is taken to lie half the picture's size right of and above the finger's position: a finger
    // of 100 by 120 stops 50 left of and 60 below the target.
    const Vec2 spot = worldPositionOf(target) - m_finger->getContentSize().center();
    return sequence(moveTo(seconds, spot), scaleTo(0.1f, 0.7f), scaleTo(0.1f, 1));
}

Action* TipsScreen::ripple() const
{
    // The tip is worked out when the step runs, from wherever the finger then is; straight after
    // `press` that is the target's position.
    return call([](Node* finger) {
        const Vec2 tip = finger->getPosition() + finger->getContentSize().center();
        XNUtils::playParticle("particles/fingerclick.plist", finger->getParent(), tip);
    });
}

} // namespace vellory
