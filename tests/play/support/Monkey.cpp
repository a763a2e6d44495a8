#include "play/support/Monkey.h"

#include "engine/app/Director.h"
#include "framework/touch/RQBase.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace vellory {

namespace {

constexpr std::size_t kDeedsKept = 40;
constexpr int kMostWaysBack = 12;

struct HostResult {
    int result;
    HostEvent event;
    const char* text;
};

/// The answer to a request of that kind, as the host gives it through the same entry as its events.
constexpr HostEvent answerTo(HostAction request)
{
    return HostEvent{static_cast<int>(request)};
}

// What a phone's host may send at any time besides the advertisements: low memory, its own events, the sound handed
// back, advertisements that close or fail unasked, and answers to boxes and pickers that were never asked for.
constexpr HostResult kHostResults[] = {
    {kLowMemoryResult, HostEvent{0}, ""},
    {0, HostEvent::CustomEvent, "qv5StarsRateClosedNotif,1"},
    {0, HostEvent::CustomEvent, "offer,2"},
    {0, HostEvent::CustomEvent, "no value"},
    {0, HostEvent::MoreGameShown, ""},
    {0, HostEvent::MoreGameClosed, ""},
    {0, HostEvent::MoreGameSelected, ""},
    {0, HostEvent::SoundReturned, ""},
    {0, HostEvent::PauseSound, ""},
    {0, HostEvent::ResumeSound, ""},
    {1, HostEvent::OfferwallReward, ""},
    {0, HostEvent::InterstitialFailed, "1"},
    {0, HostEvent::BannerClicked, "banner"},
    {0, HostEvent::FeedListShown, ""},
    {0, HostEvent::FeedListHidden, ""},
    {0, HostEvent::PermissionAnswered, "Y"},
    {0, HostEvent::PermissionAnswered, "N"},
    {0, HostEvent::VideoAdClosed, ""},
    {0, HostEvent::InterstitialClosed, "2"},
    {0, answerTo(HostAction::ShowMessageYesNo), ""},
    {1, answerTo(HostAction::ShowMessageYesNo), ""},
    {2, answerTo(HostAction::ShowMessage3Button), ""},
    {1, answerTo(HostAction::PickPhoto), "/nowhere/photo.png"},
    {0, answerTo(HostAction::StartRecording), ""},
    {0, answerTo(HostAction::PlayRecording), ""},
    {0, answerTo(HostAction::PlayVideo), ""},
    {0, answerTo(HostAction::ShowMessage), ""},
};

Rect screen()
{
    return Director::getInstance().getVisibleRect();
}

} // namespace

void Monkey::storm(double seconds)
{
    const double end = getPlayedTime() + seconds;
    while (getPlayedTime() < end && !m_player.hasEnded())
        doSomething();
}

bool Monkey::comeBackToShop()
{
    note("come back to the shop");
    if (m_advertisementEnd != HostEvent{})
        endAdvertisement();
    for (int attempt = 0; attempt < kMostWaysBack && !m_player.hasEnded(); ++attempt) {
        m_player.waitUntil("a scene to settle", [&] { return m_player.getScene() != 0 || m_player.hasEnded(); });
        const auto scene = static_cast<GameNumber>(m_player.getScene());
        if (scene == GameNumber::Shop)
            return true;
        // On the title the back key ends the game, so there a dialog is closed by its button.
        const char* button = scene != GameNumber::Welcome      ? nullptr
                             : Player::sees("close")           ? "close"
                             : Player::sees("button/skip.png") ? "button/skip.png"
                                                               : "play";
        note(fmt::format("on the way back in scene {}: {}", static_cast<int>(scene), button ? button : "back"));
        if (!button)
            m_player.key(Key::Back);
        else if (Player::sees(button))
            m_player.tap(button);
        m_player.step(2);
    }
    return false;
}

std::string Monkey::lastDeeds() const
{
    std::string deeds;
    for (const std::string& deed : m_deeds)
        deeds += deed + '\n';
    return deeds;
}

