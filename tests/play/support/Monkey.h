// Plays the game at random, as a small child would, and then finds the way back to the shop as a parent would.
// Everything it does follows from its seed and the game's replies, so a seed replays a storm deed for deed.
#pragma once

#include "play/support/Player.h"

#include <deque>
#include <random>

namespace vellory {

class Monkey {
public:
    Monkey(Player& player, unsigned seed) : m_player(player), m_random(seed) {}

    /// Taps, drags, pinches, presses back, leaves and comes back, and has the host start and end advertisements,
    /// until the game has been played that much longer or has ended itself (as the back key on the title does).
    void storm(double seconds);
    /// Closes the advertisement on show, if any, and then uses only back keys and taps on the title's plain buttons.
    /// False when the shop is not reached.
    bool comeBackToShop();

    /// The game's time less the time spent away from it.
    double getPlayedTime() const { return m_player.getTime() - m_away; }
    /// The latest deeds, oldest first, to tell what led to a failure.
    std::string lastDeeds() const;

private:
    void doSomething();
    bool hasAskedForAdvertisement();
    void tapAnywhere();
    void tapSomethingOnShow();
    void drag();
    void twoFingers();
    void pressBack();
    void wait();
    void leaveAndReturn();
    void startAdvertisement();
    void endAdvertisement();
    void sendHostResult();
    void endApp();

    Vec2 anywhere();
    /// The middle of a node on show, whose name or picture it gives.
    Vec2 somethingOnShow(std::string& name);
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }
    int upTo(int most) { return std::uniform_int_distribution<int>(0, most)(m_random); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    void note(std::string deed);

    Player& m_player;
    std::mt19937 m_random;
    /// The host's event that closes the advertisement on show; none when there is none.
    HostEvent m_advertisementEnd{};
    double m_away = 0;
    std::deque<std::string> m_deeds;
};

} // namespace vellory
