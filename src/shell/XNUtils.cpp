/*
 * Gives scenes sprites that are never null, places and moves nodes, and shows the picture alert.
 * The functions keep no state between calls; what they start lives on in the node tree, as
 * actions, click handlers or a dialog on the running scene. The alert builds its panel and buttons
 * through `sprite`, so a missing picture leaves an empty button and not a null one.
 */
#include "shell/XNUtils.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"

#include <algorithm>

namespace vellory {

RQSprite* XNUtils::sprite(const std::string& file)
{
    RQSprite* picture = RQSprite::create(file);
    return picture ? picture : RQSprite::create();
}

void XNUtils::centreInWindow(Node& layer)
{
    layer.setIgnoreAnchorPointForPosition(false);
    layer.setAnchorPoint(Anchor::kCenter);
    layer.setPosition(Director::getInstance().getWinSize().center());
}

ParticleSystem* XNUtils::playParticle(const std::string& file, Node* parent, Vec2 position, int zOrder)
{
    if (file.empty() || !parent)
        return nullptr;
    // Both coordinates must lie below -999, as those of `kCentre` do, so a position just off the
    // parent's edge is still taken literally.
    if (position.x < -999 && position.y < -999)
        position = parent->getContentSize().center();
    return RQUtils::playParticle(file, parent, zOrder, true, false, position);
}

Node* XNUtils::reorderNodeToOtherParent(Node* node, Node* newParent, bool keepWorldPosition, int zOrder)
{
    if (!node || !newParent)
        return node;
    // Place, scale and turn are worked out while the node still hangs under its old parent, since
    // they are read through it. A node with a world scale of 0.5 gets 0.25 under a parent whose
    // world scale is 2. A node without a parent keeps its position.
    if (keepWorldPosition && node->getParent())
        node->setPosition(newParent->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition())));
    node->setScaleXY(RQUtils::getNodeToWorldScale(node) / RQUtils::getNodeToWorldScale(newParent));
    node->setRotation(RQUtils::getNodeToWorldRotation(node) - RQUtils::getNodeToWorldRotation(newParent));
    // -1 stands for the node's own order, so it cannot be asked for as a real one.
    newParent->addChild(node, zOrder == kOwnZOrder ? node->getLocalZOrder() : zOrder);
    return node;
}

void XNUtils::restoreNodeToSavedProperty(Node* node, std::function<void(Node*)> done, float seconds)
{
    RQBase* saved = RQBase::convertToRQBase(node);
    // A node that is not of the framework has no saved values: it is left alone, and `done` is not
    // called.
    if (!saved)
        return;
    // A movement still running would pull against the restored values.
    node->stopAllActions();

    if (seconds < 0.01f) {
        saved->restoreSavedPosition();
        saved->restoreSavedRotation();
        node->setScale(saved->getSavedScale());
        saved->restoreSavedOpacity();
        if (done)
            done(node);
        return;
    }
    // Place, scale, turn and opacity change together. The saved order comes back after that, so
    // the node keeps its present one on the way, and `done` runs last.
    node->runAction(
        sequence(spawn(moveTo(seconds, saved->getSavedPosition()), scaleTo(seconds, saved->getSavedScale()),
                       rotateTo(seconds, saved->getSavedRotation()), fadeTo(seconds, saved->getSavedOpacity())),
                 call([saved] { saved->restoreSavedZOrder(); }), done ? call(std::move(done)) : nullptr));
}

void XNUtils::showAlert(const std::string& picture, int buttonCount, int tag,
                        const std::function<void(int, const char*)>& onAnswer)
{
    constexpr int kAlertZ = 1010;
    constexpr float kButtonOffset = 120;
    constexpr float kMostOfWidth = 0.96f;

    RQSprite* panel = sprite("game/p001_main/UI/hint_bg.png");
    const Vec2 middle = panel->getContentSize().center();
    panel->setPosition(Director::getInstance().getWinSize().center());
    // The picture is about as wide as the design; a narrower screen shows all of it, a little smaller.
    const float widthToFit = Director::getInstance().getVisibleRect().size.width * kMostOfWidth;
    // On a visible width of 768, a panel 800 wide has 737.28 to fit into and is scaled to about
    // 0.92; a panel that fits keeps its size.
    panel->setScale(std::min(1.0f, widthToFit / panel->getContentSize().width));
    if (Sprite* image = Sprite::create(picture)) {
        image->setPosition(middle);
        panel->addChild(image);
    }
    QVModalDialog* dialog = QVModalDialog::create(panel, true);

    const auto addButton = [&](const char* file, float offset, const char* answer, bool sounds) {
        RQSprite* button = sprite(file);
        button->setUserTag(static_cast<float>(tag));
        button->setPosition({middle.x + offset, 0});
        // The values are copied into the handler, because the tap comes after `showAlert` has
        // returned. The dialog is told to close before the answer is passed on.
        button->setOnClick([=] {
            dialog->close();
            if (sounds)
                Common::sound.play("Common:close");
            if (onAnswer)
                onAnswer(tag, answer);
        });
        panel->addChild(button);
    };
    const bool asks = buttonCount >= 2;
    // A single button stands in the middle and plays the closing sound itself. With two, the
    // confirm button is silent.
    addButton("game/p001_main/UI/confirm_icon.png", asks ? -kButtonOffset : 0, "YES", !asks);
    if (asks)
        addButton("game/p001_main/UI/deny_icon.png", kButtonOffset, "NO", onAnswer != nullptr);

    Director::getInstance().getRunningScene()->addChild(dialog, kAlertZ);
    Common::sound.play("Common:popup");
    dialog->show(QVModalDialogAnimationType::EaseBack);
}

} // namespace vellory
