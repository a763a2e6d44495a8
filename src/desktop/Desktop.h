// The two things that the desktop host asks of the desktop itself.
#pragma once

#include <string>
#include <vector>

namespace vellory {

class Desktop {
public:
    virtual ~Desktop() = default;

    /// Waits for the player. Returns the index of the chosen button; dismissing the box chooses the last.
    virtual int showMessageBox(const std::string& title, const std::string& text,
                               const std::vector<std::string>& buttons) = 0;
    /// Hands a link to the user's browser or mail program; false when there is nothing to take it.
    virtual bool open(const std::string& link) = 0;
};

} // namespace vellory
