/*
 * Pins down the edge cases of the RQUtils helpers for text, file names, click throttling, angles
 * and anchors, mostly as tables of input and expected output. The plain text and geometry cases
 * need no engine, while those that touch files, the clock or the scene run on EngineTest.
 */
#include "engine/core/Clock.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/RQUtils.h"
#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;
using UtilsTest = EngineTest;

TEST(Strings, SplittingTreatsARunOfDelimitersAsOne)
{
    // Both characters of "#;" count as delimiters. A leading run leaves one empty piece in front,
    // a trailing run adds none, and text without any content still gives one empty piece, so the
    // result is not an empty list in these cases.
    const std::pair<const char*, Texts> cases[] = {
        {"a#b;c", {"a", "b", "c"}}, {"#a##b##", {"", "a", "b"}}, {"", {""}}, {"#", {""}}};
    for (const auto& [text, pieces] : cases)
        EXPECT_EQ(RQUtils::split(text, "#;"), pieces) << text;
}

TEST(Strings, ReplacingAllAlwaysEnds)
{
    // Removing the inner "ab" of "aabb/" brings the outer letters together as a new "ab", which
    // has to go as well.
    EXPECT_EQ(RQUtils::replaceAll("aabb/", "ab", ""), "/");
    // The replacement contains the search text, so scanning it again would never finish; each
    // original "a" is replaced once.
    EXPECT_EQ(RQUtils::replaceAll("a-a", "a", "aa"), "aa-aa");
    // What a replacement brings about is replaced too.
    EXPECT_EQ(RQUtils::replaceAll("abb", "ab", "bba"), "bbbba");
    // The new match begins before the place of the replacement: "aab" becomes "aba", whose first
    // two letters match again and give "baa". A search that only went forward from there would
    // miss it.
    EXPECT_EQ(RQUtils::replaceAll("aab", "ab", "ba"), "baa");
    EXPECT_EQ(RQUtils::replaceAll("a", "", "x"), "a");
}

TEST(Strings, NumbersArePaddedToTheirWidth)
{
    struct Padding {
        int number;
        int width;
        const char* text;
    };
    // A minus sign takes up one place of the width, so -7 in 3 places is "-07". A number longer
    // than its width is not cut. Width 3 pads with zeros but width 10 with spaces, and a negative
    // width puts the spaces behind the number.
    for (const Padding& padding : {Padding{7, 3, "n007"},
                                   {12, 1, "n12"},
                                   {-7, 3, "n-07"},
                                   {7, 0, "n7"},
                                   {7, 10, "n         7"},
                                   {7, -3, "n7  "},
                                   {-7, -4, "n-7  "},
                                   {1234, -2, "n1234"}}) {
        SCOPED_TRACE(padding.width);
        EXPECT_EQ(RQUtils::stringAddInt("n", padding.number, padding.width), padding.text);
    }
    // The file names take their numbers the same way.
    EXPECT_EQ(RQUtils::createFileNameSuffix("p", 7, 12, -3), "p7  -12 .png");
    // The arguments after the prefix are the count, the first number and the width, so two names
    // from 9 on reach 10.
    EXPECT_EQ(RQUtils::createFileList("p", 2, 9, -2), (Texts{"p9 .png", "p10.png"}));
}

TEST(Strings, ReadsPositionsColoursAndLists)
{
    Vec2 point{7, 7};
    // Without a comma the outputs keep their old values, whereas a comma with nothing around it
    // sets both to 0.
    RQUtils::parsePositionCString("{12}", point.x, point.y);
    EXPECT_EQ(point, Vec2(7, 7));
    RQUtils::parsePositionCString("{1.5, -2}", point.x, point.y);
    EXPECT_EQ(point, Vec2(1.5, -2));
    RQUtils::parsePositionCString(",", point.x, point.y);
    EXPECT_EQ(point, Vec2(0, 0));

    // A channel wraps round at 256, so 257 becomes 1. Fewer than three parts give black.
    EXPECT_EQ(RQUtils::parseColorString("257|2|3"), (Color3{1, 2, 3}));
    EXPECT_EQ(RQUtils::parseColorString("1|2"), kBlack);
    std::vector<int> numbers{9};
    // The numbers are appended, so what the vector already held stays in front.
    RQUtils::parseIntString("1,-20,3", numbers);
    EXPECT_THAT(numbers, ElementsAre(9, 1, -20, 3));
}

