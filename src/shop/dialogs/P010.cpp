/*
 * Builds the course dialog's cards once and rewrites them from the player's profile each time the
 * dialog opens. init() wires the start buttons and turns each bar picture into a progress bar;
 * show() then reads each game's record and fills in bar, numbers, grade and medal. The bars must
 * exist before the first update, because showProgress() casts the named node to one.
 */
#include "shop/dialogs/P010.h"

#include "content/profile/UserInfo.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/Loading.h"
#include "shell/ModalDialog.h"

#include <fmt/core.h>

#include <algorithm>

namespace vellory {

namespace {

constexpr int kCardCount = static_cast<int>(kCourseGames.size());
constexpr int kBestMedal = 3;
constexpr Color4 kShadow{233, 81, 137, 255};

// Cards count from 1 and the array from 0, so card 1 is kCourseGames[0]; `card` must lie between 1
// and kCardCount.
GameNumber gameOn(int card)
{
    return kCourseGames[card - 1];
}

// The level doubles as an index, so kEnglish must keep the order of the enum: level 0 gives
// "(beginner)". In Chinese it becomes a key such as "level0", and an unreadable plist is replaced
// by an empty map.
std::string levelName(_eGameLevel level)
{
    constexpr std::array kEnglish{"(beginner)", "(primary)", "(intermediate)", "(highest)"};
    if (!isChinese())
        return kEnglish[level];
    const Value names = Plist::read("game/P010_course/levels_cn.plist").value_or(ValueMap());
    return names[fmt::format("level{}", static_cast<int>(level))].asString();
}

} // namespace

bool P010::init(P009Delegate& delegate)
{
    if (!initDialog(kDocument, delegate))
        return false;
    initMiniGameBegin();
    initCourseProgress();
    return true;
}

void P010::initMiniGameBegin()
{
    for (int card = 1; card <= kCardCount; ++card) {
        RQSprite& button = *getDocument().getSubSprite(numbered("begin", card));
        button.setUserTag(static_cast<float>(card - 1));
        button.setOnClick([card] {
            Common::sound.play("Common:button");
            Settings::getInstance().save(kAutoShowKey, true);
            Loading::gotoScene(gameOn(card));
        });
    }
}

void P010::initCourseProgress()
{
    for (int card = 1; card <= kCardCount; ++card) {
        replaceWithBar(numbered("bar_fill", card));
        letter(numbered("num", card), {.english = 60}, kShadow);
        letter(numbered("grade", card), {.english = 60}, kShadow);
    }
}

// The button hidden here comes back through the close callback that initDialog() sets.
void P010::show()
{
    CommonWithNewFunction::hideBigMoreGameButton();
    Common::sound.play("Common:popup");
    getDialog().show();
    updateCourseInfo();
}

void P010::updateCourseInfo()
{
    for (int card = 1; card <= kCardCount; ++card)
        updateCard(card);
}

void P010::updateCard(int card)
{
    const RQLayerJson& board = getDocument();
    const _MiniGameData record = UserInfo::getInstance()->getMiniGameData(gameOn(card));
    showProgress(numbered("bar_fill", card), numbered("num", card), record.exp, record.needExp);
    board.getSubLabel(numbered("grade", card))->setString(levelName(record.level));

    // Below the top, this is the medal that waits at the end of the bar.
    RQSprite& medal = *board.getSubSprite(numbered("medal", card));
    // Levels 0, 1 and 2 show medal01, medal02 and medal03; the cap keeps level 3 on medal03.
    medal.loadSpriteTexture(fmt::format("game/P010_course/medal{:02}.png", std::min(record.level + 1, kBestMedal)));
    if (record.level < kHighestLevel)
        return;
    // At the top there is nothing left to fill, so the bar and its numbers go and the medal takes
    // their place. A hidden node keeps its position, which can still be read below.
    for (const char* family : {"bar_bottom", "bar_fill", "num"})
        board.getSubNode(numbered(family, card))->setVisible(false);
    medal.setPosition(board.getSubNode(numbered("bar_fill", card))->getPosition());
}

} // namespace vellory
