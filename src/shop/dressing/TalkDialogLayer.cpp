/*
 * Plays a two-part spoken scene over a blurred still of the screen behind it: the guest's wish
 * first, then the owner's reply. The static entry builds the layer and adds it beside the scene
 * document, and init wires the parts up and starts the guest's line. From there timed action
 * sequences drive everything: a line is shown, its voice plays, and after its length the prompt
 * wakes and waits for a tap. The first tap brings the owner's answer, the second ends the talk,
 * and the skip button ends it at any point. Both endings meet in finishTalk, which calls the
 * stored callback and removes the layer.
 */
#include "shop/dressing/TalkDialogLayer.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/PTalk.h"
#include "content/tables/TextConfig.h"
#include "engine/app/Director.h"
#include "engine/render/ProgramState.h"
#include "engine/render/RenderTexture.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/shaders/RQSpriteShaderBlurQuick.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/Motions.h"
#include "shell/Screen.h"
#include "shell/XNUtils.h"
#include "shop/model/Model.h"

namespace vellory {

namespace {

// kDialogZ places the whole layer among the scene's nodes, while the other two order children
// inside it, so they are not compared with it.
enum ZOrder { kDocumentZ = 10, kDialogZ = 50, kSkipZ = 100 };

constexpr Vec2 kOwnerInTheWings{-500, 0};

/// A picture of the node as the window shows it.
RenderTexture* photograph(Node& node)
{
    // The picture has the design size and is centred on it, so a photographed picture can itself
    // be photographed without shifting, which the blur relies on.
    RenderTexture* picture =
        RenderTexture::create(static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height));
    picture->setPosition(kDesignSize.center());
    picture->render(node);
    return picture;
}

void releaseUnusedResources()
{
    RQSkeletonDataCache::getInstance().removeUnusedSkeletonData();
    Director::getInstance().purgeCachedData();
}

} // namespace

// One position is drawn and used for all three lists, so voice, text and length stay matched.
// Positions count from 1, hence the added 1: a drawn index of 0 reads the first entry of each
// list.
TalkDialogLayer::Line TalkDialogLayer::Line::pick(const std::string& voices, const std::string& texts,
                                                  const std::string& durations)
{
    const int position = 1 + Random::randomIndex(cells::items(voices));
    return {cells::item(voices, position), cells::item(texts, position), cells::seconds(durations, position)};
}

void TalkDialogLayer::showAboveSceneJson(RQLayerJson& sceneDocument, const std::string& guestName,
                                         std::function<void()> finished)
{
    const _ClientInfo* guest = UserInfo::getInstance()->getClientInfo(guestName);
    // An unknown guest and a failed init both leave dialog null, and then finished is called at
    // once, so the caller's flow goes on without a talk. The callback is passed on without
    // std::move because that branch may still need it.
    if (auto* dialog = guest ? makeInitialised<TalkDialogLayer>(sceneDocument, *guest, finished) : nullptr)
        sceneDocument.getParent()->addChild(dialog, kDialogZ);
    else
        finished();
}

bool TalkDialogLayer::init(RQLayerJson& sceneDocument, const _ClientInfo& guest, std::function<void()> finished)
{
    const PTalk* wishes = PTalk::find(guest.theme, guest.skin);
    if (!wishes || !RQLayer::init() || !initDocument())
        return false;
    // The models live on nodes of the talk document, so initDocument has to succeed before they
    // are made.
    m_owner = Model::createMaster(m_talk->getSubNode(Model::kOwnerName), Model::kOwnerName, true);
    m_guest = Model::createGuest(m_talk->getSubNode(guest.pose), guest);
    if (!m_owner || !m_guest)
        return false;

    m_finished = std::move(finished);
    // Lets the closing fade of the layer reach its children too.
    setCascadeOpacityEnabled(true);
    setClickAble(true);
    setCustomizeTouchRect({{0, 0}, kDesignSize});
    noClickMoveEffect();
    addFuzzyEffect(sceneDocument);
    initSkipButton();
    initPrompt();
    // Speaking comes last because its sequence ends in showPrompt, which uses the layer that
    // initPrompt looks up.
    letGuestSpeak(Line::pick(wishes->guestVoices, wishes->guestTexts, wishes->guestDurations));
    return true;
}

// Blurred once into a second picture, so that no frame pays for the shader.
void TalkDialogLayer::addFuzzyEffect(RQLayerJson& sceneDocument)
{
    RenderTexture* sharp = photograph(sceneDocument);
    sharp->getSprite()->setProgram(RQSpriteShaderBlurQuick::getShader());
    sharp->getSprite()->getProgramState()->setUniform("resolution", 1.0f / kDesignSize.toVec2());

    RenderTexture* blurred = photograph(*sharp);
    blurred->setCascadeOpacityEnabled(true);
    addChild(blurred);
}

