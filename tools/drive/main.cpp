// vellory-drive: plays the game with no display, a command a line.
#include "desktop/Options.h"
#include "drive/Commands.h"
#include "drive/Driver.h"

#include <charconv>
#include <cstdlib>
#include <iostream>

using namespace vellory;

namespace {

// Differs from EXIT_FAILURE, so a caller can tell a wrong command line from a launch that failed.
constexpr int kBadUsage = 2;
constexpr const char* kUsage = "usage: vellory-drive --data-dir DIR [--size 768x1363] [--store GOOGLE_PLAY]\n"
                               "                     [--host store|desktop] [--seed N] [--resources DIR]\n";

// Stores one option. False means an unknown name or a value that doesn't parse, and main then
// stops before a Driver exists, so a half-filled options object is never used.
bool takeOption(DriverOptions& options, std::string_view name, std::string_view value)
{
    if (name == "--size") {
        const std::optional<Size> size = parseSize(value);
        options.size = size.value_or(Size());
        return size.has_value();
    }
    if (name == "--seed") {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
        // The whole value must be consumed: "12" passes, while "12x", "-1" and an empty value are
        // refused.
        return error == std::errc() && end == value.data() + value.size();
    }
    if (name == "--host") {
        options.desktopHost = value == "desktop";
        return options.desktopHost || value == "store";
    }
    // These three take any text as it stands. An unknown name leaves the pointer null.
    std::string* text = name == "--data-dir"    ? &options.dataFolder
                        : name == "--store"     ? &options.store
                        : name == "--resources" ? &options.resourceFolder
                                                : nullptr;
    if (text)
        *text = value;
    return text != nullptr;
}

} // namespace

int main(int count, char** arguments)
{
    DriverOptions options;
    // The count includes the program's name, so whole name and value pairs make it odd: two pairs
    // give 5. An even count skips the loop, which keeps arguments[i + 1] within the real
    // arguments.
    bool understood = count % 2 == 1;
    for (int i = 1; understood && i < count; i += 2)
        understood = takeOption(options, arguments[i], arguments[i + 1]);
    if (!understood || options.dataFolder.empty()) {
        std::cerr << kUsage;
        return kBadUsage;
    }

    Driver driver(options);
    if (!driver.getError().empty()) {
        std::cerr << "vellory-drive: " << driver.getError() << '\n';
        return EXIT_FAILURE;
    }
    // hasEnded is tested first, so no further line is awaited once the game has ended. std::endl
    // flushes each reply, which a caller on a pipe needs before it can send the next command. End
    // of input also counts as success.
    for (std::string line; !driver.hasEnded() && std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << std::endl;
    return EXIT_SUCCESS;
}
