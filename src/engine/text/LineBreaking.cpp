#include "engine/text/LineBreaking.h"

namespace vellory {

namespace {

constexpr auto kNone = std::u32string_view::npos;
constexpr std::u32string_view kClosingMarks = U"，。、；：？！）》〉」』】”’…—～％,.;:?!)]~%";
constexpr std::u32string_view kOpeningMarks = U"（《〈「『【“‘([";

// Keeps a line that fits exactly from being broken by rounding.
constexpr float kSlack = 0.01f;

bool mayBreakBetween(char32_t before, char32_t after)
{
    if (after == U' ' || kOpeningMarks.find(before) != kNone)
        return false;
    if (before == U' ')
        return true;
    return kClosingMarks.find(after) == kNone && (before == U'-' || isIdeographic(before) || isIdeographic(after));
}

std::u32string_view withoutTrailingSpaces(std::u32string_view text)
{
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

// How many characters of the paragraph go on its first line; at least one.
size_t firstLineLength(std::u32string_view paragraph, float width, const TextMeasure& measure)
{
    const auto fits = [&](size_t length) {
        return measure(withoutTrailingSpaces(paragraph.substr(0, length))) <= width + kSlack;
    };

    size_t length = 0;
    for (size_t end = 1; end <= paragraph.size(); ++end) {
        if (end < paragraph.size() && !mayBreakBetween(paragraph[end - 1], paragraph[end]))
            continue;
        if (!fits(end))
            break;
        length = end;
    }
    if (length > 0)
        return length;

    for (length = 1; length < paragraph.size() && fits(length + 1);)
        ++length;
    return length;
}

void breakParagraph(std::u32string_view paragraph, float width, const TextMeasure& measure,
                    std::vector<std::u32string>& lines)
{
    while (width > 0 && !paragraph.empty()) {
        const size_t length = firstLineLength(paragraph, width, measure);
        if (length == paragraph.size())
            break;
        lines.emplace_back(withoutTrailingSpaces(paragraph.substr(0, length)));
        paragraph.remove_prefix(length);
    }
    lines.emplace_back(paragraph);
}

} // namespace

bool isIdeographic(char32_t character)
{
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF) || (character >= 0x20000 && character <= 0x3FFFF);
}

std::vector<std::u32string> breakLines(std::u32string_view text, float width, const TextMeasure& measure)
{
    std::vector<std::u32string> lines;
    for (;;) {
        const size_t end = text.find(U'\n');
        auto paragraph = text.substr(0, end);
        if (paragraph.ends_with(U'\r'))
            paragraph.remove_suffix(1);
        breakParagraph(paragraph, width, measure, lines);
        if (end == kNone)
            return lines;
        text.remove_prefix(end + 1);
    }
}

} // namespace vellory
