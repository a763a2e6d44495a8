// Breaks a text into lines: English between words, Chinese between characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vellory {

using TextMeasure = std::function<float(std::u32string_view)>;

/// Whether the character belongs to a script that is written without spaces, or to its punctuation.
bool isIdeographic(char32_t character);

/// Lines end at "\n" and wherever the next word would pass `width` (0 for no limit), where spaces are dropped. A word
/// is cut only when it is wider than a whole line. No line starts with a closing mark or ends with an opening one.
std::vector<std::u32string> breakLines(std::u32string_view text, float width, const TextMeasure& measure);

} // namespace vellory
