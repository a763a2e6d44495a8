/*
 * Shows the pause dialog and turns its two icons into a way back or out. `init` must succeed
 * before `showPauseLayer`, since it creates `m_dialog`. Both icons close the dialog first; then
 * one runs the callback from `setClosePauseFun`, while the other changes the scene.
 */
#include "minigames/frame/PauseLayer.h"

#include "framework/documents/RQLayerJson.h"
#include "framework/touch/Notify.h"
#include "framework/widgets/QVModalDialog.h"
#include "shell/Common.h"
#include "shell/Loading.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {
constexpr int kDialogZ = 1001;
}

bool PauseLayer::init()
{
    RQLayerJson* document = PBase::init() ? RQLayerJson::create("game/json/pause.json") : nullptr;
    if (!document)
        return false;
    initDialog(*document);
    initResumeIcon(*document);
    initExitIcon(*document);
    return true;
}

void PauseLayer::initDialog(RQLayerJson& document)
{
    XNUtils::centreInWindow(document);
    m_dialog = QVModalDialog::create(&document, false);
    // Closing by the escape key would bypass the resume icon, whose handler runs `m_onResume`, and
    // the game would stay paused.
    m_dialog->setKeyEscapeClose(false);
    addChild(m_dialog, kDialogZ);
}

void PauseLayer::initResumeIcon(RQLayerJson& document)
{
    document.setSubNodeOnClick("resume_icon", [this] {
        closePauseLayer();
        notify(m_onResume);
    });
}

void PauseLayer::initExitIcon(RQLayerJson& document)
{
    // `m_onResume` is not called here, so the game stays paused while the scene changes.
    document.setSubNodeOnClick("exit_icon", [this] {
        closePauseLayer();
        Loading::gotoScene(GameNumber::Shop);
    });
}

void PauseLayer::showPauseLayer()
{
    // A dialog that is still closing would not open, and leave the game stopped with nothing to tap.
    m_dialog->stopAllActions();
    m_dialog->setVisible(false);

    m_dialog->show(QVModalDialogAnimationType::EaseBack);
    Common::sound.play("Common:popup");
}

void PauseLayer::closePauseLayer()
{
    m_dialog->close();
    Common::sound.play("Common:close");
}

} // namespace vellory
