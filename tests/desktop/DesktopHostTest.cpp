/*
 * Tests how the desktop build answers the game's requests to its platform. Calls to RQUtils go
 * through a real DesktopHost to a desktop that records messages and links instead of showing them,
 * and the tests read those records. The later tests need no host: they set environment variables
 * or pass arguments, and check the store, the folders and the options that result.
 */
#include "desktop/DesktopHost.h"

#include "content/tables/ConfigLanguageSetting.h"
#include "desktop/Folders.h"
#include "desktop/Options.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/RQUtils.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

struct WatchedDesktop : Desktop {
    int showMessageBox(const std::string&, const std::string& text, const std::vector<std::string>& buttons) override
    {
        messages.push_back(text);
        // The last button is chosen at once, so no test waits for a player: three buttons give 2.
        return static_cast<int>(buttons.size()) - 1;
    }
    // The comma operator records the link first and then reports success.
    bool open(const std::string& link) override { return opened.push_back(link), true; }

    std::vector<std::string> messages, opened;
};

struct DesktopHostTest : EngineTest {
    // The members are built before this body runs, so the host is complete when RQUtils gets its
    // address.
    DesktopHostTest() { RQUtils::setHost(&host); }
    // The body of a destructor runs before the members go, so RQUtils lets go of the host while it
    // still exists.
    ~DesktopHostTest() override { RQUtils::setHost(nullptr); }

    // Declared before the host, which refers to it: built first and destroyed last.
    WatchedDesktop desktop;
    DesktopHost host{desktop, {"GOOGLE_PLAY", writablePath() + "Pictures", ""}};
};

TEST_F(DesktopHostTest, OnlyWebAndMailLinksReachTheOpener)
{
    // A local file, something that looks like an option, a store link, an empty link and one with
    // a leading space. Each is kept from the opener and answered with a message, which makes five.
    for (const char* link : {"file:///etc/passwd", "--help", "market://details?id=x", "", " https://a"})
        RQUtils::openURL(link);
    EXPECT_THAT(desktop.opened, IsEmpty());
    EXPECT_THAT(desktop.messages, SizeIs(5));

    RQUtils::openURL("https://example.com/a", true);
    // The ampersand and the equals sign must be escaped as %26 and %3D, or the subject would add a
    // cc field to the mail. The Chinese character becomes its three UTF-8 bytes.
    RQUtils::sendEMail("a@example.com", "Hi &cc=x", "好\n", {});
    EXPECT_THAT(desktop.opened,
                ElementsAre("https://example.com/a", "mailto:a@example.com?subject=Hi%20%26cc%3Dx&body=%E5%A5%BD%0A"));
}

TEST_F(DesktopHostTest, NoButtonIsDeadAndNothingSpeaksUnasked)
{
    // None of these calls may open a box, and the ads must report no height, so that no room is
    // kept for them.
    RQUtils::start();
    RQUtils::showAds("id", '5', -2, -2);
    RQUtils::showChartboost(RQChartboostLocation::Loading);
    RQUtils::checkRatingOnStartup({}, "rate us", "link", false);
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_FALSE(RQUtils::isAdsReallyVisible());
    EXPECT_FALSE(RQUtils::isMoreGameEnabled());
    EXPECT_EQ(RQUtils::getAdsSize('5').height, 0);

    ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::kChinese);
    // These three do owe the player an answer, one message each and in the chosen language.
    RQUtils::sharePhoto("photo", "");
    RQUtils::showForParentDialog("id", "page");
    RQUtils::promptForRating({}, "rate us", "link", false);
    EXPECT_THAT(desktop.messages, ElementsAre(HasSubstr("分享"), HasSubstr("广告"), HasSubstr("商店")));
}

TEST_F(DesktopHostTest, TheChoiceOfAMessageBoxComesBack)
{
    std::vector<std::string> answers;
    const auto note = [&](int, const char* text) { answers.push_back(text); };
    RQUtils::showMessageYesNo("Title", "Sure?", 1, note);
    // The answer is looked at only after a frame has run, so the host is free to deliver it later
    // than the call.
    step();
    RQUtils::showMessage3Button({}, "Which?", "Red", "Green", "Blue", 2, note);
    step();
    EXPECT_THAT(desktop.messages, ElementsAre("Sure?", "Which?"));
    // Both are the last buttons, which is what WatchedDesktop picks.
    EXPECT_THAT(answers, ElementsAre("NO", "Blue"));
}

TEST_F(DesktopHostTest, TheAlbumStaysInsideThePicturesFolder)
{
    // The step up to the parent is dropped from the name, and the folder has to exist once the
    // call returns.
    EXPECT_EQ(host.answer(HostAction::GetAlbumFolder, "../Vellory"), writablePath() + "Pictures/Vellory");
    EXPECT_TRUE(FileUtils::folderExists(writablePath() + "Pictures/Vellory"));
}

