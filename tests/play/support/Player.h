// Plays the game through the driver as a person would: finds what is on screen, and touches it there.
#pragma once

#include "content/GameNumber.h"
#include "drive/Driver.h"
#include "drive/Inspection.h"

#include <stdexcept>

namespace vellory {

/// Ends a play that cannot go on, such as one whose button is not there. The test fails with this text.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

class Player : public Driver {
public:
    using Test = std::function<bool(Node&)>;

    using Driver::Driver;

    // Looking. A node counts as on show when it and its ancestors are visible and it is not transparent.

    static bool isOnShow(Node& node);
    static std::vector<Node*> findAll(const Test& matches);
    /// The first node on show that has the name, or whose picture's file ends with it; null when there is none.
    static Node* find(std::string_view nameOrPicture);
    static bool sees(std::string_view nameOrPicture) { return find(nameOrPicture) != nullptr; }
    /// The same, but the player is stuck without it.
    static Node& require(std::string_view nameOrPicture);
    static std::string textOf(std::string_view labelName);
    /// The first node of a class, on show or not.
    template <class Class>
    static Class* findOfClass()
    {
        for (Node* node : listNodes())
            if (auto* found = dynamic_cast<Class*>(node))
                return found;
        return nullptr;
    }
    /// Whether all of the node's box is within the screen.
    static bool isOnScreen(const Node& node);

    // Touching

    using Driver::tap;
    /// Taps the middle of what is drawn; the player is stuck when that is off screen or under the banner.
    void tap(const Node& node);
    void tap(const char* nameOrPicture) { tap(require(nameOrPicture)); }
    void tap(const std::string& nameOrPicture) { tap(require(nameOrPicture)); }
    void drag(Vec2 from, Vec2 to, double seconds = 0.3);

    // Waiting. The player is stuck when the time runs out.

    void waitUntil(std::string_view what, const std::function<bool()>& done, double seconds = 30);
    Node& waitFor(std::string_view nameOrPicture, double seconds = 30);
    void waitForScene(GameNumber scene, double seconds = 30);
    /// Goes straight to a scene through the loading screen, for tests that are not about the way there.
    void jumpTo(GameNumber scene);

    // Listening: everything since the launch, or since `forgetEvents`.

    const DriverEvents& events();
    void forgetEvents();
    bool heard(std::string_view soundFile);
    /// The texts that were sent to the host with that action.
    std::vector<std::string> sent(HostAction action);

    /// With VELLORY_SHOTS naming a folder, saves the screen there under this name and the device's; else only draws.
    void look(std::string_view name);

private:
    DriverEvents m_events;
};

} // namespace vellory
