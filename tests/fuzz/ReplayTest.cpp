// Replays the inputs in found/, each of which once broke the reader that its name begins with.
#include "fuzz/FuzzTargets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>

namespace vellory {
namespace {

TEST(Fuzz, InputsThatOnceFoundAFaultAreHarmless)
{
    for (const auto& entry : std::filesystem::directory_iterator(FOUND_FOLDER)) {
        const std::string name = entry.path().filename();
        std::cout << name << std::endl;
        const auto targets = fuzzTargets();
        const auto target = std::find_if(targets.begin(), targets.end(),
                                         [&](const FuzzTarget& candidate) { return name.starts_with(candidate.name); });
        ASSERT_NE(target, targets.end());
        std::ifstream file(entry.path(), std::ios::binary);
        target->run(std::string(std::istreambuf_iterator<char>(file), {}));
    }
}

} // namespace
} // namespace vellory
