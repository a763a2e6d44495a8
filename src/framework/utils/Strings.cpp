#include "framework/utils/Strings.h"

#include "engine/core/Numbers.h"

#include <fmt/core.h>

namespace vellory {

namespace {
constexpr auto npos = std::string_view::npos;
}

bool Strings::replace(std::string& text, std::string_view from, std::string_view to)
{
    const std::size_t at = text.find(from);
    if (at != npos)
        text.replace(at, from.size(), to);
    return at != npos;
}

std::string Strings::replace(const char* text, std::string_view from, std::string_view to)
{
    std::string copy = text;
    replace(copy, from, to);
    return copy;
}

void Strings::replaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from.empty())
        return;
    // A replacement that holds what it replaces would be found again for ever, so then each occurrence is replaced
    // once, from left to right.
    if (to.find(from) != npos) {
        for (std::size_t at = text.find(from); at != npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return;
    }
    // Otherwise each search starts again from the start, so that an occurrence that a replacement brings about is
    // replaced too. A text that shrinks comes to an end by itself; one that does not is given up at a bound.
    const std::size_t bound = (text.size() + 1) * 1024;
    std::size_t replaced = 0;
    for (std::size_t at = text.find(from); at != npos && replaced++ < bound; at = text.find(from))
        text.replace(at, from.size(), to);
}

std::string Strings::replaceAll(const char* text, std::string_view from, std::string_view to)
{
    std::string copy = text;
    replaceAll(copy, from, to);
    return copy;
}

// The width is what a "%0<width>d" conversion would make of it: two digits and up pad with spaces, one with zeros, and
// a minus sign turns it into a flag that pads on the right.
void Strings::stringAddInt(std::string& text, int number, int width)
{
    if (width < 0)
        text += fmt::format("{:<{}}", number, -static_cast<long long>(width));
    else if (width == 0)
        text += std::to_string(number);
    else
        text += width < 10 ? fmt::format("{:0{}}", number, width) : fmt::format("{:{}}", number, width);
}

std::string Strings::stringAddInt(const char* text, int number, int width)
{
    std::string copy = text;
    stringAddInt(copy, number, width);
    return copy;
}

void Strings::split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out)
{
    for (std::size_t start = 0; start != npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        out.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

std::vector<std::string> Strings::split(std::string_view text, std::string_view delimiters)
{
    std::vector<std::string> pieces;
    split(text, delimiters, pieces);
    return pieces;
}

std::vector<std::string> Strings::fields(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != npos;
         text.remove_prefix(end + separator.size()))
        pieces.emplace_back(text.substr(0, end));
    pieces.emplace_back(text);
    return pieces;
}

void Strings::parsePositionCString(std::string_view text, float& x, float& y)
{
    const std::size_t comma = text.find(',');
    if (comma == npos)
        return;
    const std::string_view after = text.substr(comma + 1);
    x = toFloat(text.substr(1, comma == 0 ? 0 : comma - 1));
    y = toFloat(after.substr(0, after.size() - 1));
}

Color3 Strings::parseColorString(std::string_view text)
{
    const std::vector<std::string> channels = fields(text, '|');
    if (channels.size() < 3)
        return kBlack;
    const auto channel = [&](int index) { return static_cast<std::uint8_t>(toInt(channels[index])); };
    return {channel(0), channel(1), channel(2)};
}

void Strings::parseIntString(std::string_view text, std::vector<int>& out)
{
    if (!text.empty())
        for (const std::string& number : fields(text, ','))
            out.push_back(toInt(number));
}

} // namespace vellory
