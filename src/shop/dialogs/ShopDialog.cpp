/*
 * Builds a modal dialog from a document and gives the derived dialogs helpers for its named nodes.
 * initDialog() must succeed before the getters and helpers are used, since they dereference the
 * pointers it sets. Bars work in a pair: replaceWithBar() puts a progress bar under the sprite's
 * name, and showProgress() later finds it by that name.
 */
#include "shop/dialogs/ShopDialog.h"

#include "engine/scene/ProgressTimer.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/QVToolbar.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/ModalDialog.h"
#include "shell/Screen.h"
#include "shell/XNUtils.h"
#include "shop/dialogs/P009Delegate.h"
#include "shop/hub/ShopStage.h"

#include <fmt/core.h>

namespace vellory {

bool ShopDialog::initDialog(const std::string& document, P009Delegate& delegate)
{
    m_delegate = &delegate;
    m_document = RQLayerJson::create(document);
    if (!m_document || !RQLayer::init())
        return false;
    XNUtils::centreInWindow(*m_document);
    m_document->setScale(TO_SCALE_WIDTH);

    m_dialog = ModalDialog::create(m_document, false);
    m_dialog->setClickOutsideClose(true);
    m_dialog->setOnDialogClose([](QVModalDialog*) { CommonWithNewFunction::resumeshowBigMoreGameButton(); });
    addChild(m_dialog);

    m_document->getSubNode("close")->setTag(QVToolbar::kCloseButtonTag);
    // close() is virtual, so a derived dialog's own closing runs first and the delegate hears of
    // it afterwards.
    m_document->setSubNodeOnClick("close", [this] {
        close();
        m_delegate->onDialogClosed(m_dialog);
    });

    // A closing document takes no touches, and the second tap of a double tap must not fall through it to the shop.
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(shop::windowRect());
    // The layer covers the window even when the dialog is shut, so without this test it would
    // block the shop beneath.
    setOnTouchAble([this](Node*, RQTouchEvent*) { return m_dialog->isShowing(); });
    return true;
}

void ShopDialog::close()
{
    Common::sound.play("Common:close");
    m_dialog->close();
}

std::string ShopDialog::numbered(std::string_view family, int number)
{
    return fmt::format("{}{:02}", family, number);
}

void ShopDialog::letter(std::string_view label, const LabelStyle& style, Color4 shadow, Vec2 offset) const
{
    Label* text = m_document->getSubLabel(label);
    styleLabel(text, style);
    if (text->isTrueType())
        text->enableShadow(shadow, offset);
}

void ShopDialog::replaceWithBar(std::string_view name) const
{
    Node* bar = ProgressTimer::create(m_document->getSubSprite(name), ProgressTimer::Direction::LeftToRight);
    m_document->replaceSubNode(name, bar, true);
}

void ShopDialog::showProgress(std::string_view bar, std::string_view label, int done, int needed) const
{
    // Widened to 64 bits, since done * 100 leaves the int range from 21,474,837 up. The division
    // drops the fraction: 199 of 200 gives 99, so the bar is full only once `done` reaches
    // `needed`, which must not be zero.
    const std::int64_t percent = std::int64_t{done} * 100 / needed;
    static_cast<ProgressTimer*>(m_document->getSubNode(bar))->setPercentage(static_cast<float>(percent));
    m_document->getSubLabel(label)->setString(fmt::format("{}/{}", done, needed));
}

} // namespace vellory
