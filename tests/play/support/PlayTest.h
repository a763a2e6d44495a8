// The fixture of the whole-game tests: one installation, on which the game can be launched any number of times.
#pragma once

#include "play/support/Player.h"
#include "support/ResourcePack.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace vellory {

struct Device {
    const char* name;
    Size size;
    const char* store;
};

/// Both languages on the design size, a tall phone and a tablet.
inline constexpr Device kDevices[] = {
    {"EnglishPhone", {768, 1363}, "GOOGLE_PLAY"},   {"ChinesePhone", {768, 1363}, "XIAOMI"},
    {"EnglishTall", {1080, 2400}, "GOOGLE_PLAY"},   {"ChineseTall", {1080, 2400}, "XIAOMI"},
    {"EnglishTablet", {1536, 2048}, "GOOGLE_PLAY"}, {"ChineseTablet", {1536, 2048}, "XIAOMI"},
};

inline void PrintTo(const Device& device, std::ostream* out)
{
    *out << device.name;
}

class PlayTest : public testing::Test {
protected:
    /// Launches the game and runs the script, in a process of its own, so that a second call is a true restart.
    /// Expectations inside the script count, but its writes to variables do not come back. A missing file fails it.
    void play(const std::function<void(Player&)>& script);

    TempFolder m_dataFolder;
    /// For the launches that follow.
    DriverOptions m_options{.dataFolder = m_dataFolder.path(), .resourceFolder = resourcePackFolder()};
};

/// For `TEST_P` cases that are run with VELLORY_ON_EVERY_DEVICE.
class DevicePlayTest : public PlayTest, public testing::WithParamInterface<Device> {
protected:
    DevicePlayTest()
    {
        m_options.size = GetParam().size;
        m_options.store = GetParam().store;
    }
};

#define VELLORY_ON_EVERY_DEVICE(Suite)                                                                                 \
    INSTANTIATE_TEST_SUITE_P(On, Suite, testing::ValuesIn(kDevices), testing::PrintToStringParamName())

} // namespace vellory