void Monkey::doSomething()
{
    if (m_advertisementEnd != HostEvent{}) {
        // The advertisement covers the game, so the child's touches land on it and not in the game.
        switch (std::discrete_distribution<int>({4, 5, 1})(m_random)) {
        case 0: return endAdvertisement();
        case 1: return wait();
        default: return leaveAndReturn();
        }
    }
    if (hasAskedForAdvertisement() && chance(0.7))
        return startAdvertisement();
    // The back key on the title ends the game, and a storm that ends there at once sees little else.
    const double backWeight = m_player.getScene() == static_cast<int>(GameNumber::Welcome) ? 0.3 : 2;
    using Deed = void (Monkey::*)();
    const std::pair<Deed, double> deeds[] = {
        {&Monkey::tapAnywhere, 15},   {&Monkey::tapSomethingOnShow, 40}, {&Monkey::drag, 12},
        {&Monkey::twoFingers, 5},     {&Monkey::pressBack, backWeight},  {&Monkey::wait, 12},
        {&Monkey::leaveAndReturn, 2}, {&Monkey::startAdvertisement, 2},  {&Monkey::sendHostResult, 3},
        {&Monkey::endApp, 0.05},
    };
    std::vector<double> weights;
    for (const auto& [deed, weight] : deeds)
        weights.push_back(weight);
    const auto chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(m_random);
    (this->*deeds[chosen].first)();
}

// A phone shows the interstitial that the game asks for, mostly while it is loading a scene.
bool Monkey::hasAskedForAdvertisement()
{
    const std::vector<HostCall>& calls = m_player.events().host;
    const bool asked = std::ranges::any_of(calls, [](const HostCall& call) {
        return call.action == HostAction::ShowInterstitial || call.action == HostAction::ShowFullScreenAd;
    });
    m_player.forgetEvents();
    return asked;
}

Vec2 Monkey::anywhere()
{
    return screen().at({between(0, 1), between(0, 1)});
}

void Monkey::tapAnywhere()
{
    const Vec2 point = anywhere();
    note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    m_player.tap(point);
}

Vec2 Monkey::somethingOnShow(std::string& name)
{
    // Mostly what answers to a touch, as a child soon learns, so that the storm reaches far into the game.
    const Rect visible = screen();
    const bool answering = chance(0.85);
    const auto choosable = [&](Node& node) {
        const RQBase* base = RQBase::convertToRQBase(&node);
        return visible.contains(worldBoxOf(node).center()) &&
               (!answering || (base && (base->isClickAble() || base->isMoveAble())));
    };
    std::vector<Node*> shown = Player::findAll(choosable);
    if (shown.empty() && answering)
        shown = Player::findAll([&](Node& node) { return visible.contains(worldBoxOf(node).center()); });
    if (shown.empty())
        return anywhere();
    const Node& node = *shown[upTo(static_cast<int>(shown.size()) - 1)];
    name = node.getName() + pictureOf(node);
    return worldBoxOf(node).center();
}

void Monkey::tapSomethingOnShow()
{
    std::string name;
    const Vec2 point = somethingOnShow(name);
    note(fmt::format("tap {} at {:.0f} {:.0f}", name, point.x, point.y));
    m_player.tap(point);
}

