/*
 * Shows the owner's portrait, her skills and her titles, and lets her put on or preview a crown.
 * init wires the nodes and restores the saved crown; show then refreshes skills, titles and
 * portrait from the profile and settings. The head_crown sprite serves both worn and previewed
 * crowns, and m_shownCrown records which one counts as worn, with 0 for none. Sparkles are kept in
 * slots by title number, so that they can be stopped on wearing, refreshing or closing.
 */
#include "shop/dialogs/P009.h"

#include "content/profile/ProfileMarks.h"
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/Skill.h"
#include "engine/files/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/GameAlbum.h"
#include "shell/ModalDialog.h"
#include "shell/Motions.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/P009Delegate.h"
#include "shop/hub/ShopStage.h"
#include "shop/model/Model.h"

#include <fmt/core.h>

namespace vellory {

namespace {

// Shared by close and the course_learn handler, which must use the same key for the one to silence
// the other.
constexpr const char* kCloseSoundThrottle = "009_close";

/// The names of the nodes that belong to one title and its skill.
struct Names {
    // Title 2 gives skill2_current_effect_lbl but skill02_condition_lbl: only the condition's
    // number is padded to two digits.
    explicit Names(const Title& of)
        : total(Skill::find(of.game)->name + "_value"),
          current(fmt::format("skill{}_current_effect_lbl", of.number)),
          next(fmt::format("skill{}_next_effect_lbl", of.number)),
          condition(fmt::format("skill{:02}_condition_lbl", of.number)),
          newMark(fmt::format("newskill_{}", of.number)),
          title(fmt::format("title_puton_{}", of.number)),
          preview(fmt::format("preview_{}", of.number))
    {
    }

