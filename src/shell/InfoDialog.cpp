/*
 * Builds the information dialog from its document and gives the buttons their actions. Opening it
 * centres the document, wires three offers, wraps the document in a modal dialog and adds that to
 * the running scene before the opening animation. Offers barred on the current store channel are
 * hidden, and a document that does not load opens nothing.
 */
#include "shell/InfoDialog.h"

#include "content/tables/CommonTemplate.h"
#include "engine/app/Director.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/host/Addresses.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/QVModalDialog.h"
#include "framework/widgets/QVToolbar.h"
#include "shell/Common.h"
#include "shell/Stores.h"
#include "shell/XNUtils.h"

namespace vellory {

namespace {

void likeUs()
{
    RQUtils::openURL(isChinese() ? Addresses::kChineseVideoPage : Addresses::kSocialPage);
}

void contactUs()
{
    const std::string version = RQUtils::callaction_retstr(HostAction::GetAppVersion);
    RQUtils::callaction_void(HostAction::SendEMail, CommonTemplate::valueOf("Google:EMAIL_FEEDBACK") + version);
}

void rateUs()
{
    RQUtils::promptForRating({}, kRatingPlea, storePageLink(), false);
}

// A document without the named button is passed over. With no channels listed the count is 0 and
// the button shows everywhere; on channel OPPO, which the list for likeUs holds, the count is 1
// and the button is hidden.
void offer(RQLayerJson& document, const std::string& name, void (*action)(),
           std::initializer_list<std::string_view> forbiddenChannels = {})
{
    RQBase* button = document.getSubBase(name);
    if (!button)
        return;
    button->nodeInstance()->setVisible(std::ranges::count(forbiddenChannels, RQUtils::getVarnoChannel()) == 0);
    button->setOnClick([action] {
        Common::sound.play("Common:button");
        action();
    });
}

} // namespace

void InfoDialog::show()
{
    Common::sound.play("Common:popup");
    RQLayerJson* document = RQLayerJson::create("infoDialog/infoDialog.json");
    if (!document)
        return;
    XNUtils::centreInWindow(*document);
    offer(*document, "likeUs", likeUs, {"XIAOMI", "OPPO", "VIVO", "OPPO_APP"});
    offer(*document, "contactUs", contactUs);
    offer(*document, "rateUs", rateUs, {"TOUTIAO", "TAPTAP"});

    // Created ahead of the close button's handler, which captures it.
    QVModalDialog* dialog = QVModalDialog::create(document, true);
    if (RQBase* close = document->getSubBase("close")) {
        close->nodeInstance()->setTag(QVToolbar::kBackButtonTag);
        close->setOnClick([dialog] {
            Common::sound.play("Common:close");
            dialog->close();
        });
    }
    Director::getInstance().getRunningScene()->addChild(dialog);
    dialog->show(QVModalDialogAnimationType::Pop);
}

} // namespace vellory