TEST(Files, NamesTakeNumbersAndSuffixes)
{
    EXPECT_EQ(RQUtils::addFileSuffix("ui/a_old.png", "_", "new"), "ui/a_new.png");
    // An underscore in the folder name does not count as the start of a suffix, nor does one after
    // the dot in the case below.
    EXPECT_EQ(RQUtils::addFileSuffix("my_ui/a.png", "_", 3), "my_ui/a_3.png");
    EXPECT_EQ(RQUtils::removeFileSuffix("a.b_c", "_"), "a.b_c");
    EXPECT_EQ(RQUtils::createFileNameSuffix("p", 7, 12, 3), "p007-012.png");
    EXPECT_EQ(RQUtils::createFileName("p", 7, 10, ""), "p         7");
    EXPECT_EQ(RQUtils::createFileList(std::string(200, 'x'), 2, 9, 1).back(), std::string(200, 'x') + "10.png");
    EXPECT_EQ(RQUtils::getFileNameNo("ui/12.png"), 12);
    // A number is found only after a folder separator here; the bare file name gives -1.
    EXPECT_EQ(RQUtils::getFileNameNo("12.png"), -1);
}

TEST_F(UtilsTest, CopyingAFileOntoItselfKeepsIt)
{
    const std::string path = RQUtils::getWritableFolderPath("a/b") + "file";
    ASSERT_TRUE(FileUtils::write(path, "bytes"));
    // Opening the target for writing before the source had been read would empty the file.
    RQUtils::copyFile(path, path);
    EXPECT_EQ(FileUtils::read(path), "bytes");
}

TEST_F(UtilsTest, OnlyAcceptedClicksStartTheThrottle)
{
    std::vector<bool> accepted;
    // The clicks fall at 0, 0.5, 0.8 and 0.9 seconds with a limit of 800 ms. The one at 0.9 passes
    // because the refused clicks did not restart the wait. The last step sets the clock back an
    // hour, which must not block clicks until the old time is reached again.
    for (const double wait : {0.0, 0.5, 0.3, 0.1, -3600.0}) {
        Clock::advance(wait);
        accepted.push_back(RQUtils::canClick("throttle test", 800));
    }
    EXPECT_THAT(accepted, ElementsAre(true, false, false, true, true));
}

TEST(Geometry, DirectionsGoRoundCounterClockwise)
{
    // The angle is that of the first point seen from the second, kept within 0 to 360. Two equal
    // points have no direction and give 180.
    const std::pair<Vec2, float> cases[] = {{{1, 0}, 0},     {{1, 1}, 45},   {{0, 1}, 90},
                                            {{-1, 1}, 135},  {{-1, 0}, 180}, {{0, 0}, 180},
                                            {{-1, -1}, 225}, {{0, -1}, 270}, {{1, -1}, 315}};
    for (const auto& [point, degrees] : cases)
        EXPECT_NEAR(RQUtils::twoPointDegreeNormal(point, {0, 0}), degrees, 0.01);
    EXPECT_EQ(RQUtils::subDegree(10, 350), 20);
    EXPECT_EQ(RQUtils::subDegree(350, 10), 20);
}

TEST_F(UtilsTest, ChangingTheAnchorLeavesATurnedNodeWhereItIs)
{
    Node* node = show(Node::create(), {100, 100});
    node->setContentSize({40, 20});
    // With scale and rotation in play, a correction worked out in the node's own units would move
    // the corner visibly.
    node->setScale(2);
    node->setRotation(30);
    const Vec2 corner = node->convertToWorldSpace({40, 0});
    RQUtils::setNodeAnchorPoint2(node, Anchor::kTopRight);
    EXPECT_LT(glm::distance(node->convertToWorldSpace({40, 0}), corner), 0.01);
}

} // namespace
} // namespace vellory
