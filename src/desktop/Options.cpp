/*
 * Turns the command line into an Options value, or into the first complaint about it. parse()
 * takes the bare flags itself and hands any other word to takeValue(), which stores the value and
 * then judges it. Parsing ends at the first error, and the fields filled until then stay filled.
 */
#include "desktop/Options.h"

#include <fmt/core.h>

#include <charconv>

namespace vellory {

namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

std::optional<float> parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // Text after the number leaves end short, and a number too big for int sets error, so 540px
    // and 99999999999 are both refused. A minus sign parses but falls below the range.
    if (error != std::errc() || end != text.data() + text.size() || side < kShortestSide || side > kLongestSide)
        return std::nullopt;
    return static_cast<float>(side);
}

// Returns what is wrong with the option, if anything.
std::string takeValue(Options& options, std::string_view name, std::string_view value)
{
    // These get here only when written with a value, as in --help=yes, since parse() takes the
    // bare words itself.
    if (name == "--help" || name == "-h" || name == "--version")
        return fmt::format("{} takes no value", name);
    if (name == "--store")
        options.store = value;
    else if (name == "--data-dir")
        options.dataFolder = value;
    else if (name == "--resources")
        options.resourceFolder = value;
    else if (name == "--size")
        options.size = parseSize(value);
    else
        return fmt::format("unknown option '{}'", name);

    // Asked before the size is judged, so that --size= is told that its value is missing, not that
    // it is malformed.
    if (value.empty())
        return fmt::format("{} needs a value", name);
    if (name == "--size" && !options.size)
        return fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not '{}'", kShortestSide, kLongestSide,
                           value);
    return {};
}

} // namespace

Options Options::parse(std::span<const char* const> arguments)
{
    Options options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        // A value follows the first = or is the next word, whatever that looks like: --store
        // --help makes --help the store's name. At the end of the line the value is empty, which
        // takeValue() refuses.
        const std::string_view word = arguments[i];
        if (word == "--help" || word == "-h")
            options.help = true;
        else if (word == "--version")
            options.version = true;
        else if (const std::size_t equals = word.find('='); equals != std::string_view::npos)
            options.error = takeValue(options, word.substr(0, equals), word.substr(equals + 1));
        else
            options.error = takeValue(options, word, ++i < arguments.size() ? arguments[i] : "");
    }
    return options;
}

std::string_view Options::usage()
{
    return R"(Usage: vellory [OPTION]...
A dress-up and shop game for children. Play with the mouse or a finger; Escape goes back.

  --store NAME       the app store to play as: GOOGLE_PLAY gives English, any other
                     name Chinese (default: by your locale)
  --size WxH         the window's size, such as 540x960 (default: fitted to the screen)
  --data-dir DIR     where the saves live (default: $XDG_DATA_HOME/vellory)
  --resources DIR    the resource pack (default: the one beside the program)
  --version          print the version and exit
  --help             print this text and exit
)";
}

std::optional<Size> parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<float> width = parseSide(text.substr(0, cross));
    // Only the first x divides, so the second side of 540x960x2 is 960x2, which parseSide()
    // refuses.
    const std::optional<float> height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

std::string_view gameVersion()
{
    return VELLORY_VERSION;
}

} // namespace vellory
