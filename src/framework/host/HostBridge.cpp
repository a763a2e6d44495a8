/*
 * Passes actions from the game to the current host and sorts what comes back. A result enters at
 * `onHostResult`: low memory clears unused textures, a known event is acted on here, and anything
 * else goes to the one pending callback by way of a timer. Most events end as a custom event
 * posted a moment later. The host, the started flag and the callback live in one record, which
 * `setHost` replaces whole, so it belongs before `start`.
 */
#include "framework/host/HostBridge.h"

#include "engine/app/Director.h"
#include "engine/core/Immortal.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "framework/host/HostFacts.h"
#include "framework/host/HostServices.h"
#include "framework/host/JavaHost.h"
#include "framework/host/RQUtilsTimer.h"
#include "framework/utils/Audio.h"

namespace vellory {

namespace {

// In seconds.
constexpr float kNotificationDelay = 0.1f;

struct Bridge {
    Host* host = &JavaHost::getInstance();
    bool started = false;
    HostBridge::ActionCallback callback;
    // Outlives `clearActionCallback`, so it still names the last request after its callback is
    // gone.
    HostAction callbackType = HostAction::None;
};

Bridge& bridge()
{
    return immortal<Bridge>();
}

// The text is copied, because the host's view may be gone when the timer fires. The name is kept
// as a bare pointer, so it must be a constant like those in `HostNotification`.
void notifyLater(const char* name, std::string_view text = {})
{
    HostBridge::delayExecute(kNotificationDelay, [name, copy = std::string(text)](float) {
        EventDispatcher::getInstance().post(name, copy);
    });
}

void postNamedEvent(std::string_view nameAndValue)
{
    // "score,10,20" posts the event "score" with "10,20". Without a comma, or with nothing before
    // it, no event is posted; "score," posts an empty value.
    const std::size_t comma = nameAndValue.find(',');
    if (comma != std::string_view::npos && comma > 0)
        EventDispatcher::getInstance().post(nameAndValue.substr(0, comma), nameAndValue.substr(comma + 1));
}

void yieldToAdvertisement()
{
    Audio::pauseGameSound();
    notifyLater(HostNotification::kFullScreenAdStarted);
    Director::getInstance().stopLoop();
}

// Undoes `yieldToAdvertisement`: the loop runs again before the sound resumes.
void returnFromAdvertisement()
{
    Director::getInstance().startLoop();
    Audio::resumeGameSound();
}

// Looks up the callback when the timer fires, so one that was cleared in the meantime is not run.
// The text pointer is good only during the call.
void answerPendingRequest(int result, const std::string& text)
{
    // A copy, because the callback may make the next request.
    if (const HostBridge::ActionCallback callback = bridge().callback)
        callback(result, text.c_str());
}

} // namespace

void HostBridge::setHost(Host* host)
{
    // The fields not named here return to their defaults: not started, no callback, type `None`.
    bridge() = {host ? host : &JavaHost::getInstance()};
    HostFacts::forgetHostFacts();
}

void HostBridge::start()
{
    // `exchange` gives the old value, so repeated calls note the app start once per host.
    if (!std::exchange(bridge().started, true))
        HostFacts::noteAppStart();
}

bool HostBridge::isStarted()
{
    return bridge().started;
}

void HostBridge::callaction_void(HostAction action, std::string_view text)
{
    bridge().host->perform(action, text);
}

std::string HostBridge::callaction_retstr(HostAction action, std::string_view text)
{
    return bridge().host->answer(action, text);
}

void HostBridge::callaction_void_callback(HostAction type, int tag, std::string_view text, ActionCallback callback)
{
    // Stored before the request goes out, so that a host which answers at once finds the new
    // callback in place.
    bridge().callbackType = type;
    bridge().callback = std::move(callback);
    bridge().host->request(type, tag, text);
}

void HostBridge::clearActionCallback()
{
    bridge().callback = {};
}

HostAction HostBridge::getLastActionCallbackType()
{
    return bridge().callbackType;
}

void HostBridge::onHostResult(int result, std::string_view text, int action)
{
    // Tested first, so the action code does not matter for this result.
    if (result == kLowMemoryResult)
        TextureCache::getInstance().removeUnused();
    else if (!handleActionCallback(result, text, HostEvent{action}) && bridge().callback)
        RQUtilsTimer::getInstance().start([result, copy = std::string(text)] { answerPendingRequest(result, copy); });
}

// A true result means the code was recognised, even if nothing came of it, as with a custom event
// without a name. The pending callback then stays silent.
bool HostBridge::handleActionCallback(int result, std::string_view text, HostEvent event)
{
    using namespace HostNotification;
    switch (event) {
    case HostEvent::CustomEvent: postNamedEvent(text); break;
    case HostEvent::EndApp: Director::getInstance().end(); break;
    case HostEvent::VideoAdStarted: yieldToAdvertisement(); break;
    case HostEvent::VideoAdClosed: returnFromAdvertisement(); break;
    case HostEvent::MoreGameShown: notifyLater(kMoreGame, "show"); break;
    case HostEvent::MoreGameClosed: notifyLater(kMoreGame, "close"); break;
    case HostEvent::MoreGameSelected: notifyLater(kMoreGame, "selected"); break;
    case HostEvent::PauseSound: Audio::pauseGameSound(); break;
    case HostEvent::SoundReturned:
    case HostEvent::ResumeSound: Audio::resumeGameSound(); break;
    case HostEvent::OfferwallReward: notifyLater(kOfferwall, std::to_string(result)); break;
    // Listeners get two events: the general one for full-screen advertisements, then this one with
    // the host's text.
    case HostEvent::InterstitialStarted:
        yieldToAdvertisement();
        notifyLater(kInterstitialStarted, text);
        break;
    case HostEvent::InterstitialClosed:
        returnFromAdvertisement();
        notifyLater(kInterstitialClosed, text);
        break;
    case HostEvent::InterstitialFailed: notifyLater(kInterstitialFailed, text); break;
    case HostEvent::BannerClicked: notifyLater(kBannerClicked, text); break;
    case HostEvent::FeedListShown: notifyLater(kFeedListShown, text); break;
    case HostEvent::FeedListHidden: notifyLater(kFeedListHidden, text); break;
    case HostEvent::PermissionAnswered:
        // A grant carries the name of the permission in `permissionListCache`, a refusal an empty
        // text.
        notifyLater(kPermission, text == "Y" ? HostServices::permission2Str(HostServices::permissionListCache) : "");
        break;
    default: return false;
    }
    return true;
}

void HostBridge::delayExecute(float delay, std::function<void(float)> function)
{
    RQUtilsTimer::delayExecute(delay, std::move(function));
}

} // namespace vellory
