/*
 * Packs the arguments of a request into one text, joined by '|' or ',', and hands it to HostBridge
 * with the action it belongs to. Requests without a reply go through send; those with a tag and a
 * callback go through request. Two questions, for a folder's files and for permissions, wait for a
 * text answer instead. Nothing in the text names its fields, so their order and separators carry
 * the meaning and must stay as they are. Overloads and shortcuts fill in defaults and end in one
 * method that builds the text.
 */
#include "framework/host/HostServices.h"

#include "engine/core/Numbers.h"
#include "framework/host/Addresses.h"
#include "framework/host/Ads.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/Strings.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace vellory {

namespace {

using Text = HostServices::Text;

// Default arguments do not come along with a function pointer, so calls without a text pass {}
// themselves.
constexpr auto send = HostBridge::callaction_void;
constexpr auto request = HostBridge::callaction_void_callback;
constexpr int kNoTag = -1;

// An empty title leaves out the separator too: "Hi" alone, but "Note|Hi" with a title.
std::string titled(Text title, Text text)
{
    return title.empty() ? std::string(text) : fmt::format("{}|{}", title, text);
}

// Gives x, y, width and height in that order. Fractions are dropped before the conversion, so an x
// of 10.9 is converted as 10.
std::string devicePixels(const Rect& rect)
{
    return fmt::format("{},{},{},{}", Ads::design2RuntimeX(truncateToInt(rect.minX()), RQAlignment::NearEdge),
                       Ads::design2RuntimeY(truncateToInt(rect.minY()), RQAlignment::NearEdge),
                       Ads::design2RuntimeW(truncateToInt(rect.size.width)),
                       Ads::design2RuntimeH(truncateToInt(rect.size.height)));
}

using Names = std::optional<std::vector<std::string>>;

Names namesFromHost(const std::string& folder, Text suffix)
{
    const std::string question = fmt::format("{}|{}", folder, suffix);
    // The host closes each name with '|', so "a.png|b.png|" splits into two names and an empty
    // last field, which pop_back removes. This needs fields to return at least one entry even for
    // an empty answer.
    auto names = Strings::fields(HostBridge::callaction_retstr(HostAction::GetFolderFiles, question), '|');
    names.pop_back();
    return names;
}

// Nothing when the folder cannot be read.
Names namesFromDisk(const std::string& folder, Text suffix)
{
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    if (error)
        return std::nullopt;
    std::vector<std::string> names;
    // A failed increment turns the iterator into the end iterator, so the loop stops and the names
    // found so far are kept.
    for (const std::filesystem::directory_iterator end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        // Names with a leading dot and directories are left out.
        if (!name.starts_with('.') && name.ends_with(suffix) && !entry->is_directory(error))
            names.push_back(name);
    }
    return names;
}

} // namespace

void HostServices::openURL(Text url, bool flag)
{
    // With the flag, "u" becomes "u|||1": two empty fields stand between the address and the 1.
    send(HostAction::OpenUrl, fmt::format("{}{}", url, flag ? "|||1" : ""));
}

void HostServices::openPlumwick(Text url)
{
    openURL(url.empty() ? Addresses::kSiblingProductPage : url);
}

void HostServices::sendEMail(Text to, Text subject, Text body, Text attachment)
{
    send(HostAction::SendEMail, fmt::format("{}|{}|{}|{}", to, subject, body, attachment));
}

void HostServices::facebookUploadPhoto(Text path, Text text, Text appId)
{
    // The app id comes first in the text, although it is the last parameter.
    send(HostAction::SharePhoto, fmt::format("{}|{}|{}", appId, path, text));
}

void HostServices::showMessage(Text title, Text text)
{
    // Uses request with an empty callback rather than send, which is how a pending callback gets
    // dropped.
    request(HostAction::ShowMessage, kNoTag, titled(title, text), {});
}

void HostServices::showMessageYesNo(Text text, int tag, Callback callback)
{
    request(HostAction::ShowMessageYesNo, tag, text, std::move(callback));
}

void HostServices::showMessageYesNo(Text title, Text text, int tag, Callback callback)
{
    showMessageYesNo(titled(title, text), tag, std::move(callback));
}

void HostServices::showMessage3Button(Text text, int tag, Callback callback)
{
    request(HostAction::ShowMessage3Button, tag, text, std::move(callback));
}

void HostServices::showMessage3Button(Text title, Text text, Text button1, Text button2, Text button3, int tag,
                                      Callback callback)
{
    // Title, text and first button keep their places even when empty, unlike in titled. An empty
    // second or third button is left out, so with no second button and a third named "Later" the
    // text is "T|M|OK|Later", and "Later" moves up one place.
    std::string joined = fmt::format("{}|{}|{}", title, text, button1);
    for (Text button : {button2, button3})
        if (!button.empty())
            joined.append("|").append(button);
    showMessage3Button(joined, tag, std::move(callback));
}

void HostServices::showAwardDialog(Text a, Text b)
{
    send(HostAction::ShowAwardDialog, fmt::format("{}|{}", a, b));
}

void HostServices::showForParentDialog(Text a, Text b)
{
    send(HostAction::ShowForParentDialog, fmt::format("{}|{}", a, b));
}

void HostServices::showVerificationDialog(int number)
{
    send(HostAction::ShowVerificationDialog, std::to_string(number));
}

