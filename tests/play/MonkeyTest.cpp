// A seeded monkey plays from a fresh install, and the game must neither break nor lose the way back to the shop.
// VELLORY_MONKEY_SEEDS ("4,7" or "1-10") and VELLORY_MONKEY_MINUTES (of play for each seed) make the storms longer;
// VELLORY_MONKEY_TRACE=1 prints each deed as it is done, which tells what led to a crash.
#include "play/support/Monkey.h"

#include "play/support/PlayTest.h"

#include <fmt/format.h>

#include <fstream>

namespace vellory {
namespace {

/// How often, in the time played, the monkey stops to see that the shop can be reached.
constexpr double kCheckEverySeconds = 120;

std::vector<unsigned> seeds()
{
    const char* asked = std::getenv("VELLORY_MONKEY_SEEDS");
    std::istringstream text(asked ? asked : "1,2,3");
    std::vector<unsigned> seeds;
    for (std::string part; std::getline(text, part, ',');) {
        const std::size_t dash = part.find('-');
        const unsigned first = std::stoul(part.substr(0, dash));
        const unsigned last = dash == std::string::npos ? first : std::stoul(part.substr(dash + 1));
        for (unsigned seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    }
    return seeds;
}

double secondsToPlay()
{
    const char* asked = std::getenv("VELLORY_MONKEY_MINUTES");
    return (asked ? std::atof(asked) : 5.0) * 60;
}

class Monkeys : public PlayTest, public testing::WithParamInterface<unsigned> {
protected:
    /// Storms until the time is up or the game ends, and checks the way back to the shop on the way and at the end.
    /// What the launch did is left in the notes, since it runs in a process of its own.
    void launch(unsigned seed, double secondsLeft)
    {
        play([&](Player& player) {
            Monkey monkey(player, seed);
            try {
                for (double left = secondsLeft;;) {
                    const double storm = std::min(left, kCheckEverySeconds);
                    monkey.storm(storm);
                    left -= storm;
                    if (player.hasEnded())
                        break;
                    EXPECT_TRUE(monkey.comeBackToShop()) << "the shop is out of reach after\n" << monkey.lastDeeds();
                    if (left <= 0 || HasFailure())
                        break;
                }
            } catch (const Stuck& stuck) {
                ADD_FAILURE() << stuck.what() << " (scene " << player.getScene() << ") after\n" << monkey.lastDeeds();
            }
            std::ofstream(m_notes.path() + "launch") << monkey.getPlayedTime() << ' ' << player.hasEnded();
        });
        std::ifstream(m_notes.path() + "launch") >> m_played >> m_ended;
    }

    TempFolder m_notes;
    double m_played = 0;
    bool m_ended = false;
};

TEST_P(Monkeys, NeverBreakTheGameNorLoseTheWayToTheShop)
{
    const unsigned seed = GetParam();
    // Each seed plays on one of the devices, in its language.
    const Device& device = kDevices[seed % std::size(kDevices)];
    SCOPED_TRACE(fmt::format("replay with VELLORY_MONKEY_SEEDS={} VELLORY_MONKEY_MINUTES={} (on the {})", seed,
                             secondsToPlay() / 60, device.name));
    m_options.seed = seed;
    m_options.size = device.size;
    m_options.store = device.store;
    // The game ends itself now and then, as on the back key on the title; the child opens it again.
    unsigned launches = 0;
    for (double played = 0; played < secondsToPlay() && !HasFailure(); ++launches) {
        launch(seed * 7919 + launches, secondsToPlay() - played);
        // A launch that ends at once still moves the storm on, and so cannot repeat for ever.
        played += std::max(m_played, 1.0);
    }
    // The last launch must have seen the way back too.
    if (m_ended && !HasFailure())
        launch(seed * 7919 + launches, 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, Monkeys, testing::ValuesIn(seeds()));

} // namespace
} // namespace vellory