TEST(DesktopHost, TheStoreSpeaksTheLanguageOfTheDesktop)
{
    // A null pointer leaves the variable unset, while "" sets it to nothing. The rows fix the
    // precedence: LC_ALL before LC_MESSAGES before LANG, with an empty one passed over. LANGUAGE
    // goes before them as a list, where "fr:zh_CN:en" yields Chinese because French has no store
    // of its own, but it is ignored in the C locale.
    struct Locale {
        const char *all, *messages, *lang, *language, *store;
    };
    constexpr const char* kChinese = "DESKTOP_CN";
    constexpr const char* kEnglish = "GOOGLE_PLAY";
    // clang-format off
    const Locale locales[] = {
        {nullptr,       nullptr, "zh_CN.UTF-8", nullptr,        kChinese},
        {nullptr,       nullptr, "en_GB.UTF-8", nullptr,        kEnglish},
        {nullptr,       nullptr, nullptr,       nullptr,        kEnglish},
        {"zh_TW.UTF-8", nullptr, "en_US.UTF-8", nullptr,        kChinese},
        {"",            "zh_CN", "en_US.UTF-8", nullptr,        kChinese},
        {nullptr,       nullptr, "en_US.UTF-8", "fr:zh_CN:en",  kChinese},
        {nullptr,       nullptr, "zh_CN.UTF-8", "de:en_GB",     kEnglish},
        {"C.UTF-8",     nullptr, "zh_CN.UTF-8", "zh",           kEnglish},
        {nullptr,       nullptr, "fr_FR@euro",  "",             kEnglish},
    };
    // clang-format on
    for (const Locale& locale : locales) {
        // Unsetting matters as much as setting, because the environment keeps the values of the
        // previous row.
        for (const auto& [variable, value] : {std::pair{"LC_ALL", locale.all},
                                              {"LC_MESSAGES", locale.messages},
                                              {"LANG", locale.lang},
                                              {"LANGUAGE", locale.language}})
            value ? setenv(variable, value, 1) : unsetenv(variable);
        EXPECT_EQ(DesktopHost::storeForLocale(), locale.store)
            << (locale.all ? locale.all : "-") << ' ' << (locale.messages ? locale.messages : "-") << ' '
            << (locale.lang ? locale.lang : "-") << ' ' << (locale.language ? locale.language : "-");
    }
}

TEST(Folders, FollowTheDesktopConventions)
{
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // The XDG rules ignore a relative path, so the saves must land in the default folder below
    // HOME.
    setenv("XDG_DATA_HOME", "relative", 1);
    // Without this variable the configuration is looked for in .config below HOME, where the next
    // line writes it.
    unsetenv("XDG_CONFIG_HOME");
    home.write(".config/user-dirs.dirs", "# comment\nXDG_PICTURES_DIR=\"$HOME/图片\"\n");
    EXPECT_EQ(Folders::saves(), home.path() + ".local/share/vellory");
    // The path of the temporary folder ends in a slash already, so expanding $HOME gives two in a
    // row.
    EXPECT_EQ(Folders::pictures(), home.path() + "/图片");

    setenv("TMPDIR", home.path().c_str(), 1);
    std::string temporary;
    {
        // The block ends the folder's life, and it must take the picture inside with it.
        const PrivateFolder folder;
        temporary = folder.path();
        ASSERT_THAT(temporary, StartsWith(home.path()));
        std::ofstream(temporary + "screenshot.jpg") << "picture";
        // Nobody but the owner may list or read what is put there.
        EXPECT_EQ(std::filesystem::status(temporary).permissions(), std::filesystem::perms::owner_all);
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST(Options, TakesValuesInBothFormsAndNamesWhatIsWrong)
{
    const Options good = Options::parse(std::array{"--size=540x960", "--store", "XIAOMI"});
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.size, (Size{540, 960}));
    EXPECT_EQ(good.store, "XIAOMI");

    // A missing height, a zero, a third number, a missing value and an unknown option. The first
    // six characters, such as "--size" or "--stor", must turn up in the error so that the player
    // learns which option is meant.
    for (const char* bad : {"--size=540", "--size=0x960", "--size=540x960x1", "--store", "--colour"})
        EXPECT_THAT(Options::parse(std::array{bad}).error, HasSubstr(std::string(bad).substr(0, 6)));
    EXPECT_EQ(Options::parse(std::array{"--version=2"}).error, "--version takes no value");
}

} // namespace
} // namespace vellory
