#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace vellory {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(char byte)
{
    return (byte & 0xC0) == 0x80;
}

char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;

    const auto tail = text.substr(0, length - 1);
    if (length < 2 || length > 4 || std::ssize(tail) != length - 1 || !std::ranges::all_of(tail, isContinuation))
        return kReplacement;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : tail)
        character = character << 6 | (byte & 0x3F);
    text.remove_prefix(tail.size());
    return character <= kLastCodePoint ? character : kReplacement;
}

} // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view text)
{
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(kLeads[tail] | character >> 6 * tail);
        while (tail-- > 0)
            bytes += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
    }
    return bytes;
}

std::string_view lastUtf8Character(std::string_view text)
{
    size_t start = text.empty() ? 0 : text.size() - 1;
    while (start > 0 && isContinuation(text[start]))
        --start;
    return text.substr(start);
}

} // namespace vellory
