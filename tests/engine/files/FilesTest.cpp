/*
 * Checks where files are found and how writes fail, and how plists, JSON and settings cope with
 * damaged, odd or unsaved data. Bad input is expected to come back as an empty result, a default
 * or a clamped number.
 */
#include "engine/files/FileUtils.h"
#include "engine/files/Json.h"
#include "engine/files/Plist.h"
#include "engine/files/Settings.h"
#include "support/EngineTest.h"

#include <sys/resource.h>

#include <climits>
#include <csignal>
#include <filesystem>

namespace vellory {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FilesTest = EngineTest;

TEST_F(FilesTest, ASearchPathWinsWhereItHasTheFile)
{
    writeText("both.txt", "plain");
    writeText("zh-cn/both.txt", "twin");
    writeText("only.txt", "plain");
    FileUtils::addSearchPath("zh-cn/");

    EXPECT_EQ(FileUtils::read("both.txt"), "twin");
    EXPECT_EQ(FileUtils::read("only.txt"), "plain");
    EXPECT_FALSE(FileUtils::fileExists("zh-cn"));
    EXPECT_EQ(FileUtils::read("none.txt"), std::nullopt);
    // Falling back to the plain only.txt logs nothing; the one line is for the file found nowhere.
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr("none.txt")));
}

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileAndNoLitter)
{
    const std::string path = writablePath() + "save";
    ASSERT_TRUE(FileUtils::write(path, "old"));

    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 8 bytes. The hard one stays, so that the usual limit can be put
    // back afterwards.
    const rlimit tight{8, usual.rlim_max};
    // Unless ignored, the signal sent on passing the limit would end the process instead of
    // letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = FileUtils::write(path, "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(written);
    EXPECT_EQ(FileUtils::read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writablePath()), {}), 1);
    EXPECT_THAT(logLines(), ElementsAre(HasSubstr(path)));
}

TEST(Plist, EveryKindOfValueSurvivesTheRoundTrip)
{
    const ValueMap original{{"flag", true}, {"count", -7},
                            {"ratio", 0.1}, {"<key>", "#a & 蝴蝶"},
                            {"empty", ""},  {"list", ValueVector{1, "two", ValueMap{{"three", false}}}}};
    EXPECT_EQ(Plist::parse(Plist::print(original)), original);
}

TEST(Plist, DamageCostsAsLittleAsPossible)
{
    for (const char* text : {"", "<plist><dict><key>a</key>", "<plist><array/></plist>", "\x89PNG"})
        EXPECT_EQ(Plist::parse(text), std::nullopt) << text;

    // "lost" has no value before the next key and "odd" has a type that is not taken, so both are
    // dropped without harm to "kept". The number too big for an int becomes INT_MAX.
    EXPECT_EQ(Plist::parse("<plist><dict><key>lost</key><key>huge</key><integer>99999999999999999999</integer>"
                           "<key>odd</key><date/><key>kept</key><integer>3</integer></dict></plist>"),
              (ValueMap{{"huge", INT_MAX}, {"kept", 3}}));
}

TEST_F(FilesTest, SettingsReachTheDiskOnlyWhenFlushed)
{
    const auto reopen = [this] {
        // Asking for the settings under another path, and then under the first one again, makes
        // them be read anew from disk.
        FileUtils::setWritablePath(resourcePath());
        Settings::getInstance();
        FileUtils::setWritablePath(writablePath());
        return Settings::getInstance();
    };
    Settings::getInstance().set("early", 4);
    // save() writes what was set before it too, so "early" reaches the disk along with "saved",
    // while "late" stays in memory.
    Settings::getInstance().save("saved", false);
    Settings::getInstance().set("late", true);

    const Settings settings = reopen();
    EXPECT_EQ(settings.getInt("early"), 4);
    EXPECT_FALSE(settings.getBool("saved", true));
    EXPECT_FALSE(settings.has("late"));
}

TEST(Json, KeysIgnoreCaseAndOnlyTheLiteralIsTrue)
{
    const Json json = Json::parse(R"({"Name": "a", "ON": true, "one": 1, "list": [1e30, -2.5]})").value();
    EXPECT_EQ(json["name"].asString(), "a");
    EXPECT_TRUE(json["on"].asBool());
    // The default of true is not used, since the key exists and its number simply does not count
    // as true.
    EXPECT_FALSE(json["one"].asBool(true));
    EXPECT_EQ(json["list"].at(0).asInt(), INT_MAX);
    EXPECT_EQ(json["list"].at(1).asFloat(), -2.5f);
    // An index past the end and a key looked up in nothing both give an empty value, so a chain
    // ends in the default.
    EXPECT_EQ(json["list"].at(2)["deeper"].asInt(9), 9);
}

TEST(Json, MalformedAndBottomlessTextsAreRefused)
{
    // The million open brackets must be refused without one level of recursion for each, which
    // would run out of stack.
    for (const std::string& text : {std::string(), std::string("{\"a\": "), std::string(1'000'000, '[')})
        EXPECT_FALSE(Json::parse(text));
}

} // namespace
} // namespace vellory
