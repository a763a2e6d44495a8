/*
 * Turns one line of text into a call on the Driver and a reply. runCommand() takes the first word
 * off the line, finds it in kCommands and hands the remaining words to that entry's handler.
 * Handlers that take arguments read and check them before they touch the driver, and most answer
 * with the driver's state afterwards. An empty reply means wrong arguments and becomes a usage
 * error.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/Profile.h"
#include "drive/Replies.h"

#include <optional>
#include <sstream>

namespace vellory {

namespace {

constexpr double kLongestWait = 1e7;
constexpr int kMostProfiledFrames = 1'000'000;

class Words {
public:
    // A CR left over from a CRLF line end would otherwise end up in the text that rest() returns,
    // such as a file name.
    explicit Words(const std::string& line) : m_stream(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line) {}

    template <class... Values>
    bool read(Values&... values)
    {
        return static_cast<bool>((m_stream >> ... >> values));
    }

    /// Reads the values, and is true only when nothing follows them.
    template <class... Values>
    bool are(Values&... values)
    {
        return read(values...) && rest().empty();
    }

    std::string rest()
    {
        // Skips the blanks before the text but keeps those within it, so a file name may hold
        // spaces. At the end of the line the result is empty.
        std::string text;
        std::getline(m_stream >> std::ws, text);
        return text;
    }

private:
    std::istringstream m_stream;
};

using Reply = std::optional<std::string>; // nothing when the arguments are wrong

template <void (Driver::*wait)(double)>
Reply passTime(Driver& driver, Words& words)
{
    double seconds = 0;
    // A surplus word is refused as well: "step 1 2" reads 1 and then finds "2" left over.
    if (!words.are(seconds) || seconds < 0 || seconds > kLongestWait)
        return {};
    (driver.*wait)(seconds);
    return Replies::state(driver);
}

template <void (Driver::*event)(int, Vec2)>
Reply finger(Driver& driver, Words& words)
{
    int id = 0;
    Vec2 point;
    if (!words.are(id, point.x, point.y) || id < 0)
        return {};
    (driver.*event)(id, point);
    return Replies::state(driver);
}

Reply tap(Driver& driver, Words& words)
{
    Vec2 point;
    if (!words.are(point.x, point.y))
        return {};
    driver.tap(point);
    return Replies::state(driver);
}

Reply key(Driver& driver, Words& words)
{
    std::string name;
    if (!words.are(name) || (name != "back" && name != "menu"))
        return {};
    driver.key(name == "back" ? Key::Back : Key::Menu);
    return Replies::state(driver);
}

Reply background(Driver& driver, Words&)
{
    driver.background();
    return Replies::state(driver);
}

Reply answer(Driver& driver, Words& words)
{
    int code = 0;
    // Uses read() rather than are(), because the text after the code is free and may be empty.
    if (!words.read(code))
        return {};
    driver.answer(HostAction{code}, words.rest());
    return Replies::state(driver);
}

Reply result(Driver& driver, Words& words)
{
    int code = 0, action = 0;
    if (!words.read(code, action))
        return {};
    driver.result(code, action, words.rest());
    return Replies::state(driver);
}

Reply shot(Driver& driver, Words& words)
{
    const std::string file = words.rest();
    if (file.empty())
        return {};
    // A write that fails gets an error of its own, since the arguments were right.
    return driver.shot(file) ? Replies::state(driver) : Replies::error("cannot write " + file);
}

Reply profile(Driver& driver, Words& words)
{
    int frames = 0;
    if (!words.are(frames) || frames < 1 || frames > kMostProfiledFrames)
        return {};
    return Replies::profile(Profile::measure(driver, frames));
}

struct Command {
    std::string_view name;
    std::string_view arguments;
    Reply (*run)(Driver&, Words&);
};

constexpr Command kCommands[] = {
    {"step", "SECONDS", passTime<&Driver::step>},
    {"tap", "X Y", tap},
    {"down", "ID X Y", finger<&Driver::down>},
    {"move", "ID X Y", finger<&Driver::move>},
    {"up", "ID X Y", finger<&Driver::up>},
    {"key", "back|menu", key},
    {"background", "", background},
    {"foreground", "SECONDS", passTime<&Driver::foreground>},
    {"answer", "CODE TEXT", answer},
    {"result", "RESULT ACTION TEXT", result},
    {"shot", "FILE", shot},
    {"nodes", "", [](Driver&, Words&) -> Reply { return Replies::nodes(); }},
    {"events", "", [](Driver& driver, Words&) -> Reply { return Replies::events(driver.takeEvents()); }},
    {"profile", "FRAMES", profile},
};

} // namespace

std::string runCommand(Driver& driver, const std::string& line)
{
    Words words(line);
    std::string name;
    // A blank line leaves the name empty, which matches no entry and so ends in the error at the
    // bottom.
    words.read(name);
    // For "tap 5" the handler finds no Y and returns nothing, so the answer is "usage: tap X Y".
    for (const Command& command : kCommands)
        if (command.name == name)
            return command.run(driver, words)
                .value_or(Replies::error("usage: " + name + ' ' + std::string(command.arguments)));
    return Replies::error("unknown command '" + name + "'");
}

} // namespace vellory
