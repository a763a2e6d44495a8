// What the host does on request: links, mail, sharing, native dialogs, photos, permissions, analytics and more.
#pragma once

#include "engine/core/Geometry.h"
#include "framework/host/HostBridge.h"

#include <initializer_list>
#include <vector>

namespace vellory {

/// The host's number for a permission.
enum class AndroidPermission : int {};

enum class FileOrder { AsListed = 0, Ascending = 1, Reversed = 2 };

/// An empty text stands for one that is not given.
struct HostServices {
    using Text = std::string_view;
    using Callback = HostBridge::ActionCallback;
    using Permissions = std::vector<AndroidPermission>;

    // Links, mail and sharing

    static void openURL(Text url, bool flag = false);
    static void openPlumwick(Text url = {});
    static void sendEMail(Text to, Text subject, Text body, Text attachment);
    static void facebookUploadPhoto(Text path, Text text, Text appId = {});
    static void sharePhoto(Text path, Text text, Text appId = {}) { facebookUploadPhoto(path, text, appId); }
    static void richSharePhoto(Text path, Text text) { facebookUploadPhoto(path, text); }

    // Native dialogs. A plain message drops the pending callback.

    static void showMessage(Text text) { showMessage({}, text); }
    static void showMessage(Text title, Text text);
    static void showMessageYesNo(Text text, int tag, Callback callback);
    static void showMessageYesNo(Text title, Text text, int tag, Callback callback);
    static void showMessage3Button(Text text, int tag, Callback callback);
    static void showMessage3Button(Text title, Text text, Text button1, Text button2, Text button3, int tag,
                                   Callback callback);
    static void showAwardDialog(Text a, Text b);
    static void showForParentDialog(Text a, Text b);
    static void showVerificationDialog(int number);

    // Photos and files

    static void showARCamera(int tag, Text text, bool f1, bool f2, bool f3, bool f4, Callback callback, bool f5 = false,
                             Text extra = {});
    static void selectPhotoFromDeviceAlbum(int tag, Callback callback, bool flag);
    static void selectPhotoFromDeviceCamera(int tag, Callback callback, bool flag);
    /// Appends the paths of a folder's files whose names end with `suffix`, then orders the whole of `out`.
    static void getFolderFiles(const std::string& path, std::vector<std::string>& out, Text suffix,
                               FileOrder order = FileOrder::AsListed);

    // Permissions

    static inline Permissions permissionListCache; ///< those of the last request
    static std::string permission2Str(const Permissions& permissions);
    static Permissions str2Permission(Text text);
    static bool hasAndroidPermission(const Permissions& permissions);
    static bool hasAndroidPermission(AndroidPermission one) { return hasAndroidPermission(Permissions{one}); }
    static void requestAndroidPermission(const Permissions& permissions);
    static void requestAndroidPermission(AndroidPermission one) { requestAndroidPermission(Permissions{one}); }

    // Analytics

    static void umengEvent(Text event, std::initializer_list<Text> arguments);
    static void umengEvent0(Text event) { umengEvent(event, {}); }
    static void umengEvent1(Text event, Text value) { umengEvent(event, {value}); }

    // Voice, video, local notifications and haptics

    static void talkingStartRecord(float a, float b, float c, bool flag, float d, int tag, Callback callback);
    static void talkingStopRecord();
    static void talkingStartPlayLast(float x, int tag, Callback callback);
    static void talkingStopPlaying(bool flag);
    static void playVideo(Text file, Callback callback, Text text, const Rect& rect1, const Rect& rect2);
    static void clearAllLocalNotifications();
    static void addLocalNotification(Text text, float seconds, bool flag, Text extra = {});
    static void playVibrateEffect();
    static void playUIImpactFeedback(int strength);
};

} // namespace vellory
