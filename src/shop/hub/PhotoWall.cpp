/*
 * Decides whether the last guest's thank-you letter is due, and looks after the one photo on the
 * shop's wall. The letter is prepared in initThanksLetter() but shown later by showLetter().
 * Putting it aside, hanging up its photo or having none due each leads to m_onLetterDone, which
 * lets the day go on. Saving renames the letter's photo file to the pinned one, which a later
 * visit loads.
 */
#include "shop/hub/PhotoWall.h"

#include "content/profile/UserInfo.h"
#include "content/tables/DressTask.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/QVToolbar.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/LabelStyle.h"
#include "shell/XNUtils.h"
#include "shop/dressing/P002.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

constexpr const char* kLetterPhoto = P002::kGuestPhoto;
constexpr const char* kPinnedPhoto = "old_guest.png";
constexpr int kStarsForLetter = 3;

std::string savedPath(const char* name)
{
    return FileUtils::getWritablePath() + name;
}

// Null when there is no such photo, which is no error.
RQSprite* addPhoto(const char* name, Node& frame, Size size)
{
    RQSprite* photo = FileUtils::fileExists(savedPath(name)) ? RQSprite::create(savedPath(name)) : nullptr;
    if (!photo)
        return nullptr;
    // Each axis is scaled on its own, so the photo fills the frame exactly: 300 x 400 in a frame
    // of 150 x 100 gets 0.5 and 0.25.
    photo->setScaleXY(size.toVec2() / photo->getContentSize().toVec2());
    photo->setPosition(frame.getContentSize().center());
    frame.addChild(photo);
    return photo;
}

bool isLetterDue()
{
    const UserInfo& profile = *UserInfo::getInstance();
    // Both must hold: two stars bring no letter, and three bring one only after a return from the
    // dressing room.
    return profile.pendingStars >= kStarsForLetter && profile.returnSource == UserInfo::kFromDressingRoom;
}

} // namespace

void PhotoWall::initThanksLetter()
{
    RQLayerJson& room = *m_scene.getDocument();
    Node& frame = *room.getSubNode("client_dressup");
    // The photo is looked for once a letter is due, and without its file the letter is dropped as
    // well.
    if (!isLetterDue() || !addPhoto(kLetterPhoto, frame, frame.getContentSize())) {
        room.removeSubNode("thanks_letter");
        Director::getInstance().purgeCachedData();
        return m_onLetterDone();
    }

    writeThanks();
    room.setSubNodeOnClick("thanks_save", [this] { refreshPhotoWall(true); });
    RQSprite* cancel = room.getSubSprite("thanks_cancel");
    room.setSubNodeOnClick("thanks_cancel", [this, cancel] {
        cancel->setEnabled(false);
        m_letter->close();
        Common::sound.play("Close");
        m_onLetterDone();
    });
    // The back key then puts the letter aside like the button, and the day goes on.
    cancel->setTag(QVToolbar::kCloseButtonTag);

    RQSprite* paper = room.getSubSprite("thanks_letter");
    paper->setPosition(m_scene.getWinSize().center());
    m_letter = QVModalDialog::create(paper, true);
    m_scene.addChild(m_letter, shop::kLetterZ);
}

void PhotoWall::writeThanks()
{
    Label& text = *m_scene.getDocument()->getSubLabel(isChinese() ? "thanks_text_cn" : "thanks_text");
    text.setVisible(true);
    styleLabel(&text, {.english = 50, .chinese = 50, .wrapWidth = isChinese() ? 200.0f : 0});
    text.setTextColor(withAlpha(kBlack));
    // For a theme that is not found the label keeps the text it has.
    if (const DressTask* task = DressTask::find(UserInfo::getInstance()->lastClientTheme))
        text.setString(task->thanks);
}

void PhotoWall::showLetter()
{
    if (m_letter)
        m_letter->show();
}

void PhotoWall::refreshPhotoWall(bool fromLetter)
{
    Node* wall = m_scene.getDocument()->getSubNode("photowall");
    Node* opening = m_scene.getDocument()->getSubNode("photo_size");
    // Loaded before the rename below, after which the file is no longer found under its old name.
    Node* photo = addPhoto(fromLetter ? kLetterPhoto : kPinnedPhoto, *wall, opening->getContentSize());
    if (!photo)
        return;
    if (!fromLetter)
        return replacePhoto(photo);

    FileUtils::rename(savedPath(kLetterPhoto), savedPath(kPinnedPhoto));
    m_letter->close();
    // Kept hidden until takeDown swaps it in, as the old photo is still showing.
    photo->setVisible(false);
    const auto takeDown = [this, wall, photo] {
        wall->setOpacity(0);
        replacePhoto(photo);
    };
    const auto hangUp = [this, wall, opening] {
        wall->setOpacity(kOpaque);
        Common::sound.play("P001:1005");
        XNUtils::playParticle("particles/smallpostcard.plist", opening);
        m_onLetterDone();
    };
    // The swap happens at 0.4 seconds with the wall unseen, and at 0.55 the wall returns and the
    // day goes on.
    wall->runAction(sequence(delay(0.4f), call(takeDown), delay(0.15f), call(hangUp)));
}

void PhotoWall::replacePhoto(Node* photo)
{
    // The first photo has no predecessor, so null here means an empty wall.
    if (Node* previous = std::exchange(m_photo, photo))
        previous->removeFromParent();
    photo->setVisible(true);
}

} // namespace vellory
