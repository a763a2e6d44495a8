// Comparing, editing and splitting texts, and reading the small formats of the game's data.
#pragma once

#include "engine/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

namespace vellory {

struct Strings {
    static bool equals(std::string_view a, std::string_view b) { return a == b; }
    static bool startWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    static bool endWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

    /// Replaces the first occurrence; false when there is none.
    static bool replace(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replace(const char* text, std::string_view from, std::string_view to);

    /// Replaces the first occurrence, searching from the start each time, until none is left. Where `to` holds `from`,
    /// which would never end, each occurrence of the original text is replaced once instead.
    static void replaceAll(std::string& text, std::string_view from, std::string_view to);
    [[nodiscard]] static std::string replaceAll(const char* text, std::string_view from, std::string_view to);

    /// Appends the number, padded to `width` with zeros, or with spaces from a width of 10; a negative width pads
    /// with spaces on the right.
    static void stringAddInt(std::string& text, int number, int width);
    [[nodiscard]] static std::string stringAddInt(const char* text, int number, int width);

    /// Appends the pieces between runs of delimiter characters. A leading delimiter, or an empty text, gives an empty
    /// piece; trailing delimiters give none.
    static void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out);
    static std::vector<std::string> split(std::string_view text, std::string_view delimiters);

    /// The pieces between single separators, empty ones included.
    static std::vector<std::string> fields(std::string_view text, std::string_view separator);
    static std::vector<std::string> fields(std::string_view text, char separator)
    {
        return fields(text, {&separator, 1});
    }

    /// Reads "{x,y}"; without a comma nothing changes.
    static void parsePositionCString(std::string_view text, float& x, float& y);
    static void parsePositionString(std::string_view text, float& x, float& y) { parsePositionCString(text, x, y); }

    /// Reads "r|g|b"; black without both bars.
    static Color3 parseColorString(std::string_view text);

    /// Appends the numbers of "1,2,3".
    static void parseIntString(std::string_view text, std::vector<int>& out);
};

} // namespace vellory
