/*
 * Keeps the store links, ad unit ids and prepared mails as strings under "Google:" keys. valueOf()
 * looks a key up through ConfigDataTemplate, which runs InitData() first, so no set-up call is
 * needed. After a language change the next lookup builds every row again, because the two mails
 * depend on the wording.
 */
#include "content/tables/CommonTemplate.h"

#include "content/tables/Wording.h"
#include "framework/host/Addresses.h"

namespace vellory {
namespace {

constexpr std::string_view kStorePage = "/store/apps/details?id=com.varno.vellory";

// A mail is its recipient, subject, body and attachment, joined by "|".
constexpr Wording kFeedbackSubject{"Feedback about Vellory!(Android) V", "关于Vellory的反馈!(Android) V"};
// The leading and trailing "|" leave the recipient and the attachment empty. The row keeps the %s
// as it stands, so the link is still to be filled in.
constexpr Wording kShareMail{"|Vellory!|Look at the best app for you!\n\nIt's the most fun girls game.\n\n"
                             "Here is a link to Vellory in the App Store: %s|",
                             "|Vellory!|找到一个很好玩的女孩游戏，赶快下载下来玩玩吧！\n\n这是下载地址： %s|"};

} // namespace

void CommonTemplate::InitData()
{
    // clang-format off
    ConfigDataTemplate<CommonTemplate>::build([] { return std::vector<CommonTemplate>{
        {"Google:THIS_APP_ID",                "T7QZRD3W18XBNP"},
        {"Google:THIS_APP_STORE_URL",         "market://details?id=com.varno.vellory"},
        {"Google:THIS_APP_STORE_URL_LONG",    std::string(Addresses::kStoreSite).append(kStorePage)},
        {"Google:GOOGLE_ADS_ID",              std::string(Addresses::kAdUnitPrefix) + "4071925386602815/2605843961"},
        {"Google:GOOGLE_ADS_ID_INTERSTITIAL", std::string(Addresses::kAdUnitPrefix) + "4071925386602815/3840276158"},
        {"Google:EMAIL_FEEDBACK",             std::string(Addresses::kFeedbackMail) + "|" + kFeedbackSubject.textInAnyStore()},
        {"Google:EMAIL_SHARE",                kShareMail.textInAnyStore()},
    }; });
    // clang-format on
}

std::string CommonTemplate::valueOf(std::string_view key)
{
    // The value is copied out because the row itself is lost when the table is rebuilt.
    const CommonTemplate* row = ConfigDataTemplate<CommonTemplate>::Tem(key);
    return row ? row->value : std::string();
}

} // namespace vellory
