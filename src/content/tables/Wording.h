// One text in both languages, so that a table lists its keys and numbers only once.
#pragma once

#include <initializer_list>
#include <string>

namespace vellory {

struct Wording {
    const char* english;
    const char* chinese;

    /// The text for the language and the store.
    const char* text() const;
    /// The text for the language alone.
    const char* textInAnyStore() const;
};

/// The text() of each wording, as a "#" list.
std::string textList(std::initializer_list<Wording> wordings);

} // namespace vellory
