/*
 * Checks how tables are built, searched and tied to the language, and how XML files become rows.
 * The fixtures named `Tables`, `Language` and `XmlTables` are one class under three names, which
 * only groups the tests. Each test starts in English with a save folder of its own. Built tables
 * outlive a test, so one that changes what a table is built from has to release it.
 */
#include "content/ContentTest.h"
#include "content/tables/Achievement.h"
#include "content/tables/MessageTemplate.h"
#include "content/tables/SoundTemplate.h"
#include "content/tables/TextConfig.h"
#include "content/tables/XmlTable.h"
#include "engine/files/Settings.h"
#include "support/FakeHost.h"

namespace vellory {
namespace {

using Tables = ContentTest;
using Sounds = ConfigDataTemplate<SoundTemplate>;

// A table whose rows tell which build made them.
struct Counted {
    std::string key;
    int build;

    static void InitData()
    {
        ConfigDataTemplate<Counted>::build([] {
            ++s_builds;
            // A lookup during the build must not start another build, which would recurse without
            // end or raise the count.
            ConfigDataTemplate<Counted>::Tem("a");
            // The second row has the same key and must lose, or `build` would read -1.
            return std::vector<Counted>{{"a", s_builds}, {"a", -1}};
        });
    }

    // Nothing resets this, so the 1 and 2 expected below count from the start of the process.
    static inline int s_builds = 0;
};

TEST_F(Tables, AreBuiltOncePerLanguageAndKeepTheFirstOfTwoRows)
{
    EXPECT_EQ(ConfigDataTemplate<Counted>::Tem("a")->build, 1);
    EXPECT_EQ(ConfigDataTemplate<Counted>::Tem("a")->build, 1);
    speak(kChinese);
    EXPECT_EQ(ConfigDataTemplate<Counted>::Tem("a")->build, 2);
}

TEST_F(Tables, ListWholeGroupsOrWholeKeysOnly)
{
    // A group may be named with or without its colon. `Comm` is merely the beginning of a name and
    // finds nothing, and a whole key lists just its own row.
    EXPECT_EQ(Sounds::Lis("Common").size(), 14u);
    EXPECT_EQ(Sounds::Lis("Common:").size(), 14u);
    EXPECT_THAT(Sounds::Lis("Comm"), testing::IsEmpty());
    EXPECT_THAT(Sounds::Lis("Common:button"), testing::ElementsAre(Sounds::Tem("Common:button")));
}

TEST_F(Tables, RememberNothingOfAMiss)
{
    // The misses come before the listing on purpose: had a lookup left an empty entry behind, the
    // group would show a fourteenth, null row.
    EXPECT_EQ(Sounds::Tem("P001:1008"), nullptr);
    EXPECT_FALSE(Sounds::Has("P001:1008"));
    EXPECT_THAT(Sounds::Lis("P001"), testing::AllOf(testing::SizeIs(13), testing::Each(testing::NotNull())));
}

TEST_F(Tables, FollowTheLanguage)
{
    EXPECT_EQ(TextConfig::textOf("talk_continue"), "Tap to continue");
    speak(kChinese);
    EXPECT_EQ(TextConfig::textOf("talk_continue"), "点击继续");
    // This language has no text of its own here, so the English one is given.
    speak(2);
    EXPECT_EQ(TextConfig::textOf("talk_continue"), "Tap to continue");
}

TEST_F(Tables, KeepTalkInEnglishInTheOneStoreThatWantsIt)
{
    FakeHost host;
    host.answers[HostAction::GetStoreName] = "Huawei_Hiapp";
    speak(kChinese);
    // The store's name matters when the table is built, so the table is released to be built again
    // under the fake answer. The release at the end keeps this version from later tests.
    ConfigDataTemplate<TextConfig>::Release();
    EXPECT_EQ(TextConfig::textOf("talk_continue"), "Tap to continue");
    // Other tables still follow the chosen language.
    EXPECT_EQ(Achievement::find(kGuestsServed)->textAt(1), "接待3位顾客。");
    ConfigDataTemplate<TextConfig>::Release();
}

using Language = ContentTest;

TEST_F(Language, IsStoredAtOnceAndReadBack)
{
    speak(8);
    EXPECT_THAT(FileUtils::read(m_saves.path() + "settings.plist").value_or(""),
                testing::ContainsRegex("LanguageType</key>\\s*<integer>8<"));
    // Drops the instance in memory, so the next one has to read the language from the file.
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "Korean");
    for (const int nameless : {-2, 6, 13})
        EXPECT_EQ(ConfigLanguageSetting::calcLanguageName(nameless), "Default");
}

TEST_F(Language, IsTheDevicesUntilOneIsChosen)
{
    // -1 means that no language was chosen. It and `LANG` must be in place before the release,
    // because the next instance settles its language from them.
    Settings::getInstance().set("LanguageType", -1);
    setenv("LANG", "fr_FR.UTF-8", 1);
    ConfigLanguageSetting::release();
    EXPECT_EQ(ConfigLanguageSetting::instance()->getCurLanguageName(), "French");
}

using XmlTables = ContentTest;

TEST_F(XmlTables, KeyRowsByTheirFirstAttributeAndConvertCells)
{
    XmlTable table;
    table.parse(m_saves.write("table.xml", R"(<XML_TABLE>
        <Row Id="a" Text=" x &amp; y" Count="12" Size="1.5" On="true" Also="2" Off="yes"/>
        <Empty/> <Other Id="a" Text="second"/> <Other Name="b"/>
    </XML_TABLE>)"));

    // `Empty` has no attribute to serve as key and gives no row. The second `a` is dropped, and
    // `b` is found by its `Name`, as the first attribute counts whatever it is called.
    EXPECT_EQ(table.queryAttribute("c"), nullptr);
    EXPECT_THAT(table.queryAttributes(), testing::ElementsAre(testing::Key("a"), testing::Key("b")));
    const XmlTableAttributes& row = *table.queryAttribute("a");
    EXPECT_EQ(row.convertToString("Text"), " x & y");
    EXPECT_EQ(row.convertToInt("Count"), 12);
    EXPECT_EQ(row.convertToFloat("Size"), 1.5f);
    EXPECT_EQ(row.convertToFloat("Missing"), 0);
    // A number other than 0 counts as true, but `yes` does not; a missing cell reads as 0 or
    // false.
    EXPECT_TRUE(row.convertToBool("On") && row.convertToBool("Also"));
    EXPECT_FALSE(row.convertToBool("Off") || row.convertToBool("Missing"));
}

// A repeated name costs its row only the later value, and the file only that row's repeat.
TEST_F(XmlTables, KeepTheFirstValueOfANameGivenTwice)
{
    XmlTable table;
    table.parse(m_saves.write("table.xml", R"(<?xml version="1.0"?>
    <!-- <Row Key="c" Key="d"/> -->
    <XML_TABLE>
        <Row Key="a" Text="first" Count="1" Text="second" Note='Text="x" Text="y"'/>
        <Row Key="b" Key="z" Text="kept"><![CDATA[<Row Key="e" Key="f"/>]]></Row>
    </XML_TABLE>)"));

    // The rows inside the comment and the CDATA section are plain text, so neither `c` nor `e` may
    // appear.
    EXPECT_THAT(table.queryAttributes(), testing::ElementsAre(testing::Key("a"), testing::Key("b")));
    const XmlTableAttributes& row = *table.queryAttribute("a");
    EXPECT_EQ(row.convertToString("Text"), "first");
    EXPECT_EQ(row.convertToInt("Count"), 1);
    // What looks like a repeated `Text` lies inside the quotes of `Note`, and must stay part of
    // its value.
    EXPECT_EQ(row.convertToString("Note"), R"(Text="x" Text="y")");
    EXPECT_EQ(table.queryAttribute("b")->convertToString("Key"), "b");
    EXPECT_EQ(table.queryAttribute("b")->convertToString("Text"), "kept");
}

TEST_F(XmlTables, StayEmptyWithoutATable)
{
    XmlTable table;
    table.parse(m_saves.path() + "missing.xml");
    // Empty, cut off, and with the wrong root element: each must leave the table empty and raise
    // no error.
    for (const char* text : {"", "<XML_TABLE><Row Id='a'", "<Other><Row Id='a'/></Other>"})
        table.parse(m_saves.write("table.xml", text));
    EXPECT_THAT(table.queryAttributes(), testing::IsEmpty());
}

TEST_F(XmlTables, GiveMessagesFromTheFileOfTheLanguage)
{
    const TempFolder pack;
    pack.write("configXml/MessageTemplate.xml", "<XML_TABLE><M Key='hi' Text='Hello'/></XML_TABLE>");
    pack.write("configXml/MessageTemplate_French.xml", "<XML_TABLE><M Id='1' Key='hi' Text='Salut'/></XML_TABLE>");
    FileUtils::setResourceRoot(pack.path());

    // Language 2 has a file of its own, whose row is found by `Key` although `Id` comes first.
    // Language 4 has none in this pack and falls back to the plain file.
    for (const auto& [language, text] : {std::pair{2, "Salut"}, {4, "Hello"}}) {
        speak(language);
        EXPECT_EQ(ConfigDataTemplateXml<MessageTemplate>::Tem("hi")->Text, text);
    }
}

} // namespace
} // namespace vellory
