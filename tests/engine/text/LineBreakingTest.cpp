/*
 * Runs text through the line breaker and the UTF-8 conversion and compares the outcome with
 * hand-written results.
 */
#include "engine/text/LineBreaking.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace vellory {
namespace {

// Every character is one wide; the lines come back joined by bars.
std::string broken(const std::string& text, float width)
{
    std::string joined;
    for (const auto& line :
         breakLines(decodeUtf8(text), width, [](auto part) { return static_cast<float>(part.size()); }))
        joined += encodeUtf8(line) + '|';
    return joined;
}

TEST(LineBreaking, BreaksWhereAReaderExpects)
{
    struct Case {
        const char* text;
        float width;
        const char* lines;
    };
    // Width 0 sets no limit. The space at a break is dropped, yet a trailing one stays ("two ").
    // At width 4 "今天真好" would fit, but the comma may not open a line, so 好 moves down with it.
    // Even at width 0.5 a line takes one character.
    for (const auto& [text, width, lines] : {
             Case{"one two three", 0, "one two three|"},
             {"one two three", 7, "one two|three|"},
             {"one   two ", 5, "one|two |"},
             {"a      b", 9, "a      b|"},
             {"Bravo!\r\n\n You", 0, "Bravo!|| You|"},
             {"dress-up fun", 7, "dress-|up fun|"},
             {"a marvellous hat", 4, "a|marv|ello|us|hat|"},
             {"ab", 0.5f, "a|b|"},
             {"今天天气真好", 4, "今天天气|真好|"},
             {"今天真好，走吧！", 4, "今天真|好，走|吧！|"},
             {"她说道“你好”", 4, "她说道|“你好”|"},
             {"得分是1200分", 5, "得分是|1200分|"},
         })
        EXPECT_EQ(broken(text, width), lines) << text;
}

TEST(Utf8, SurvivesTheRoundTripAndMalformedBytes)
{
    EXPECT_EQ(decodeUtf8("aé衣👗"), U"aé衣👗");
    EXPECT_EQ(encodeUtf8(U"aé衣👗"), "aé衣👗");
    // The literal is split because "\xFFa" would read as a single escape. The cut-off sequence E8
    // A1 gives one U+FFFD per byte, hence two.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "a\xE8\xA1"),
              U"\uFFFDa\uFFFD\uFFFD");
}

} // namespace
} // namespace vellory
