/*
 * Carries out what the game asks of its host, using message boxes, the desktop's link opener and a
 * few fixed facts. Actions come in three kinds: perform() acts and returns nothing, answer()
 * returns text at once, and request() shows a box and may report the choice through HostBridge
 * under the caller's tag. Arguments arrive as one string, often split at "|". The box labels and
 * notices follow the language alone, not the store.
 */
#include "desktop/DesktopHost.h"

#include "content/tables/Wording.h"
#include "desktop/Options.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/host/HostBridge.h"
#include "framework/utils/Strings.h"
#include "shell/Stores.h"

#include <fmt/core.h>

#include <cctype>
#include <cstdlib>

namespace vellory {

namespace {

// Heads the boxes whose text brings no title of its own.
constexpr const char* kTitle = "Vellory";

constexpr Wording kOk{"OK", "好的"};
constexpr Wording kYes{"Yes", "是"};
constexpr Wording kNo{"No", "否"};
constexpr Wording kNoSharing{
    "Sharing does not work on this computer.\nYou can save the photo to your pictures instead.",
    "这台电脑不能分享照片。\n你可以把照片保存到图片文件夹。"};
constexpr Wording kNoAttachment{
    "The photo cannot be attached on this computer.\nSave it to your pictures, and add it to the mail yourself.",
    "这台电脑不能自动附上照片。\n请先保存照片，再把它添加到邮件里。"};
constexpr Wording kNoStore{"There is no app store on this computer.\nThank you for playing!",
                           "这台电脑上没有应用商店。\n谢谢你来玩！"};
constexpr Wording kForParents{
    "On this computer Vellory shows no advertising, sells nothing\nand never goes online. Saves and photos stay here.",
    "在这台电脑上，Vellory 没有广告，没有付费内容，也不会联网。\n存档和照片只保存在本机。"};
constexpr Wording kPhotoSaved{"Your photo has been saved:", "照片已经保存："};
constexpr Wording kCannotOpen{"This link cannot be opened here:", "这里打不开这个链接："};

// Encodes byte by byte, so a space becomes "%20" and a two-byte UTF-8 "é" becomes "%C3%A9". The
// "@" stays plain to keep mail addresses readable.
std::string percentEncoded(std::string_view text)
{
    std::string encoded;
    for (const unsigned char c : text) {
        // The test for ASCII comes first because isalnum() depends on the C locale and could
        // accept higher bytes.
        const bool plain = c < 128 && (std::isalnum(c) || std::string_view("-._~@").find(c) != std::string_view::npos);
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

// Cuts off territory, encoding and modifier: "zh_CN.UTF-8" gives "zh". A name with none of these
// comes back whole. The result is a view into the argument, which must outlive it.
std::string_view languageOf(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

// The language of the desktop's messages, by the rules of its translation catalogues: LC_ALL, LC_MESSAGES and LANG
// name the locale in that order, and LANGUAGE lists the preferred languages unless that locale is the plain one.
// The first of them that the game speaks decides.
bool prefersChinese()
{
    std::string_view locale;
    // Variables that are unset or empty are passed over, and the first one with a value stays,
    // because later ones find locale already filled.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value && locale.empty())
            locale = value;
    // "C.UTF-8" counts as plain too, since its language part is "C".
    const bool isPlain = locale.empty() || locale == "POSIX" || languageOf(locale) == "C";
    // With LANG=de_DE.UTF-8 and LANGUAGE=fr:zh_CN:en, "fr" is skipped and "zh_CN" decides for
    // Chinese. If no entry is one of the two languages, the locale itself decides.
    if (const char* preferred = std::getenv("LANGUAGE"); preferred && !isPlain)
        for (const std::string& entry : Strings::fields(preferred, ':'))
            if (languageOf(entry) == "zh" || languageOf(entry) == "en")
                return languageOf(entry) == "zh";
    return languageOf(locale) == "zh";
}

bool mayOpen(std::string_view link)
{
    return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("mailto:");
}

} // namespace

std::string DesktopHost::storeForLocale()
{
    return std::string(prefersChinese() ? "DESKTOP_CN" : Store::kGooglePlay);
}

void DesktopHost::perform(HostAction action, std::string_view text)
{
    switch (action) {
    case HostAction::EndApp: return Director::getInstance().end();
    // Only the part before the first "|||" is the link.
    case HostAction::OpenUrl: return openLink(Strings::fields(text, "|||").front());
    case HostAction::SendEMail: return composeMail(text);
    case HostAction::SharePhoto: return tell(kNoSharing);
    case HostAction::AlbumPictureSaved: return tell(kPhotoSaved, text);
    case HostAction::ShowForParentDialog: return tell(kForParents);
    case HostAction::PromptForRating:
    case HostAction::ShowMoreGameDialog: return tell(kNoStore);
    default: return; // advertising, analytics and the rest, which the player did not ask for
    }
}

std::string DesktopHost::answer(HostAction action, std::string_view text)
{
    switch (action) {
    case HostAction::GetStoreName:
    case HostAction::GetChannel: return m_facts.store;
    case HostAction::GetAppVersion: return std::string(gameVersion());
    case HostAction::GetDeviceType:
    case HostAction::GetAnalyticsDeviceType: return "Desktop";
    case HostAction::GetSystemName: return "Linux";
    case HostAction::GetLocalizedString: return std::string(text);
    case HostAction::GetTemporaryFolder: return m_facts.temporaryFolder;
    case HostAction::GetAlbumFolder: return albumFolder(text);
    case HostAction::GetBannerSize: return "{0,0}";
    case HostAction::IsMoreGameEnabled: return "0";
    case HostAction::GetOnlineParameters: return R"({"ifButtShow":false})";
    default: return {}; // reads as no
    }
}

void DesktopHost::request(HostAction action, int tag, std::string_view text)
{
    // The box waits for the player, so the reply is sent before request() returns. A plain
    // ShowMessage sends none.
    const auto reply = [&](std::string_view choice) {
        HostBridge::onHostResult(tag, choice, static_cast<int>(action));
    };

    if (action == HostAction::ShowMessage) {
        ask(text, {kOk.textInAnyStore()});
    } else if (action == HostAction::ShowMessageYesNo) {
        // Button 0 is Yes. Dismissing the box picks the last button, so it counts as "NO".
        reply(ask(text, {kYes.textInAnyStore(), kNo.textInAnyStore()}) == 0 ? "YES" : "NO");
    } else if (action == HostAction::ShowMessage3Button) {
        std::vector<std::string> parts = Strings::fields(text, '|');
        // The parts are title, text and then the buttons. "Title|Text" has no button, so it is
        // padded to three parts and gets a single OK; with more parts nothing changes.
        parts.resize(std::max<std::size_t>(parts.size(), 3), kOk.textInAnyStore());
        const std::vector<std::string> buttons(parts.begin() + 2, parts.end());
        // The reply is the label of the chosen button, not its index.
        reply(buttons[m_desktop.showMessageBox(parts[0], parts[1], buttons)]);
    }
}

int DesktopHost::ask(std::string_view titleAndText, const std::vector<std::string>& buttons)
{
    // Only the first bar separates: "A|B|C" gives the title "A" and the text "B|C".
    const std::size_t bar = titleAndText.find('|');
    if (bar == std::string_view::npos)
        return m_desktop.showMessageBox(kTitle, std::string(titleAndText), buttons);
    return m_desktop.showMessageBox(std::string(titleAndText.substr(0, bar)), std::string(titleAndText.substr(bar + 1)),
                                    buttons);
}

void DesktopHost::tell(const Wording& message, std::string_view detail)
{
    // The detail, such as a path or a link, goes on a line of its own; without one there is no
    // trailing line break.
    const std::string text = fmt::format("{}{}{}", message.textInAnyStore(), detail.empty() ? "" : "\n", detail);
    m_desktop.showMessageBox(kTitle, text, {kOk.textInAnyStore()});
}

void DesktopHost::openLink(const std::string& link)
{
    // Store links get their own notice and never reach the desktop. For others the scheme is
    // checked before open() is tried, and a refusal by either shows the same message.
    if (link.starts_with("market:"))
        tell(kNoStore);
    else if (!mayOpen(link) || !m_desktop.open(link))
        tell(kCannotOpen, link.substr(0, link.find('?')));
}

void DesktopHost::composeMail(std::string_view text)
{
    // The order of the names is the order of the fields in the text.
    enum Field { kTo, kSubject, kBody, kAttachment, kFieldCount };
    std::vector<std::string> mail = Strings::fields(text, '|');
    // Fields left out at the end become empty, so each index below exists.
    mail.resize(kFieldCount);
    // The notice comes first and waits; the mail is then opened without the photo.
    if (!mail[kAttachment].empty())
        tell(kNoAttachment);
    openLink(fmt::format("mailto:{}?subject={}&body={}", percentEncoded(mail[kTo]), percentEncoded(mail[kSubject]),
                         percentEncoded(mail[kBody])));
}

// The album is a folder directly inside the pictures folder, whatever its name holds.
std::string DesktopHost::albumFolder(std::string_view album) const
{
    std::string name(album);
    // Without slashes and dots the name cannot climb out of the pictures folder: "../a" becomes
    // "a".
    std::erase_if(name, [](char c) { return c == '/' || c == '.'; });
    const std::string folder = m_facts.picturesFolder + '/' + name;
    // An empty answer means that the folder could not be created.
    return FileUtils::createFolders(folder) ? folder : std::string();
}

} // namespace vellory
