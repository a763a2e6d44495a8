/*
 * Drives the static RQUtils calls against a fake host and checks the traffic in both directions.
 * Requests go out as action:text, or action#request:text when a request number goes along, and are
 * collected with takeSent(); questions are answered from host.answers. Results come in through
 * onHostResult() and end in the pending callback or in a custom event, and both are written to the
 * shared list heard. Delivery waits for the loop, so a test calls step() before it looks at heard.
 */
#include "engine/core/Clock.h"
#include "engine/events/EventDispatcher.h"
#include "framework/utils/RQUtils.h"
#include "support/EngineTest.h"
#include "support/FakeHost.h"

#include <climits>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// Members are built before the constructor body runs, so host already exists when start() is
// called.
struct HostTest : EngineTest {
    HostTest() { RQUtils::start(); }

    // Writes name=text, while noteAnswer() puts spaces between its parts, so heard can hold both
    // kinds. The listeners keep a pointer to the fixture and must not be called once it is gone.
    void listenFor(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            EventDispatcher::getInstance().addCustomListener(name, [this](const CustomEvent& event) {
                heard.push_back(fmt::format("{}={}", event.name, event.text));
            });
    }
    RQUtils::ActionCallback noteAnswer(std::string name)
    {
        return
            [=, this](int result, const char* text) { heard.push_back(fmt::format("{} {} {}", name, result, text)); };
    }

    FakeHost host;
    Texts heard;
};

// The scale is 1.5, so 100 becomes 150; FarEdge also takes off both crops, 150 - 40 = 110. The
// values -1 and -2 pass unscaled. The size {2.9, 4} is cut to whole numbers before scaling, which
// gives 3 and 6. In a permission list an empty piece counts as 0 and a trailing comma adds
// nothing.
TEST_F(HostTest, RequestsTravelAsTheirExactTexts)
{
    // Half as large again as the design, with 20 pixels cropped at either side.
    useScreen({1112, 2044.5f});
    using U = RQUtils;
    // clang-format off
    const std::pair<std::function<void()>, Texts> cases[] = {
        {[] { U::showAds("id", '5', -2, -1); },                                        {"12:5,-2,-1,0,0,id,0,0"}},
        {[] { U::showAds("id", 'c', 100, 0, 10, 20, RQAlignment::FarEdge, {2.9, 4}); }, {"12:c,110,0,15,30,id,3,6"}},
        {[] { U::showMoreGameButton(100, -1, 2, 4, "a", "b", RQAlignment::NearEdge, 'k'); }, {"19:150,-1,3,6,k,a,b"}},
        {[] { U::showMoreGameButtonNew(10, 20, 1, 2, true); },                         {"19:15,30,1,2,1"}},
        {[] { U::showMoreGameButtonNew(10, 20, 0, 2, true); },                         {}},
        {[] { U::showFeedList(1, 2.345f, 3, 4); },                                     {"139:1.00|||2.35|||3.00|||4.00"}},
        {[] { U::updateMoreGameData("", true, "debug_appid"); },                       {"7#-1:ERROR|please set APPID", "21:,1,debug_appid"}},
        {[] { U::promptForRating({}, "m", "l", false); },                              {"23:,m,l,0", "43:initiativeRate"}},
        {[] { U::firstTimeRating("a", "b", "c"); },                                    {"22:a,b,c,0"}},
        {[] { U::openURL("u", true); },                                                {"1:u|||1"}},
        {[] { U::sendEMail("t", {}, "b", {}); },                                       {"2:t||b|"}},
        {[] { U::richSharePhoto("p", "t"); },                                          {"8:|p|t"}},
        {[] { U::showMessageYesNo("T", "t", 4, {}); },                                 {"3#4:T|t"}},
        {[] { U::showMessage3Button({}, "t", "1", {}, "3", 5, {}); },                  {"27#5:|t|1|3"}},
        {[] { U::selectPhotoFromDeviceCamera(6, {}, true); },                          {"30#6:|0|0|0|0|0|OPEN_CAMERA,1"}},
        {[] { U::umengEvent("e", {"a", "b"}); },                                       {"43:e,a,b"}},
        {[] { U::talkingStartRecord(1, 2, 3, true, 0.5f, 7, {}); },                    {"45#7:1.000000,2.000000,3.000000,1,0.500000"}},
        {[] { U::playVideo("f", {}, {}, {100, 0, 2, 4}, {}); },                        {"90#0:f||150,0,3,6|0,0,0,0"}},
        {[] { U::addLocalNotification("t", 2, false); },                               {"50:t|2.000000|0|"}},
        {[] { U::requestAndroidPermission(U::str2Permission("1,,3,")); },              {"6001:1,0,3"}},
    };
    // clang-format on
    for (const auto& [request, sent] : cases) {
        request();
        EXPECT_EQ(host.takeSent(), sent);
    }

    // Answers go from pixels to design units: 300.9 is cut to 300 and divided by 1.5, which gives
    // 200.
    host.answers[HostAction::GetBannerSize] = "{300.9,90}";
    EXPECT_EQ(U::getAdsSize('5'), (Size{200, 60}));
}