void Monkey::drag()
{
    std::string name;
    const Vec2 from = chance(0.5) ? anywhere() : somethingOnShow(name);
    const Vec2 to = anywhere();
    const int frames = 1 + upTo(40);
    note(fmt::format("drag {} {:.0f} {:.0f} to {:.0f} {:.0f} in {} frames", name, from.x, from.y, to.x, to.y, frames));
    // Now and then the host covers the game in the middle of the stroke, the child leaves it there, or the other hand
    // presses back.
    const int interrupted = chance(0.06) ? upTo(frames) : -1;
    const int interruption = upTo(2);
    m_player.down(0, from);
    for (int i = 1; i <= frames; ++i) {
        if (i == interrupted && interruption == 0)
            return leaveAndReturn(); // the host cancels the touch
        if (i == interrupted)
            interruption == 1 ? startAdvertisement() : pressBack();
        m_player.move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    m_player.up(0, to);
}

void Monkey::twoFingers()
{
    const Vec2 a = anywhere(), b = anywhere(), aTo = anywhere(), bTo = anywhere();
    const int frames = 1 + upTo(30);
    const bool firstLiftsFirst = chance(0.5);
    note(fmt::format("two fingers {:.0f} {:.0f} and {:.0f} {:.0f} in {} frames", a.x, a.y, b.x, b.y, frames));
    m_player.down(0, a);
    m_player.down(1, b);
    for (int i = 1; i <= frames; ++i) {
        const float done = static_cast<float>(i) / static_cast<float>(frames);
        m_player.move(0, a + (aTo - a) * done);
        m_player.move(1, b + (bTo - b) * done);
    }
    m_player.up(firstLiftsFirst ? 0 : 1, firstLiftsFirst ? aTo : bTo);
    m_player.up(firstLiftsFirst ? 1 : 0, firstLiftsFirst ? bTo : aTo);
}

void Monkey::pressBack()
{
    note("back");
    m_player.key(Key::Back);
}

void Monkey::wait()
{
    const double seconds = chance(0.7) ? between(0.05f, 1.5f) : chance(0.8) ? between(1.5f, 8) : between(8, 40);
    note(fmt::format("wait {:.2f} s", seconds));
    m_player.step(seconds);
}

void Monkey::leaveAndReturn()
{
    // Mostly a moment, sometimes long enough for a new session, and now and then until another day.
    const double away = chance(0.6)   ? between(0.2f, 5)
                        : chance(0.7) ? between(5, 120)
                        : chance(0.9) ? between(120, 3600)
                                      : between(86400, 3 * 86400);
    note(fmt::format("away for {:.1f} s", away));
    m_player.background();
    // The host may start or close an advertisement while the game is away.
    if (chance(0.2))
        m_advertisementEnd != HostEvent{} ? endAdvertisement() : startAdvertisement();
    m_player.foreground(away);
    m_away += away;
    m_player.frame();
}

void Monkey::startAdvertisement()
{
    const bool video = chance(0.3);
    m_advertisementEnd = video ? HostEvent::VideoAdClosed : HostEvent::InterstitialClosed;
    note(video ? "a video starts" : "an interstitial starts");
    m_player.result(0, static_cast<int>(video ? HostEvent::VideoAdStarted : HostEvent::InterstitialStarted), "1");
    m_player.frame();
}

void Monkey::endAdvertisement()
{
    note("the advertisement closes");
    m_player.result(0, static_cast<int>(std::exchange(m_advertisementEnd, HostEvent{})), "1");
    m_player.frame();
}

void Monkey::sendHostResult()
{
    const HostResult& sent = kHostResults[upTo(std::size(kHostResults) - 1)];
    const int action = static_cast<int>(sent.event);
    note(fmt::format("host result {} {} '{}'", sent.result, action, sent.text));
    m_player.result(sent.result, action, sent.text);
    m_player.frame();
}

void Monkey::endApp()
{
    if (chance(0.7)) {
        note("menu");
        m_player.key(Key::Menu);
    } else {
        note("the host ends the game");
        m_player.result(0, static_cast<int>(HostEvent::EndApp), "");
        m_player.frame();
    }
}

void Monkey::note(std::string deed)
{
    if (std::getenv("VELLORY_MONKEY_TRACE")) {
        std::fprintf(stderr, "%.2f [%d] %s\n", m_player.getTime(), m_player.getScene(), deed.c_str());
        std::fflush(stderr);
    }
    m_deeds.push_back(fmt::format("{:.2f} {}", m_player.getTime(), deed));
    if (m_deeds.size() > kDeedsKept)
        m_deeds.pop_front();
}

} // namespace vellory