    std::string total, current, next, condition, newMark, title, preview;
};

void playCrownSound(const char* key)
{
    // Wearing and previewing share this throttle, so quick taps on different crowns do not stack
    // their sounds.
    if (RQUtils::canClick("P009_9002", 1500))
        Common::sound.play(key);
}

std::string tabPicture(std::string_view tab, bool open)
{
    return fmt::format("game/P009_role/label_{}{:02}.png", tab, open ? 1 : 2);
}

// A store that keeps the English texts in the Chinese face needs them smaller.
void writeEffect(Label& label, const std::string& text)
{
    constexpr float kLineWidth = 420;
    label.setString(text);
    // The scale is only ever lowered. At scale 1, a text 600 wide goes down to 0.7, while one 300
    // wide stays at 1 because its quotient is 1.4.
    label.setScale(std::min(label.getScale(), kLineWidth / label.getContentSize().width));
}

// The document's own wording is the Chinese.
void sayInEnglish(Label& label, const std::string& text)
{
    if (!isChinese())
        label.setString(text);
}

} // namespace

// Setting up

bool P009::init(P009Delegate& delegate)
{
    if (!initDialog(kDocument, delegate))
        return false;
    initButtons();
    initPortrait();
    for (const Title& title : kTitles) {
        initLabels(title);
        initTitle(title);
    }
    // The crown comes from the profile, so there is no need to save it back.
    putonCrown(UserInfo::getInstance()->headCrown, false);
    setIsShowSkill(true);
    return true;
}

void P009::initButtons()
{
    RQLayerJson& page = getDocument();
    page.setSubNodeOnClick("course_learn", [this, button = page.getSubSprite("course_learn")] {
        RQUtils::canClick(kCloseSoundThrottle, 10); // uses the throttle up, so that the closing to come is silent
        getDelegate().onClickedCourseLearn(button);
    });
    page.setSubNodeOnClick("album", [this] {
        close();
        getDelegate().showAlbum();
    });
    for (const bool skills : {true, false}) {
        page.setSubNodeOnClick(skills ? "skill_segment" : "title_segment", [this, skills] {
            setIsShowSkill(skills);
            Common::sound.play("Common:click");
        });
    }
}

void P009::initPortrait()
{
    RQSprite& portrait = *getDocument().getSubSprite("info_portrait");
    portrait.runAction(bob({0, 7}, 1.5f));
    portrait.setOnClick([this] {
        Common::sound.play("Common:button");
        close();
        // The delay gives this dialog time to close before the skin selection opens.
        runActionDelay(0.7f, [this] { getDelegate().showSkinSelect(true); });
    });
}

void P009::initLabels(const Title& title)
{
    const Names names(title);
    Label* total = getDocument().getSubLabel(names.total);
    styleLabel(total, {.english = 66}, false);
    total->enableShadow({255, 132, 176, 255});

    letter(names.condition, {.english = 66}, {0, 123, 255, 255}, {1, -1});
    letter(names.current, {.english = 50}, {234, 132, 20, 255}, {1, -1});
    letter(names.next, {.english = 50}, {234, 93, 149, 255}, {1, -1});
}

void P009::initTitle(const Title& title)
{
    const Names names(title);
    const auto tag = static_cast<float>(title.number);
    // The title is captured by value, so the handler does not depend on the reference passed in.
    const auto preview = [this, title] {
        reviewCrown(title.number);
        playCrownSound("P009:9002");
    };
    getDocument().setSubNodeOnClick(names.title, [this, title] { wear(title); })->setUserTag(tag);
    getDocument().setSubNodeOnClick(names.preview, preview)->setUserTag(tag);
}

// Opening and closing

void P009::show()
{
    getDialog().show();
    Common::sound.play("Common:popup");
    updateUserInfoShow();
}

void P009::close()
{
    // The sparkles are stopped with the dialog; the next show starts them again for titles that
    // are still new.
    for (const Title& title : kTitles)
        stopSparkle(title);
    getDialog().close();
    if (RQUtils::canClick(kCloseSoundThrottle, 2000))
        Common::sound.play("Common:close");
    // Clears the mark that updateSkill compares with each game's number, so a risen skill is
    // pointed out only until the dialog is next closed.
    Settings::getInstance().save(marks::kNewSkill, 0);
}

void P009::updateUserInfoShow()
{
    updatePortrait();
    for (const Title& title : kTitles) {
        updateSkill(title);
        updateTitle(title);
    }
    getDocument().getSubNode("new_photo")->setVisible(GameAlbum::hasUnseenPhoto());
}

void P009::updatePortrait()
{
    // Skin 1 is assumed until a choice has been saved.
    const int skin = Settings::getInstance().getInt(Model::kOwnerSkinKey, 1);
    getDocument().getSubSprite("info_portrait")->loadSpriteTexture(shop::portraitPicture(skin));
}

void P009::setIsShowSkill(bool skills)
{
    // Layers and tab pictures are set together from the one flag, so exactly one layer is visible
    // and its tab is the one drawn open.
    const RQLayerJson& page = getDocument();
    page.getSubNode("skill_layer")->setVisible(skills);
    page.getSubNode("title_layer")->setVisible(!skills);
    page.getSubSprite("skill_segment")->loadSpriteTexture(tabPicture("skill", skills));
    page.getSubSprite("title_segment")->loadSpriteTexture(tabPicture("titles", !skills));
}

// Skills

void P009::updateSkill(const Title& title)
{
    const RQLayerJson& page = getDocument();
    const Names names(title);
    const Skill& skill = *Skill::find(title.game);
    const _MiniGameData record = UserInfo::getInstance()->getMiniGameData(title.game);
    const int level = record.skillLevel;

    page.getSubLabel(names.total)->setString(std::to_string(record.attributeTotal));
    const bool roseLast = Settings::getInstance().getInt(marks::kNewSkill) == static_cast<int>(title.game);
    page.getSubNode(names.newMark)->setVisible(roseLast);

    Label& current = *page.getSubLabel(names.current);
    // Level 0 means the skill has not been gained, and the effect texts are read from item 1
    // upwards.
    if (level > 0)
        writeEffect(current, cells::item(skill.effectTexts, level));
    else
        sayInEnglish(current, "Inactive");

    Label& next = *page.getSubLabel(names.next);
    Label& condition = *page.getSubLabel(names.condition);
    condition.setVisible(level < Skill::kTopLevel);
    // At level 2 the current effect is item 2, while the next effect and its condition are both
    // item 3. At the top level there is no such item, so the condition is hidden and a closing
    // message takes the effect's place.
    if (level < Skill::kTopLevel) {
        writeEffect(next, cells::item(skill.effectTexts, level + 1));
        condition.setString(cells::item(skill.needTexts, level + 1));
    } else {
        sayInEnglish(next, "This skill has reached the highest level!");
    }
}

// Titles and crowns

void P009::updateTitle(const Title& title)
{
    const Names names(title);
    Node* card = getDocument().getSubNode(names.title);
    card->setVisible(title.isEarned());
    // Card and preview are never visible together: an earned title can be worn, an unearned one
    // only previewed.
    getDocument().getSubNode(names.preview)->setVisible(!title.isEarned());

    // The old sparkle goes first, or each refresh of a new title would add another to the card.
    stopSparkle(title);
    if (title.isNew()) {
        m_sparkles[title.number - 1] = XNUtils::playParticle("particles/okicon.plist", card);
        // A new title brings its tab to the front, so that the sparkle is seen when the dialog
        // opens.
        setIsShowSkill(false);
    }
}

void P009::stopSparkle(const Title& title)
{
    // The slot is emptied as it is read, so a second call finds nothing to stop. Title numbers
    // start at 1, hence the offset.
    if (ParticleSystem* sparkle = std::exchange(m_sparkles[title.number - 1], {}))
        sparkle->stopEmitting();
}

void P009::wear(const Title& title)
{
    playCrownSound("Common:tiara");
    // From here on isNew is false, so later refreshes start no sparkle for this title.
    title.markSeen();
    // Tapping the crown already worn takes it off: with crown 3 on, title 3 passes 0 and title 2
    // passes 2.
    putonCrown(title.number == m_shownCrown ? 0 : title.number, true);
    stopSparkle(title);
}

void P009::putonCrown(int crown, bool save)
{
    m_shownCrown = crown;
    RQSprite& sprite = showCrown(crown);
    // A crown of 0 is saved as well, so taking one off lasts beyond this dialog.
    if (save)
        UserInfo::getInstance()->setHeadCrown(crown);
    if (crown > 0)
        XNUtils::playParticle("particles/clickcard.plist", &sprite);
}

void P009::reviewCrown(int crown)
{
    if (!RQUtils::canClick("review_crown", 1000))
        return;
    // A preview is not worn and ends hidden, so nothing counts as on. A tap on an earned title
    // then puts its crown on, even if it was worn before the preview. The profile keeps its saved
    // crown.
    m_shownCrown = 0;
    showCrown(crown).runAction(sequence(blink(1.5f, 3), hide()));
}

// A preview that is still blinking would end by hiding whichever crown came after it.
RQSprite& P009::showCrown(int crown)
{
    RQSprite& sprite = *getDocument().getSubSprite("head_crown");
    sprite.stopAllActions();
    // Visibility is set outright because a blink stopped midway may have left the sprite hidden.
    sprite.setVisible(crown > 0);
    if (crown > 0)
        sprite.loadSpriteTexture(crownPicture(crown));
    return sprite;
}

} // namespace vellory
