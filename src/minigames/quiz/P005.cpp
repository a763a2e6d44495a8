/*
 * Asks picture questions one after another until the time runs out. `init` puts a worked example
 * on the tips and the first question on a sheet beneath. A tap goes to `answer`, which judges it,
 * changes the score or the time and moves the list on; `nextQuestion` then fills the waiting sheet
 * and slides it in while the other leaves. `readAnswerOptions` must come before `isCorrect` for
 * the same question, because it sets the `m_chosenGroup` by which the answer is found. Clock,
 * pausing and ending belong to `m_frame`, which calls back through the hooks.
 */
#include "minigames/quiz/P005.h"

#include "content/tables/AnswerTemplate.h"
#include "content/tables/Cells.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Shuffle.h"
#include "engine/render/TextureCache.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/documents/RQLayerJsonPreload.h"
#include "framework/utils/Random.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/PLoader.h"
#include "shell/XNUtils.h"

#include <numeric>

namespace vellory {

namespace {

const PLoader s_loader(GameNumber::Quiz, &P005::createSceneNode, &P005::asyncLoadSceneResource);

constexpr CourseFrame::Rules kRules{.document = "game/json/p005_answer.json", .seconds = 60, .dialogZ = 0};
constexpr const char* kRightMark = "game/p005_answer/right.png";
constexpr const char* kWrongMark = "game/p005_answer/error.png";
constexpr const char* kPlate = "game/p005_answer/answer/answer_bottom.png";
constexpr int kExampleQuestion = 1;
constexpr int kPlatesTag = 99;
constexpr int kPlatesZ = -1;
constexpr float kIconScale = 1.4f;

// The options are lettered in English and numbered in Chinese.
void styleLetters(RQLayerJson& document, const std::string& prefix, const std::string& suffix, FontSize chinese)
{
    for (int i = 0; i < P005::kOptionCount; ++i) {
        // With `i` at 1, the second sheet's label is `answerB_next`, and in Chinese it reads 2.
        Label* letter = document.getSubLabel(prefix + static_cast<char>('A' + i) + suffix);
        styleLabel(letter, {.chinese = chinese});
        if (isChinese())
            letter->setString(std::to_string(i + 1));
    }
}

RQSprite* addMark(Node& option, const char* picture)
{
    RQSprite* mark = XNUtils::sprite(picture);
    mark->setPosition(option.getContentSize().center());
    // On an icon at 1.4 the mark gets about 0.71, and so appears at its normal size; at 1 it stays
    // 1.
    mark->setScale(std::min(1.0f, 1 / option.getScale())); // no larger on an enlarged icon
    option.addChild(mark);
    return mark;
}

Node& emptyPlatesOf(Node& sheet)
{
    // The layer is made once per sheet and emptied for each question, so plates do not linger
    // behind pictures that need none.
    if (!sheet.getChildByTag(kPlatesTag))
        sheet.addChild(RQLayer::create(), kPlatesZ, kPlatesTag);
    Node& plates = *sheet.getChildByTag(kPlatesTag);
    plates.removeAllChildren();
    return plates;
}

// An icon is drawn small, so it is enlarged to sit well on its plate.
void standOnPlate(RQSprite& option, Node& plates)
{
    option.setScale(kIconScale);
    RQSprite* plate = XNUtils::sprite(kPlate);
    plate->setPosition(option.getPosition());
    plates.addChild(plate);
}

} // namespace

void P005::asyncLoadSceneResource()
{
    RQLayerJsonPreload::getInstance().asyncPreload(kRules.document);
    RQLayerJsonPreload::getInstance().asyncPreload(TipsScreen::kDocument);
}

P005::P005() : m_frame(*this, kRules) {}

bool P005::init()
{
    const CourseFrame::Hooks hooks{
        .demonstrate = [this] { showFingerTips(); },
        .play =
            [this] {
                m_frame.setRunning();
                m_frame.startCountdown();
            },
        .pause = [this] { pauseQuestion(); },
        .resume =
            [this] {
                resumeQuestion();
                m_frame.startCountdown();
            },
        .stop = [this] { hideQuestions(); },
    };
    if (!PBase::init() || !m_frame.init(hooks))
        return false;
    // The example comes first: it sets `m_chosenGroup` for its own question and picks the finger's
    // target by it, and then `initAnswer` overwrites the group with that of the first real
    // question.
    showExample();
    m_frame.addDialogs();
    initAnswer();
    return true;
}

void P005::onEnterTransitionDidFinish()
{
    PBase::onEnterTransitionDidFinish();
    m_frame.onSceneEntered();
}

void P005::onExit()
{
    PBase::onExit();
    m_frame.onSceneLeft();
}

// The table

std::string P005::readTopic(int id)
{
    return AnswerTemplate::find(id)->question;
}

std::vector<std::string> P005::readAnswerOptions(int id)
{
    // Groups are separated by semicolons, and one is picked at random. Its index is kept: if index
    // 1 of three groups is drawn, `readCorrectAnswer` takes item 1 of the answers, so both columns
    // must list their groups in the same order.
    const std::vector<std::string> groups = cells::items(AnswerTemplate::find(id)->options, ";");
    m_chosenGroup = Random::randomIndex(groups);
    Log::debug("Quiz", "size:{},value:{}", groups.size(), m_chosenGroup);
    std::vector<std::string> pictures = cells::items(groups[m_chosenGroup]);
    shuffleByClock(pictures);
    return pictures;
}

std::string P005::readCorrectAnswer(int id) const
{
    return cells::items(AnswerTemplate::find(id)->answers, ";")[m_chosenGroup];
}

bool P005::isCorrect(const RQSprite& option, int id) const
{
    // Only the end is compared, so the answer may leave out the front of the path. No wrong
    // option's name may end with the answer's.
    return option.getSpriteFileName().ends_with(readCorrectAnswer(id));
}

// The tips

void P005::showExample()
{
    // The first question is already waiting underneath, so no tap may get through.
    RQLayerJson& tips = m_frame.getTips().getDocument();
    tips.setClickAble(true);
    tips.noClickMoveEffect();
    tips.setCustomizeTouchRect(getVisibleRect());

    styleLetters(tips, "text_answer", "", times(1.5f));
    Label* question = tips.getSubLabel("text_question");
    styleLabel(question, {.chinese = times(1.5f), .wrapWidth = 481});
    question->setString(readTopic(kExampleQuestion));

    int number = 0;
    for (const std::string& picture : readAnswerOptions(kExampleQuestion)) {
        RQSprite* option = tips.getSubSprite(fmt::format("answer{:02}", ++number));
        option->loadSpriteTexture(picture);
        if (isCorrect(*option, kExampleQuestion)) {
            m_fingerTarget = option;
            m_fingerTarget->setEnabled(false, true);
        }
    }
}

void P005::showFingerTips()
{
    if (!m_fingerTarget)
        return;
    const auto tickIt = [this] {
        // Each round adds a new mark, which appears after half a second and is gone after one,
        // well before the next round's press.
        RQSprite* mark = addMark(*m_fingerTarget, kRightMark);
        mark->setVisible(false);
        mark->runAction(sequence(delay(0.5f), show(), delay(0.5f), removeSelf()));
    };
    // The click lands on the picture's own layer, beside the picture.
    const auto click = [this] {
        const Vec2 spot = m_fingerTarget->getPosition() + m_fingerTarget->getContentSize().center();
        XNUtils::playParticle("particles/fingerclick.plist", m_fingerTarget->getParent(), spot);
    };
    TipsScreen& tips = m_frame.getTips();
    tips.demonstrateForever(sequence(tips.press(*m_fingerTarget, 0.8f), call(click), call(tickIt)));
}

// The sheets

void P005::initAnswer()
{
    m_sheets[0] = initSheet("");
    initAnswerNext();
    refillQuestions();
    setVecAnswers();
    setCurrentAnswerLayer();
    updateAnswer(getCurrentQuestion());
}

void P005::initAnswerNext()
{
    m_sheets[1] = initSheet("_next");
}

P005::Sheet P005::initSheet(const std::string& suffix)
{
    RQLayerJson& document = *getDocument();
    Sheet sheet{document.getSubLayer("answer_layer" + suffix), document.getSubLabel("answer" + suffix)};
    // `nextQuestion` slides between these saved positions, so they must be taken before a sheet
    // first moves.
    sheet.layer->saveCurrentPosition();
    styleLabel(sheet.question, {.chinese = 72, .wrapWidth = 678});
    styleLetters(document, "answer", suffix, times(2));

    int number = 0;
    for (RQSprite*& option : sheet.options) {
        option = document.getSubSprite(fmt::format("answer{}{}", ++number, suffix));
        option->setOnClick([this, tapped = option] { answer(*tapped); });
    }
    return sheet;
}

// Ids run from 1 to `kCount`, and each is asked once before the list is filled again. The last of
// one round may also be the first of the next.
void P005::refillQuestions()
{
    m_questionIds.resize(AnswerTemplate::kCount);
    std::iota(m_questionIds.begin(), m_questionIds.end(), 1);
    shuffleByClock(m_questionIds);
}

void P005::setVecAnswers()
{
    const Sheet& sheet = m_sheets[m_sheetFlag ? 1 : 0];
    m_questionLabel = sheet.question;
    m_vecAnswers = sheet.options;
}

// Separate from `setVecAnswers` because the two disagree during a slide: label and options already
// belong to the incoming sheet, while the outgoing one stays the current layer until the slide has
// ended.
void P005::setCurrentAnswerLayer()
{
    m_currentAnswerLayer = m_sheets[m_sheetFlag ? 1 : 0].layer;
    m_otherAnswerLayer = m_sheets[m_sheetFlag ? 0 : 1].layer;
}

void P005::updateAnswer(int id)
{
    if (const std::string topic = readTopic(id); !topic.empty())
        m_questionLabel->setString(topic);

    const std::vector<std::string> pictures = readAnswerOptions(id);
    Node& plates = emptyPlatesOf(*m_vecAnswers.front()->getParent());
    // A group needs at least as many pictures as the sheet has options.
    for (std::size_t i = 0; i < m_vecAnswers.size(); ++i) {
        RQSprite& option = *m_vecAnswers[i];
        option.removeAllChildren();
        option.setScale(1);
        replaceSpritePic(&option, pictures[i]);
        if (AnswerTemplate::find(id)->kind == AnswerTemplate::kIcons)
            standOnPlate(option, plates);
    }
}

void P005::replaceSpritePic(RQSprite* sprite, const std::string& picture)
{
    if (!sprite)
        return;
    sprite->loadSpriteTexture(picture);
    TextureCache::getInstance().removeUnused();
}

// The question being asked is hidden, so that a pause gives no time to think it over. A question that slides in
// meanwhile stays on show.
void P005::pauseQuestion()
{
    getDocument()->getSubNode("frame")->setVisible(false);
    m_pausedAnswerLayer = m_currentAnswerLayer;
    m_pausedAnswerLayer->setVisible(false);
}

// The sheet that the pause hid comes back even when a slide has ended meanwhile, or the next question would slide in
// unseen.
void P005::resumeQuestion()
{
    getDocument()->getSubNode("frame")->setVisible(true);
    if (m_pausedAnswerLayer)
        std::exchange(m_pausedAnswerLayer, nullptr)->setVisible(true);
}

void P005::hideQuestions()
{
    getDocument()->getSubNode("frame")->setVisible(false);
    // The end may come during a slide, when both sheets are on show.
    for (const Sheet& sheet : m_sheets)
        sheet.layer->setVisible(false);
}

// Playing

void P005::answer(RQSprite& option)
{
    Common::sound.play("Common:button");
    // Locks both sheets, so that a second tap cannot answer the same question again while its mark
    // is on show.
    for (const Sheet& sheet : m_sheets)
        sheet.layer->setEnabled(false, true);

    if (isCorrect(option, getCurrentQuestion())) {
        XNUtils::playParticle("particles/answerright.plist", addMark(option, kRightMark));
        Common::sound.play("P005:5001");
        m_frame.addScore(1);
    } else {
        addMark(option, kWrongMark);
        Common::sound.play("P005:5002");
        loseTime();
    }

    // The question leaves the list only after it has been judged; the half second that follows
    // lets the mark be seen.
    m_questionIds.erase(m_questionIds.begin());
    if (m_questionIds.empty())
        refillQuestions();
    runActionDelay(0.5f, [this] { nextQuestion(); });
}

void P005::loseTime()
{
    m_frame.showTimeChange(flourish::kMinusTwo);
    // With 1 second left this is -1, while `setTime` shows 0; on the first sheet `updateTime` then
    // counts from 0 to -1 and ends the game at once. With 2 left it is 0, and the countdown goes
    // on.
    const int left = m_frame.getTime() - CourseFrame::kTimeStep;
    m_frame.setTime(left);
    // The second sheet leaves the ending to the next tick.
    if (left < 0 && !m_sheetFlag)
        m_frame.updateTime();
}

void P005::nextQuestion()
{
    getDocument()->setEnabled(false, true);
    m_sheetFlag = !m_sheetFlag;
    setVecAnswers();
    updateAnswer(getCurrentQuestion());
    Common::sound.play("P005:5003");

    const Vec2 onShow = m_sheets[0].layer->getSavedPosition();
    const Vec2 waiting = m_sheets[1].layer->getSavedPosition();
    // With the show place at x 0 and the waiting place at 1000, the old sheet moves by -1000, out
    // on the far side, and is then put at 1000, ready to be the next to come in.
    m_currentAnswerLayer->runAction(sequence(moveBy(1, onShow - waiting), place(waiting)));
    m_otherAnswerLayer->runAction(sequence(moveTo(1, onShow), call([this] {
                                               setCurrentAnswerLayer();
                                               // If the game has ended by now, the document stays
                                               // disabled.
                                               getDocument()->setEnabled(!m_frame.hasEnded(), true);
                                           })));
}

} // namespace vellory
