/*
 * Brings the game up in a set order at launch and handles its trips to the background.
 * onBackground stops the loop, notes the time and saves the settings; onForeground compares that
 * time with the present to choose between a plain return and a resumed session. The rating code is
 * handed the same time, and listeners hear of the return last, when the other steps are done.
 */
#include "shell/AppDelegate.h"

#include "engine/app/Director.h"
#include "engine/app/Window.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "framework/utils/DebugLog.h"
#include "framework/utils/RQUtils.h"
#include "shell/Common.h"
#include "shell/CommonWithNewFunction.h"
#include "shell/Screen.h"
#include "shell/Splash.h"
#include "shell/Stores.h"

namespace vellory {

namespace {

constexpr int kNativeVersion = 2;
constexpr std::int64_t kNewSessionAfterMs = 90000;

void fitDesignToScreen()
{
    Director& director = Director::getInstance();
    director.getView().setDesignResolution(kDesignSize);
    // A visible width of 1.25 times the design width makes this 1.25; the height is worked out
    // apart, so the two may differ.
    TO_SCALE_WIDTH = director.getVisibleSize().width / kDesignSize.width;
    TO_SCALE_HEIGHT = director.getVisibleSize().height / kDesignSize.height;
}

void chooseLanguage()
{
    // Google Play gets English; any other store gets Chinese, with the zh-cn folder as a further
    // place to look for files.
    const bool english = isStore(Store::kGooglePlay);
    ConfigLanguageSetting::instance()->setCurLanguage(english ? ConfigLanguageSetting::kEnglish
                                                              : ConfigLanguageSetting::kChinese);
    if (!english)
        FileUtils::addSearchPath("zh-cn/");
}

void playMoreGameSound(const CustomEvent& event)
{
    if (event.text == "show")
        Common::sound.play("Common:popup");
    else if (event.text == "close")
        Common::sound.play("Common:close");
    else if (event.text == "selected")
        Common::sound.play("Common:button");
}

} // namespace

AppDelegate::AppDelegate()
{
    Log::debug("main", "creating the application object");
}

AppDelegate::~AppDelegate() = default;

bool AppDelegate::onLaunched()
{
    // Opens a window just where the host has supplied none. A failure ends the launch, because the
    // steps below need a view.
    if (!Window::getCurrent()) {
        std::string error;
        m_view = Window::open({.title = kViewTitle}, error);
        if (!m_view) {
            Log::error("main", "{}", error);
            return false;
        }
    }
    fitDesignToScreen();
    // Goes before the splash scene is made, so that the scene's files are looked up with the
    // search path already in place.
    chooseLanguage();
    Director::getInstance().setFrameInterval(1.0 / 60);
    Director::getInstance().replaceScene(Splash::createScene());

    RQUtils::start();
    RQUtils::randomize();
    RQUtils::setVarnoNativeAndroidVersion(kNativeVersion);
    m_sessionTimer.sessionStart();
    Common::loadCommonEffect();
    RQUtils::setMoreGameEventCallbackEnabled();
    EventDispatcher::getInstance().addCustomListener(HostNotification::kMoreGame, playMoreGameSound);
    debugLog(__func__, "-- APP TARGET Google --");
    return true;
}

void AppDelegate::onBackground()
{
    Director::getInstance().stopLoop();
    RQUtils::pauseSound3x();
    m_backgroundTimeMs = RQUtils::millisecond();
    CommonWithNewFunction::setRate5EnterBackground();
    // An app in the background may be ended without another word.
    Settings::getInstance().flush();
}

void AppDelegate::onForeground()
{
    Director::getInstance().startLoop();
    CommonWithNewFunction::setRate5WillEnterForeground(m_backgroundTimeMs);
    RQUtils::resumeSound();

    const bool isNewSession = RQUtils::millisecond() - m_backgroundTimeMs >= kNewSessionAfterMs;
    if (!isNewSession)
        debugLog(__func__, fmt::format("session resume less than: {}", kNewSessionAfterMs));
    // An absence of 89,999 ms is a plain return, one of 90,000 ms a new session. On YunOS this is
    // false however long the absence, so the Chartboost call and the session timer's resume are
    // both skipped.
    const bool resumesSession = isNewSession && !isStore(Store::kYunOS);
    if (resumesSession) {
        RQUtils::showChartboostOnAppResume(true, false, 1);
        m_sessionTimer.sessionResume();
    }
    RQUtils::onAppResume(resumesSession);
    EventDispatcher::getInstance().post(kForegroundEvent);
}

} // namespace vellory