void HostServices::showARCamera(int tag, Text text, bool f1, bool f2, bool f3, bool f4, Callback callback, bool f5,
                                Text extra)
{
    // The flags become 0 or 1, and f5 stands before extra. An album pick with its flag set sends
    // "|0|0|0|0|0|OPEN_ALBUM,1".
    const std::string joined = fmt::format("{}|{:d}|{:d}|{:d}|{:d}|{:d}|{}", text, f1, f2, f3, f4, f5, extra);
    request(HostAction::PickPhoto, tag, joined, std::move(callback));
}

void HostServices::selectPhotoFromDeviceAlbum(int tag, Callback callback, bool flag)
{
    // Album and camera share one action; the word at the start of the extra text tells them apart.
    showARCamera(tag, {}, false, false, false, false, std::move(callback), false, fmt::format("OPEN_ALBUM,{:d}", flag));
}

void HostServices::selectPhotoFromDeviceCamera(int tag, Callback callback, bool flag)
{
    showARCamera(tag, {}, false, false, false, false, std::move(callback), false,
                 fmt::format("OPEN_CAMERA,{:d}", flag));
}

void HostServices::getFolderFiles(const std::string& path, std::vector<std::string>& out, Text suffix, FileOrder order)
{
    // On Android this is where apps keep their private files, so the folder is read directly.
    // Other paths are listed by the host.
    const bool isOwnStorage = path.starts_with("/data/data/");
    const Names names = isOwnStorage ? namesFromDisk(path, suffix) : namesFromHost(path, suffix);
    if (!names)
        return; // and the list stays as it was, in its order too
    for (const std::string& name : *names)
        out.push_back(path + '/' + name);

    // The entries that were in the list before are moved as well. Reversed does not sort: b, a, c
    // becomes c, a, b, and a second call on the same list turns the earlier entries round again.
    if (order == FileOrder::Ascending)
        std::ranges::sort(out);
    else if (order == FileOrder::Reversed)
        std::ranges::reverse(out);
}

std::string HostServices::permission2Str(const Permissions& permissions)
{
    std::string codes;
    // Permissions 3 and 7 give "3,7", and an empty list gives an empty text.
    for (AndroidPermission permission : permissions)
        codes += fmt::format("{}{}", codes.empty() ? "" : ",", static_cast<int>(permission));
    return codes;
}

HostServices::Permissions HostServices::str2Permission(Text text)
{
    std::vector<std::string> codes = Strings::fields(text, ',');
    // Drops one empty last field, so "3,7," reads like "3,7" and an empty text gives an empty
    // list, the reverse of permission2Str.
    if (codes.back().empty())
        codes.pop_back();
    Permissions permissions;
    for (const std::string& code : codes)
        permissions.push_back(AndroidPermission{toInt(code)});
    return permissions;
}

bool HostServices::hasAndroidPermission(const Permissions& permissions)
{
    // The whole list gets a single answer, and anything but "Y" counts as no.
    return HostBridge::callaction_retstr(HostAction::HasPermission, permission2Str(permissions)) == "Y";
}

void HostServices::requestAndroidPermission(const Permissions& permissions)
{
    // Replaces the earlier list before the request goes out, so code that runs during the call
    // already reads the new one.
    permissionListCache = permissions;
    const std::string codes = permission2Str(permissions);
    send(HostAction::RequestPermission, codes);
    Log::debug(kFrameworkLogTag, "RQUtils Request Android Permission : {}.", codes);
}

void HostServices::umengEvent(Text event, std::initializer_list<Text> arguments)
{
    // Event "level" with argument "3" becomes "level,3"; without arguments the event stands alone.
    std::string joined(event);
    for (Text argument : arguments)
        joined.append(",").append(argument);
    send(HostAction::AnalyticsEvent, joined);
}

void HostServices::talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, Callback callback)
{
    // The flag sits between the third and fourth number. Each float has six decimals, so 1.5 is
    // sent as "1.500000".
    const std::string joined = fmt::format("{:f},{:f},{:f},{:d},{:f}", a, b, c, flag, d);
    request(HostAction::StartRecording, tag, joined, std::move(callback));
}

void HostServices::talkingStopRecord()
{
    send(HostAction::StopRecording, {});
}

void HostServices::talkingStartPlayLast(float x, int tag, Callback callback)
{
    request(HostAction::PlayRecording, tag, fmt::format("{:f}", x), std::move(callback));
}

void HostServices::talkingStopPlaying(bool flag)
{
    send(HostAction::StopPlayingRecording, hostFlag(flag));
}

void HostServices::playVideo(Text file, Callback callback, Text text, const Rect& rect1, const Rect& rect2)
{
    // Each rectangle fills one '|' field, with commas between its four numbers.
    const std::string joined = fmt::format("{}|{}|{}|{}", file, text, devicePixels(rect1), devicePixels(rect2));
    // Each video uses tag 0, so the tag cannot tell one video from another.
    request(HostAction::PlayVideo, 0, joined, std::move(callback));
}

void HostServices::clearAllLocalNotifications()
{
    send(HostAction::ClearLocalNotifications, {});
}

void HostServices::addLocalNotification(Text text, float seconds, bool flag, Text extra)
{
    send(HostAction::AddLocalNotification, fmt::format("{}|{:f}|{:d}|{}", text, seconds, flag, extra));
}

void HostServices::playVibrateEffect()
{
    send(HostAction::Vibrate, {});
}

void HostServices::playUIImpactFeedback(int strength)
{
    send(HostAction::ImpactFeedback, std::to_string(strength));
}

} // namespace vellory
