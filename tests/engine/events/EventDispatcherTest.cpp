/*
 * Checks in what order listeners hear a touch, who is kept from it, and what happens when nodes
 * pause or listeners change in between. The fixture's helpers make touch listeners that write
 * their name to heard when a touch begins, ends or is cancelled, and the tests compare that list.
 */
#include "engine/events/EventDispatcher.h"

#include "support/EngineTest.h"

namespace vellory {
namespace {

using testing::ElementsAre;

struct EventDispatcherTest : EngineTest {
    RefPtr<TouchListener> listener(std::string name, bool swallows = false)
    {
        const auto made = makeRef<TouchListener>();
        made->swallowsTouches = swallows;
        made->onBegan = [=, this](const Touch&) { return heard.push_back(name), true; };
        made->onEnded = [=, this](const Touch&) { heard.push_back(name + " ended"); };
        made->onCancelled = [=, this](const Touch&) { heard.push_back(name + " cancelled"); };
        return made;
    }
    Node* listeningNode(Node& parent, int zOrder, std::string name, bool swallows = false)
    {
        Node* node = Node::create();
        parent.addChild(node, zOrder);
        dispatcher.add(listener(std::move(name), swallows), node);
        return node;
    }

    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    std::vector<std::string> heard;
};

TEST_F(EventDispatcherTest, NegativePrioritiesComeFirstThenTheTopmostNodeThenPositiveOnes)
{
    dispatcher.add(listener("positive"), 5);
    Node* parent = listeningNode(scene(), 0, "parent");
    listeningNode(*parent, -1, "behind");
    listeningNode(*parent, 0, "child");
    listeningNode(scene(), 0, "later");
    listeningNode(scene(), -9, "raised")->setLocalZOrder(1);
    dispatcher.add(listener("negative"), -5);

    dispatcher.touchDown(0, {1, 1});
    // "raised" leads the nodes by its z-order of 1, set after its listener was added, so the order
    // follows the tree as it is now. At equal z-order the later sibling wins, and a child goes
    // before its parent unless its z-order is negative.
    EXPECT_THAT(heard, ElementsAre("negative", "raised", "later", "child", "parent", "behind", "positive"));
}

TEST_F(EventDispatcherTest, ASwallowedFingerStillReachesThoseWhoHearEveryFinger)
{
    listeningNode(scene(), 0, "below");
    listeningNode(scene(), 1, "above", true);
    const auto everyFinger = makeRef<MultiTouchListener>();
    everyFinger->onBegan = [&](auto) { heard.push_back("all"); };
    dispatcher.add(everyFinger, 1);

    tap({1, 1});
    // "below" hears nothing because "above" swallowed the finger, yet the multi-touch listener,
    // whose priority comes after both, still does.
    EXPECT_THAT(heard, ElementsAre("above", "all", "above ended"));
}

TEST_F(EventDispatcherTest, PausingANodeCancelsItsFingerAndSparesItsChildren)
{
    Node* parent = listeningNode(scene(), 0, "parent");
    listeningNode(*parent, 0, "child");
    touchDown({1, 1});
    parent->pause();
    // Clearing after the pause shows when the cancel comes: not inside pause() but with the next
    // touch event, as it is still in the list below.
    heard.clear();
    touchUp({1, 1});
    tap({1, 1});
    EXPECT_THAT(heard, ElementsAre("child ended", "parent cancelled", "child", "child ended"));
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveAndAddListeners)
{
    CustomListener* second = nullptr;
    const auto note = [&](const char* name) { return [=, this](const CustomEvent&) { heard.push_back(name); }; };
    // first is captured by reference because it is assigned only after this lambda is made. The
    // handler still uses its captures after removing itself, so the dispatcher must keep it until
    // it returns. The first post calls neither the removed second nor the third, which was added
    // during it.
    CustomListener* first = dispatcher.addCustomListener("event", [&](const CustomEvent&) {
        dispatcher.remove(first);
        dispatcher.remove(second);
        dispatcher.addCustomListener("event", note("third"));
        heard.push_back("first");
    });
    second = dispatcher.addCustomListener("event", note("second"));

    dispatcher.post("event");
    dispatcher.post("event");
    EXPECT_THAT(heard, ElementsAre("first", "third"));
}

} // namespace
} // namespace vellory
