/*
 * Finds nodes by name or picture, touches them through the driver, and gathers the events that the
 * driver hands over. Lookups by name list the nodes afresh at each call and keep those that pass
 * isOnShow, so a script acts on what is visible at that moment. Waiting runs the game frame by
 * frame until a condition holds. A required node that is absent, a tap out of reach or a wait in
 * vain throws Stuck.
 */
#include "play/support/Player.h"

#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/text/Label.h"
#include "framework/utils/RQUtils.h"
#include "shell/Common.h"
#include "shell/Loading.h"

#include <fmt/core.h>

namespace vellory {

namespace {
template <class Item>
void append(std::vector<Item>& to, const std::vector<Item>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}
} // namespace

bool Player::isOnShow(Node& node)
{
    return RQUtils::isVisibleInParent(&node) && node.getDisplayedOpacity() > 0;
}

std::vector<Node*> Player::findAll(const Test& matches)
{
    std::vector<Node*> nodes = listNodes();
    // The test on show comes first, so the caller's matcher runs only for nodes that pass it.
    std::erase_if(nodes, [&](Node* node) { return !isOnShow(*node) || !matches(*node); });
    return nodes;
}

Node* Player::find(std::string_view nameOrPicture)
{
    const std::vector<Node*> found = findAll([&](Node& node) {
        // A node's name must match in full, a picture only at its end, and only when the text
        // asked for ends with .png.
        return node.getName() == nameOrPicture ||
               (nameOrPicture.ends_with(".png") && pictureOf(node).ends_with(nameOrPicture));
    });
    return found.empty() ? nullptr : found.front();
}

Node& Player::require(std::string_view nameOrPicture)
{
    if (Node* node = find(nameOrPicture))
        return *node;
    throw Stuck(fmt::format("'{}' is not on show", nameOrPicture));
}

std::string Player::textOf(std::string_view labelName)
{
    // A node that is not a Label makes this cast throw std::bad_cast rather than return an empty
    // text.
    return dynamic_cast<Label&>(require(labelName)).getString();
}

bool Player::isOnScreen(const Node& node)
{
    const Rect visible = Director::getInstance().getVisibleRect();
    const Rect box = worldBoxOf(node);
    // Both corners are pulled in by one unit, so a box that fills the screen exactly still counts:
    // edges at 0 and 768 are tested as 1 and 767.
    return visible.contains(box.origin + 1.0f) && visible.contains(box.at(Anchor::kTopRight) - 1.0f);
}

void Player::tap(const Node& node)
{
    const Vec2 middle = worldBoxOf(node).center();
    const Rect visible = Director::getInstance().getVisibleRect();
    // The banner takes a strip at the bottom: when it is 100 high and the screen starts at 0, a
    // middle at y 80 is refused.
    const float banner = RQUtils::isAdsReallyVisible() ? Common::getAdsSize().height : 0;
    if (!visible.contains(middle) || middle.y < visible.minY() + banner)
        throw Stuck(
            fmt::format("'{}{}' at ({}, {}) is out of reach", node.getName(), pictureOf(node), middle.x, middle.y));
    tap(middle);
}

void Player::drag(Vec2 from, Vec2 to, double seconds)
{
    // Sixty moves make a second, so 0.5 s gives 30; even a drag of no length in time gets one
    // move, which lands on the end point.
    const int frames = std::max(1, static_cast<int>(seconds * 60));
    down(0, from);
    for (int i = 1; i <= frames; ++i)
        move(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    up(0, to);
}

void Player::waitUntil(std::string_view what, const std::function<bool()>& done, double seconds)
{
    // The condition is checked before the first frame and again after each one, so a wait already
    // fulfilled takes no time, and one fulfilled by the last frame still succeeds. The deadline is
    // in the game's time.
    for (const double deadline = getTime() + seconds; !done(); frame())
        if (getTime() > deadline)
            throw Stuck(fmt::format("waited {} s in vain for {}", seconds, what));
}

Node& Player::waitFor(std::string_view nameOrPicture, double seconds)
{
    waitUntil(
        nameOrPicture, [&] { return sees(nameOrPicture); }, seconds);
    return require(nameOrPicture);
}

void Player::waitForScene(GameNumber scene, double seconds)
{
    const int number = static_cast<int>(scene);
    waitUntil(
        fmt::format("scene {}", number), [&] { return getScene() == number; }, seconds);
}

// Called at 0.5 s, this first steps 2.7 s; called after 3.2 s, it does not hold back.
void Player::jumpTo(GameNumber scene)
{
    // The splash would otherwise switch to the welcome scene in the middle of the way.
    step(std::max(0.0, 3.2 - getTime()));
    Loading::gotoScene(scene);
    waitForScene(scene);
}

// Adds the driver's latest events to those kept so far. The reference is to the player's own
// store, so its contents change with later calls.
const DriverEvents& Player::events()
{
    const DriverEvents latest = takeEvents();
    append(m_events.host, latest.host);
    append(m_events.sounds, latest.sounds);
    append(m_events.log, latest.log);
    append(m_events.missing, latest.missing);
    return m_events;
}

// A missing file is never forgotten: every play ends by checking that there was none.
void Player::forgetEvents()
{
    // Calling events first draws in what the driver still holds, so that those events are dropped
    // as well.
    m_events = {.missing = events().missing};
}

bool Player::heard(std::string_view soundFile)
{
    return std::ranges::count(events().sounds, soundFile) > 0;
}

std::vector<std::string> Player::sent(HostAction action)
{
    std::vector<std::string> texts;
    for (const HostCall& call : events().host)
        if (call.action == action)
            texts.push_back(call.text);
    return texts;
}

void Player::look(std::string_view name)
{
    const char* folder = std::getenv("VELLORY_SHOTS");
    if (!folder)
        return Director::getInstance().draw();
    const Size frameSize = Director::getInstance().getView().getFrameSize();
    FileUtils::createFolders(folder);
    // Language and frame size in the file name keep the pictures of different devices apart.
    shot(fmt::format("{}/{}-{}-{}x{}.png", folder, name, isEnglish() ? "en" : "zh", frameSize.width, frameSize.height));
}

} // namespace vellory
