// The launch, the splash, and the sessions that the host is told of as the game leaves and comes back.
#include "content/tables/CommonTemplate.h"
#include "content/tables/SoundTemplate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/files/FileUtils.h"
#include "framework/host/HostBridge.h"
#include "play/support/PlayTest.h"
#include "shell/AppDelegate.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Front part of what CheckRating is expected to carry; the test appends the store address and ",0"
// to it. The leading comma leaves the first field empty, and the closing one already parts the
// plea from the address.
constexpr const char* kRatingCheck = ",If you like this game please rate it to keep free updates coming. Thanks!,";

// Returns the whole files field of the row, which may name several files with ':' between them. It
// can therefore be compared with one played sound only for a row that names a single file, and the
// key must have a row in the table.
std::string fileOf(const char* soundKey)
{
    return ConfigDataTemplate<SoundTemplate>::Tem(soundKey)->files;
}

// Compares whole lines, so a line that merely contains the text does not count.
bool logged(Player& player, std::string_view line)
{
    return std::ranges::count(player.events().log, line) > 0;
}

class Launch : public PlayTest {};

// The two answers vary apart: XIAOMI is not in English and still tells the host of sessions, while
// Huawei_InTouch is not in English and tells it nothing.
struct Store {
    const char* name;
    bool english;
    bool toldOfSessions;
};

TEST_F(Launch, TheStoreDecidesTheLanguageAndTheHostHearsOfTheSessionTwoSecondsIn)
{
    for (const Store& store : {Store{"GOOGLE_PLAY", true, true},
                               {"XIAOMI", false, true},
                               {"", false, true},
                               {"Huawei_InTouch", false, false}}) {
        SCOPED_TRACE(store.name);
        m_options.store = store.name;
        play([&store](Player& player) {
            EXPECT_EQ(isEnglish(), store.english);
            // The same relative name must lead to the zh-cn copy exactly when the game is not in
            // English, so this checks the file search as well as the flag.
            EXPECT_EQ(FileUtils::fullPathFor("game/loading/word.png").ends_with("zh-cn/game/loading/word.png"),
                      !store.english);
            EXPECT_THAT(player.sent(HostAction::SetNativeVersion), ElementsAre("2"));

            // The steps close in on two moments: nothing at 1.95 seconds and the messages at 2.05,
            // then no new scene at 2.95 and the welcome at 3.05.
            player.step(1.95);
            EXPECT_THAT(player.sent(HostAction::UpdateMoreGameData), IsEmpty());
            player.step(0.1);
            if (store.toldOfSessions) {
                EXPECT_THAT(player.sent(HostAction::UpdateMoreGameData),
                            ElementsAre(",1," + CommonTemplate::valueOf("Google:THIS_APP_ID")));
                EXPECT_THAT(player.sent(HostAction::CheckRating),
                            ElementsAre(kRatingCheck + CommonTemplate::valueOf("Google:THIS_APP_STORE_URL") + ",0"));
            } else {
                EXPECT_THAT(player.sent(HostAction::UpdateMoreGameData), IsEmpty());
                EXPECT_THAT(player.sent(HostAction::CheckRating), IsEmpty());
            }

            // The splash stands for three seconds, and then says once that it is over.
            player.step(0.9);
            EXPECT_EQ(player.getScene(), 0);
            EXPECT_THAT(player.sent(HostAction::SplashOver), IsEmpty());
            player.step(0.1);
            EXPECT_EQ(player.getScene(), static_cast<int>(GameNumber::Welcome));
            // Five more seconds give a repeated message time to arrive; the matcher accepts
            // exactly one, with an empty text.
            player.step(5);
            EXPECT_THAT(player.sent(HostAction::SplashOver), ElementsAre(""));
        });
    }
}

struct Absence {
    const char* store;
    double seconds;
    bool isNewSession;
};

TEST_F(Launch, OnlyAReturnAfterNinetySecondsAwayIsANewSession)
{
    // 89.999 and 90 stand on either side of the limit, and 90 itself already counts as a new
    // session. YunOS stays away for 600 seconds and still gets none, so the store has its say too.
    for (const Absence& absence : {Absence{"XIAOMI", 89.999, false}, {"XIAOMI", 90, true}, {"YunOS", 600, false}}) {
        SCOPED_TRACE(testing::Message() << absence.store << " " << absence.seconds);
        m_options.store = absence.store;
        play([&absence](Player& player) {
            player.waitForScene(GameNumber::Welcome);
            int returns = 0;
            EventDispatcher::getInstance().addCustomListener(AppDelegate::kForegroundEvent,
                                                             [&returns](const CustomEvent&) { ++returns; });
            // The launch has already sent its own session messages by the time the welcome stands;
            // they must go, or they would be counted as those of the return.
            player.forgetEvents();

            player.foreground(absence.seconds);
            const auto resumed = absence.isNewSession ? std::vector<std::string>{"2"} : std::vector<std::string>{};
            EXPECT_EQ(player.sent(HostAction::ShowInterstitial), resumed);
            // The line depends on the time alone: for YunOS after 600 seconds there is neither a
            // new session nor this line.
            EXPECT_EQ(logged(player, "RQUtils: onForeground: session resume less than: 90000"), absence.seconds < 90);
            // The event reaches its listeners once on each return, whether or not a new session
            // begins.
            EXPECT_EQ(returns, 1);

            // Just past the two seconds that the session messages take after a launch as well.
            player.step(2.1);
            EXPECT_EQ(player.sent(HostAction::UpdateMoreGameData).size(), absence.isNewSession ? 1 : 0);
            EXPECT_EQ(player.sent(HostAction::CheckRating).size(), absence.isNewSession ? 1 : 0);
        });
    }
}

TEST_F(Launch, TheMoreGamesWindowIsHeardOpeningClosingAndChoosing)
{
    play([](Player& player) {
        player.waitForScene(GameNumber::Welcome);
        player.step(3);
        for (const auto& [event, key] : {std::pair{HostEvent::MoreGameShown, "Common:popup"},
                                         {HostEvent::MoreGameClosed, "Common:close"},
                                         {HostEvent::MoreGameSelected, "Common:button"}}) {
            SCOPED_TRACE(key);
            player.forgetEvents();
            player.result(0, static_cast<int>(event), "");
            player.step(0.2);
            EXPECT_THAT(player.events().sounds, ElementsAre(fileOf(key)));
        }
        player.forgetEvents();
        // Posted straight to the dispatcher instead of arriving as a host result, this text must
        // play no sound.
        EventDispatcher::getInstance().post(HostNotification::kMoreGame, "opened");
        player.step(0.2);
        EXPECT_THAT(player.events().sounds, IsEmpty());
    });
}

} // namespace
} // namespace vellory