TEST_F(HostTest, InterstitialsAreCountedAndThePlayButtonSparesTheFirstPress)
{
    std::vector<int> shownAt;
    for (int call = 1; call <= 6; ++call)
        if (RQUtils::showChartboostOnAppResume(false, false, 3); !host.takeSent().empty())
            shownAt.push_back(call);
    EXPECT_THAT(shownAt, ElementsAre(3, 6));

    // The check at the top of the loop covers the call before it: first the startup, then the
    // previous press. The presses come 0, 1 and 3.5 seconds after the startup, and the third one
    // sends.
    RQUtils::showChartboostOnAppStartup(false, true, true, 1);
    for (const double wait : {0.0, 1.0, 2.5}) {
        EXPECT_THAT(host.takeSent(), IsEmpty());
        Clock::advance(wait);
        RQUtils::showChartboostOnPlayButton(true, true, true, 1);
    }
    EXPECT_THAT(host.takeSent(), ElementsAre("31:1"));
}

TEST_F(HostTest, ABannerBeforeTheStartEndsTheApp)
{
    // The constructor has already called start(), so setting the host again is what brings back
    // the state before a start.
    RQUtils::setHost(&host);
    RQUtils::showAds("id", '5', -2, -2);
    EXPECT_THAT(host.takeSent(), IsEmpty());
    EXPECT_TRUE(director().hasEnded());
}

TEST_F(HostTest, TheFirstRunLastsUntilTheSecondStart)
{
    // A repeated start() on the same host is not a new run; it takes setHost() and another start()
    // to end the first one.
    RQUtils::start();
    EXPECT_FALSE(RQUtils::isInstallRun());
    EXPECT_TRUE(RQUtils::isFirstRunAfterInstall());
    RQUtils::setHost(&host);
    RQUtils::start();
    EXPECT_FALSE(RQUtils::isFirstRunAfterInstall());
}

TEST_F(HostTest, AFactIsAskedForUntilItIsKnown)
{
    // Without an answer the bare name comes back and nothing is kept, so the next call asks again.
    // The known channel is remembered and not appended twice: three calls make two questions.
    EXPECT_EQ(RQUtils::getFullPackageName("app"), "app");
    host.answers[HostAction::GetChannel] = "HUAWEI";
    EXPECT_EQ(RQUtils::getFullPackageName("app"), "app.huawei");
    EXPECT_EQ(RQUtils::getFullPackageName("app.huawei"), "app.huawei");
    EXPECT_THAT(host.takeAsked(), ElementsAre("126:", "126:"));

    // The kept device tests are decided at their first call, even while the type is unknown.
    EXPECT_FALSE(RQUtils::isLowPerformanceDevice());
    host.answers[HostAction::GetDeviceType] = "iPhone";
    EXPECT_TRUE(RQUtils::isSmallScreen());
    EXPECT_TRUE(RQUtils::isIosLowPerformanceDevice());
    EXPECT_FALSE(RQUtils::isLowPerformanceDevice());

    host.answers[HostAction::GetFolderFiles] = "b.png|a.png|cut off";
    Texts files;
    RQUtils::getFolderFiles("/sd", files, ".png", FileOrder::Ascending);
    EXPECT_THAT(files, ElementsAre("/sd/a.png", "/sd/b.png"));
    // The fake still holds the same answer, but this folder yields nothing, and the vector keeps
    // its names and their order.
    RQUtils::getFolderFiles("/data/data/none", files, "", FileOrder::Reversed);
    EXPECT_THAT(files, ElementsAre("/sd/a.png", "/sd/b.png"));
}

TEST_F(HostTest, TheOnePendingCallbackGetsTheLatestAnswerOnTheNextTick)
{
    // The second request replaces the first callback. Of the two results before the tick the later
    // one wins, and action 121 goes elsewhere instead of overwriting it. The callback survives its
    // first answer, until a request without a callback drops it.
    RQUtils::showMessageYesNo("first", 1, noteAnswer("first"));
    RQUtils::showMessageYesNo("second", 2, noteAnswer("second"));
    RQUtils::onHostResult(1, "early", 3);
    RQUtils::onHostResult(2, "late", 3);
    RQUtils::onHostResult(0, "handled", 121);
    EXPECT_THAT(heard, IsEmpty());
    step();
    RQUtils::onHostResult(3, "again", -7);
    step();
    RQUtils::showMessage("drops the callback");
    RQUtils::onHostResult(4, "lost", 3);
    step();
    EXPECT_THAT(heard, ElementsAre("second 2 late", "second 3 again"));
}