bool TalkDialogLayer::initDocument()
{
    m_talk = RQLayerJson::create("game/json/talk.json");
    if (!m_talk)
        return false;
    const Rect& visible = Director::getInstance().getVisibleRect();
    m_talk->setIgnoreAnchorPointForPosition(false);
    m_talk->setAnchorPoint(Anchor::kBottom);
    m_talk->setPosition(visible.at(Anchor::kBottom));
    m_talk->setScale(TO_SCALE_WIDTH);
    m_talk->setCascadeOpacityEnabled(true);
    addChild(m_talk, kDocumentZ);

    // The label wraps in the document's own units, before scaling, so the width is divided by the
    // scale. With 640 visible and a scale of 0.8, 580 / 0.8 = 725, which shows as 580 and leaves
    // 60 free.
    const float chineseWidth = (visible.size.width - 60) / TO_SCALE_WIDTH;
    styleLabel(m_talk->getSubLabel("dialog_text"),
               {.english = 80, .chinese = times(1.5f), .wrapWidth = isChinese() ? chineseWidth : 0});
    return true;
}

void TalkDialogLayer::initSkipButton()
{
    m_skipButton = XNUtils::sprite("button/skip.png");
    m_skipButton->setAnchorPoint(Anchor::kTopRight);
    m_skipButton->setPosition(Director::getInstance().getVisibleRect().at(Anchor::kTopRight) - 20.0f);
    // finishTalk silences every sound, so the button's click is played after it; the other way
    // round the click would be cut off.
    m_skipButton->setOnClick([this] {
        finishTalk();
        Common::sound.play("Common:button");
    });
    addChild(m_skipButton, kSkipZ);
}

void TalkDialogLayer::initPrompt()
{
    Label* label = m_talk->getSubLabel("continue");
    label->setString(TextConfig::textOf("talk_continue"));
    styleLabel(label, {.chinese = times(1.5f)});

    m_prompt = m_talk->getSubLayer("continue_layer");
    m_prompt->setCustomizeTouchRect({{0, 0}, kDesignSize});
    m_prompt->noClickMoveEffect();
    // The prompt starts unseen and disabled, so a tap cannot move the talk on before the line has
    // been spoken.
    m_prompt->setOpacity(0);
    m_prompt->setEnabled(false);
    m_prompt->setOnClick([this] { onPromptTapped(); });
}

void TalkDialogLayer::letGuestSpeak(const Line& wish)
{
    // The place is saved before the owner is moved off, since letOwnerAnswer slides her back to
    // the saved position.
    m_owner->saveCurrentPosition();
    m_owner->setPosition(m_owner->getPosition() + kOwnerInTheWings);
    showLine(wish, false);
    // The prompt waits for the voice: a line of 3 seconds gives delays of 1.5 + 3 + 0.2 = 4.7
    // seconds.
    runAction(sequence(delay(1.5f), playSound(wish.voice), delay(wish.seconds + 0.2f), call([this] { showPrompt(); })));
}

void TalkDialogLayer::letOwnerAnswer()
{
    const PTalk& answers = *ConfigDataTemplate<PTalk>::Tem(PTalk::kOwnerKey);
    const Line answer = Line::pick(answers.ownerVoices, answers.ownerTexts, answers.ownerDurations);
    m_owner->restoreSavedPosition(0.5f);
    m_guest->runAction(fadeOut(0.5f));
    // The first half second matches the owner's slide and the guest's fade, so the answer appears
    // once they have changed places. The line is captured by value because the local one is gone
    // by then.
    runAction(sequence(delay(0.5f), call([this, answer] { showLine(answer, true); }), playSound(answer.voice),
                       delay(answer.seconds), call([this] { showPrompt(); })));
}

void TalkDialogLayer::showLine(const Line& line, bool owners)
{
    m_talk->getSubLabel("dialog_text")->setString(line.text);
    m_talk->getSubNode("mainrole_name")->setVisible(owners);
    m_talk->getSubNode("guestrole_name")->setVisible(!owners);
}

void TalkDialogLayer::showPrompt()
{
    m_prompt->setEnabled(true);
    m_prompt->runAction(glimmer(kOpaque, 60, 1));
}

void TalkDialogLayer::onPromptTapped()
{
    m_prompt->stopAllActions();
    // The exchange yields the old value and marks the owner's turn in one step: false on the first
    // tap, which goes on to the answer, and true on the second, which ends the talk.
    if (std::exchange(m_ownersTurn, true)) {
        // The glimmer may have been stopped at a low opacity, so the prompt is made full again
        // before the layer fades.
        m_prompt->setOpacity(kOpaque);
        return finishTalk();
    }
    m_prompt->setEnabled(false);
    m_prompt->runAction(fadeOut(0.15f));
    letOwnerAnswer();
}

void TalkDialogLayer::finishTalk()
{
    Common::sound.stopAll();
    m_skipButton->setEnabled(false);
    m_prompt->setEnabled(false);
    // Drops a pending line or prompt, which would otherwise still fire during the fade; it must
    // precede the closing sequence, or it would stop that too.
    stopAllActions();
    // The callback runs after 0.25 seconds, while the layer still exists, and removal comes last.
    // The clean-up at 0.5 seconds runs on the parent because this layer's own actions end with it.
    runAction(sequence(fadeOut(0.2f), hide(), delay(0.05f), call(m_finished), removeSelf()));
    // By then the dialog is gone, and has let go of the two models.
    getParent()->runAction(sequence(delay(0.5f), call(releaseUnusedResources)));
}

} // namespace vellory