TEST_F(HostTest, AnInterstitialStopsTheGameAndItsNotificationsWait)
{
    using namespace HostNotification;
    listenFor({kFullScreenAdStarted, kInterstitialStarted, kInterstitialClosed});
    RQUtils::onHostResult(0, "in", 119);
    // The loop is stopped while the ad is up, so even a full second delivers nothing. After the
    // closing result the waiting notifications come in the order they arose.
    step(1);
    EXPECT_FALSE(director().isLoopRunning());
    EXPECT_THAT(heard, IsEmpty());

    RQUtils::onHostResult(0, "out", 120);
    step(0.2f);
    EXPECT_THAT(heard, ElementsAre("_qvGetFreeStartedRQBase=", "qvInterstitialStartedNotif=in",
                                   "qvInterstitialClosedNotif=out"));
}

TEST_F(HostTest, ResultsBecomeNotifications)
{
    using namespace HostNotification;
    listenFor({"own", "", kMoreGame, kOfferwall, kInterstitialFailed, kBannerClicked, kFeedListShown, kFeedListHidden,
               kPermission});
    // The answer to this carries just Y or y, so the 1,3 in the event has to be remembered from
    // the request.
    RQUtils::requestAndroidPermission(RQUtils::str2Permission("1,3"));

    struct Case {
        int result, action;
        const char* text;
        Texts heard;
    };
    // Action 56 sends an event named by the text before the first comma, with the rest as its
    // text. It needs a name, a comma and the result 0; without one of these nothing is heard.
    const Case cases[] = {
        {0, 56, "own,a,b", {"own=a,b"}},
        {0, 56, ",own", {}},
        {0, 56, "own", {}},
        {15, 56, "own,a", {}},
        {0, 68, "", {"qvMoreGameEvent=show"}},
        {0, 69, "", {"qvMoreGameEvent=close"}},
        {0, 70, "", {"qvMoreGameEvent=selected"}},
        {42, 91, "", {"qvOfferwallNotifi=42"}},
        {0, 121, "\xff", {"qvInterstitialFailNotif=\xff"}},
        {0, 122, "t", {"qvAdsClick=t"}},
        {0, 141, "t", {"qvFeedListShowNotif=t"}},
        {0, 142, "t", {"qvFeedListHideNotif=t"}},
        {0, 6002, "Y", {"qvAndroidPermissionNotif=1,3"}},
        {0, 6002, "y", {"qvAndroidPermissionNotif="}},
    };
    for (const Case& c : cases) {
        RQUtils::onHostResult(c.result, c.text, c.action);
        step(0.15f);
        EXPECT_EQ(std::exchange(heard, {}), c.heard) << c.action << ' ' << c.text;
    }
}

TEST_F(HostTest, HostileAnswersAndResultsAreReadWithoutHarm)
{
    struct Answer {
        std::string text;
        int uptime;
        Size banner;
        std::size_t files;
    };
    // Numbers are read from the start of the text, cut towards zero and held within int: 12abc is
    // 12, -7.9 is -7 and 99999999999 is INT_MAX. Values that are not finite give 0. A file name
    // counts when a bar ends it, so a long text without bars gives none.
    const Answer answers[] = {
        {"", 0, {}, 0},
        {"12abc", 12, {}, 0},
        {"-7.9", -7, {}, 0},
        {"99999999999", INT_MAX, {}, 0},
        {"nan", 0, {}, 0},
        {"{inf,-1e999}", 0, {}, 0},
        {"{30,-99999999999}", 0, {20, static_cast<float>(INT_MIN) / 1.5f}, 0},
        {"\xff\xfe|\x80|", 0, {}, 2},
        {std::string(1 << 20, 'x'), 0, {}, 0},
        {std::string(100000, '|'), 0, {}, 100000},
    };
    useScreen({1152, 2044.5f});
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.text.substr(0, 20));
        for (const HostAction question :
             {HostAction::GetSystemUptime, HostAction::GetBannerSize, HostAction::GetFolderFiles})
            host.answers[question] = answer.text;
        EXPECT_EQ(RQUtils::getSystemUptime(), answer.uptime);
        EXPECT_EQ(RQUtils::getAdsSize('5'), answer.banner);
        Texts files;
        RQUtils::getFolderFiles("/sd", files, "", FileOrder::Ascending);
        EXPECT_EQ(files.size(), answer.files);

        // Every result at once, each with a result code and an action that nobody expects.
        RQUtils::showMessageYesNo("", 0, noteAnswer("answer"));
        // Eight results arrive before one tick, yet one answer is heard, since a later result
        // replaces the one that is waiting.
        for (const int action : {56, 6002, 91, 121, 3, -1, INT_MIN, INT_MAX})
            RQUtils::onHostResult(INT_MIN, answer.text, action);
        step(0.2f);
        ASSERT_THAT(heard, ElementsAre(fmt::format("answer {} {}", INT_MIN, answer.text)));
        heard.clear();
    }
}

} // namespace
} // namespace vellory
