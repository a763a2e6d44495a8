/*
 * Sends scripted finger presses, moves and lifts to sprites on a scene and checks which callbacks
 * answer and where the nodes end up. The fixture places one square and gives it a click note; a
 * test then adds handlers or further nodes, drives the touches through helpers or the dispatcher,
 * and compares the notes with an expected list. Reading the notes also empties them, so each
 * comparison covers just what happened since the last one. The drag-out test needs no scene and
 * feeds hand-made events to the direction checks.
 */
#include "engine/events/EventDispatcher.h"
#include "framework/host/HostBridge.h"
#include "support/WidgetTest.h"

namespace vellory {
namespace {

constexpr Vec2 kSpot{300, 300};

class Gesture : public WidgetTest {
protected:
    Gesture() { m_square->setOnClick(note("click")); }

    // Setting a move handler is enough to let the square follow the finger; setMoveAble is not
    // needed as well.
    void makeDraggable()
    {
        m_square->setOnMoveEnded(note("moveEnded"));
        m_square->setOnTouchEnded(note("ended"));
    }

    RQSprite* m_square = addSquare(kSpot);
};

TEST_F(Gesture, ATapClicksUnlessTheFingerStraysFifteenPoints)
{
    struct Case {
        Vec2 stray;
        bool clicks;
    };
    // The limit holds for each axis by itself: (14, -14) is almost 20 points away in a straight
    // line and still clicks, while exactly 15 on one axis is too far. The finger returns to the
    // start before it lifts, so having strayed at any time during the touch loses the click.
    for (const Case& c : {Case{{14, -14}, true}, {{15, 0}, false}, {{0, -15}, false}}) {
        touchDown(kSpot);
        touchMove(kSpot + c.stray);
        touchMove(kSpot);
        touchUp(kSpot);
        EXPECT_EQ(heard().size(), c.clicks) << c.stray.x << ", " << c.stray.y;
    }
}

TEST_F(Gesture, AQuickSecondTapIsADoubleClickOnlyForANodeThatWantsOne)
{
    // Talks to the dispatcher directly, so the gap passed in is the time this helper adds between
    // two taps.
    const auto tapAfter = [](int milliseconds) {
        Clock::advance(milliseconds / 1000.0);
        EventDispatcher::getInstance().touchDown(0, kSpot);
        EventDispatcher::getInstance().touchUp(0, kSpot);
    };
    tapAfter(0);
    tapAfter(250);
    EXPECT_EQ(heard(), (Heard{"click", "click"}));

    m_square->setOnDoubleClick(note("double"));
    // The 1000 ms gap keeps the first tap from pairing with the earlier ones. The third tap also
    // counts as a double click, so a tap that completed one pair can open the next. 250 ms is
    // still quick enough, 252 is not.
    for (const int gap : {1000, 250, 250, 252})
        tapAfter(gap);
    EXPECT_EQ(heard(), (Heard{"click", "double", "double", "click"}));
}

TEST_F(Gesture, ATouchGoesToTheTopMostNodeThatWantsIt)
{
    Node* holder = show(Node::create());
    RQSprite* top = addSquare(kSpot, holder);
    top->setOnClick(note("top"));
    const auto tapReaches = [this] {
        tap(kSpot);
        return heard();
    };
    EXPECT_EQ(tapReaches(), Heard{"top"});

    // Hiding the parent takes the touch away from the child too, and the square below gets it.
    holder->setVisible(false);
    EXPECT_EQ(tapReaches(), Heard{"click"});
    // The flag is set on the child but also overrides the hidden parent.
    top->setInvisibleTouchAble(true);
    EXPECT_EQ(tapReaches(), Heard{"top"});

    // Without swallowing, the touch carries on to the square below, and the upper node is still
    // served first.
    top->setTouchSwallowsTouches(false);
    EXPECT_EQ(tapReaches(), (Heard{"top", "click"}));

    top->setEnabled(false);
    EXPECT_EQ(tapReaches(), Heard{"click"});
    top->setEnabled(true);
    // A false answer from this callback makes the node pass the touch by, just as being disabled
    // does.
    top->setOnTouchAble([](Node*, RQTouchEvent*) { return false; });
    EXPECT_EQ(tapReaches(), Heard{"click"});
}

TEST_F(Gesture, APriorityCountsOnlyWhenSetBeforeTheNodeListens)
{
    RQSprite* top = addSquare(kSpot);
    top->setOnClick(note("top"));
    // The node is already listening by its place in the scene, so the 5 changes nothing and the
    // top node still wins.
    top->setTouchPriority(5);
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{"top"});

    top->removeFromParent();
    // Set while the node is off the scene, the number takes effect when it is shown again. Lower
    // numbers go first, so 5 comes after the square, which swallows the tap.
    top->setTouchPriority(5);
    show(top);
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{"click"});

    // A node that already listens by number does take a new one on the spot: -5 puts it ahead of
    // the square.
    top->setTouchPriority(-5);
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{"top"});
}

TEST_F(Gesture, ACustomAreaWithAHoleReplacesTheContent)
{
    // With true the area is in the square's own space, whose origin lies at (250, 250). The tap at
    // (300, 300) is (50, 50) there and falls into the hole; the one at (400, 300) is (150, 50),
    // outside the 100 by 100 content but inside the area.
    m_square->setCustomizeTouchRect({-100, -100, 300, 300}, true);
    m_square->setCustomizeHollowTouchRect({0, 0, 100, 100});
    tap(kSpot);
    EXPECT_EQ(heard(), Heard{});
    tap(kSpot + Vec2(100, 0));
    EXPECT_EQ(heard(), Heard{"click"});

    // With false the numbers are not relative to the square: (505, 505) hits as it stands, though
    // the square is far away.
    m_square->setCustomizeTouchRect({500, 500, 10, 10}, false);
    tap({505, 505});
    EXPECT_EQ(heard(), Heard{"click"});
}

TEST_F(Gesture, ASecondFingerIsRefusedWhileTheFirstOwnsANode)
{
    RQSprite* other = addSquare({600, 600});
    other->setOnClick(note("other"));
    touchDown(kSpot, 1);
    tap(*other);
    EXPECT_EQ(heard(), Heard{});

    // The permission belongs to the node touched second. The first finger keeps its square
    // meanwhile and still clicks when it lifts.
    other->setTouchOneNodeOnce(false);
    tap(*other);
    touchUp(kSpot, 1);
    EXPECT_EQ(heard(), (Heard{"other", "click"}));
}

TEST_F(Gesture, ATouchEndsAsAClickOrAsAMoveButNeverBoth)
{
    makeDraggable();
    tap(kSpot);
    EXPECT_EQ(heard(), (Heard{"click", "ended"}));
    drag(kSpot, {400, 350});
    EXPECT_EQ(heard(), (Heard{"moveEnded", "ended"}));
    EXPECT_THAT(m_square->getPosition(), IsAt(400, 350));
}

TEST_F(Gesture, ADragKeepsToItsAxesAndBoundsInTheParentsSpace)
{
    scene().setAnchorPoint({0, 0});
    scene().setScale(2);
    m_square->setMoveAble(true);
    m_square->setVerticalMove(false);
    // The scene is scaled by 2, so the square at (300, 300) is touched at (600, 600), and 100
    // points of finger travel are 50 in the parent's space. The vertical half is dropped.
    drag({600, 600}, {700, 700});
    EXPECT_THAT(m_square->getPosition(), IsAt(350, 300));

    m_square->setVerticalMove(true);
    // A width of 0 pins x to 200, while y may run from 250 to 350. The drag would lead to (360,
    // 500) and is cut to (200, 350).
    m_square->setMoveAbleRect({200, 250, 0, 100});
    drag({700, 600}, {720, 1000});
    EXPECT_THAT(m_square->getPosition(), IsAt(200, 350));
}

TEST_F(Gesture, WillMoveToCanForbidOrRedirectAStep)
{
    m_square->setOnMoving(note("moving"));
    m_square->setOnWillMoveTo([](Node*, RQTouchEvent* event) {
        // The position written here is used just when the callback returns true. At a delta of 40
        // it is ignored and the square stays; at 60 the square goes to (1, 2) instead of following
        // the finger.
        event->position = {1, 2};
        return event->worldDelta.x > 50;
    });
    touchDown(kSpot);
    touchMove({340, 300});
    EXPECT_THAT(m_square->getPosition(), IsAt(300, 300));
    EXPECT_EQ(heard(), Heard{});
    touchMove({360, 300});
    EXPECT_THAT(m_square->getPosition(), IsAt(1, 2));
    EXPECT_EQ(heard(), Heard{"moving"});
}

TEST_F(Gesture, TheEventMeasuresTheFingersWholeJourney)
{
    RQTouchEvent last;
    m_square->setOnMoving([&](Node*, RQTouchEvent* event) { last = *event; });
    touchDown(kSpot);
    for (const Vec2& point : {Vec2(400, 305), Vec2(370, 290), Vec2(360, 295)})
        touchMove(point);

    EXPECT_THAT(last.worldDelta, IsAt(60, -5));
    // The largest distance from the start is kept per axis and without sign: x comes from the
    // first point, y from the second.
    EXPECT_THAT(last.maxWorldDelta, IsAt(100, 10));
    EXPECT_THAT(last.stepWorldDelta, IsAt(-10, 5));
    // Measured from (400, 305), where the finger turned back in x. That y alone reverses at (370,
    // 290) does not start a new stretch.
    EXPECT_THAT(last.turnWorldDelta, IsAt(-40, -10));
    // The test never advances the clock itself; these milliseconds come from the touch helpers.
    EXPECT_NEAR(last.elapsedMs, 50, 1);
}

TEST(DragOut, NeedsDistanceAStraightPathAndTheRightDirection)
{
    struct Case {
        Vec2 travel, furthest;
        std::string ways;
    };
    // A travel of exactly 10 is too short. The furthest excursion counts, not just the end point:
    // the third case ends level but has strayed by 50. The sideways leeway grows with the
    // distance, so 30 across rules out left at 11 but not right at 13, and a slanted drag can
    // match two directions.
    for (const Case& c : {Case{{-11, 0}, {11, 0}, "L"},
                          {{-10, 0}, {10, 0}, ""},
                          {{11, 0}, {11, 50}, ""},
                          {{-11, 30}, {11, 30}, "U"},
                          {{13, -30}, {13, 30}, "RD"}}) {
        const RQTouchEvent event{.worldDelta = c.travel, .maxWorldDelta = c.furthest};
        const std::string ways =
            std::string(event.isDragOutLeft(20, 50, 10) ? "L" : "") + (event.isDragOutRight(20, 50, 10) ? "R" : "") +
            (event.isDragOutUp(20, 50, 10) ? "U" : "") + (event.isDragOutDown(20, 50, 10) ? "D" : "");
        EXPECT_EQ(ways, c.ways);
        EXPECT_EQ(event.isDragOut(20, 50, 10), !c.ways.empty());
    }
}

TEST_F(Gesture, AnAdvertisementEndsTheDragOnceAndTheFingerIsIgnoredAfterwards)
{
    makeDraggable();
    touchDown(kSpot);
    touchMove({350, 300});
    // The notification alone calls no handler. The next move ends the drag, and that move is not
    // applied, so the square stays at 350 rather than 400.
    EventDispatcher::getInstance().post(HostNotification::kFullScreenAdStarted);
    EXPECT_EQ(heard(), Heard{});
    touchMove({400, 300});
    EXPECT_EQ(heard(), (Heard{"moveEnded", "ended"}));

    touchMove({450, 300});
    touchUp({450, 300});
    EXPECT_EQ(heard(), Heard{});
    EXPECT_THAT(m_square->getPosition(), IsAt(350, 300));
    tap(*m_square);
    EXPECT_EQ(heard(), (Heard{"click", "ended"}));
}

TEST_F(Gesture, ATouchCancelledByCodeIsSilentAndItsFingerCannotSteerTheNextOne)
{
    makeDraggable();
    touchDown(kSpot, 1);
    m_square->cancelThisTouch({});
    // Cancelling also takes back the pressed look, without calling a handler.
    EXPECT_EQ(m_square->getOpacity(), kOpaque);

    touchDown(kSpot, 2);
    // Finger 1 lost its touch above, so neither its move nor its lift may affect the one finger 2
    // now holds.
    touchMove({500, 500}, 1);
    touchUp({500, 500}, 1);
    EXPECT_EQ(heard(), Heard{});
    touchUp(kSpot, 2);
    EXPECT_EQ(heard(), (Heard{"click", "ended"}));
}

TEST_F(Gesture, ATouchCancelledByTheSystemStillClicks)
{
    m_square->setOnTouchCancelled(note("cancelled"));
    touchDown(kSpot);
    EventDispatcher::getInstance().cancelAllTouches();
    EXPECT_EQ(heard(), (Heard{"cancelled", "click"}));
    EXPECT_THAT(logLines(), testing::Contains("RQUtils: touchCancelled: touch cancelled"));
}

TEST_F(Gesture, ANodeMayBeDestroyedFromAnyOfItsCallbacks)
{
    const auto destroy = [](Node* node, RQTouchEvent*) {
        node->removeFromParent();
        // Draining the pool deletes the node while its own callback is still running, instead of
        // at some later point. Code that calls a handler must therefore not use the node
        // afterwards.
        AutoreleasePool::drain();
        return true;
    };
    const std::function<void(RQBase&)> setters[] = {
        [&](RQBase& node) { node.setOnTouchAble(destroy); }, [&](RQBase& node) { node.setOnWillMoveTo(destroy); },
        [&](RQBase& node) { node.setOnMoving(destroy); }, [&](RQBase& node) { node.setOnClick(destroy); },
        [&](RQBase& node) { node.setOnTouchEnded(destroy); }};

    for (const auto& arm : setters) {
        RQSprite* victim = RQSprite::create(kSquare);
        victim->setTouchPriority(-1);
        victim->setClickAble(true);
        arm(*victim);
        const WeakPtr<Node> watched = show(victim, {600, 600});
        touchDown({600, 600}, 1);
        // A move of 5 points sets off the move handlers but stays under the 15 that would lose the
        // click, so the handlers for the lift get their turn too.
        touchMove({605, 600}, 1);
        touchUp({605, 600}, 1);
        EXPECT_EQ(watched.get(), nullptr);
        // The square must still answer, which shows that the dispatcher has kept no trace of the
        // dead node.
        tap(kSpot);
        EXPECT_EQ(heard(), Heard{"click"});
    }
}

TEST_F(Gesture, APinchZoomsWithinItsBoundsKeepsAFlipAndHappensOncePerTouch)
{
    m_square->setZoomAble(true);
    m_square->setScale(-1, 1);
    touchDown(kSpot);
    touchDown({400, 300}, 1);
    touchMove({400, 300}, 1);
    touchMove({496, 300}, 1);
    EXPECT_THAT(m_square->getScaleXY(), IsAt(-1.25f, 1.25f));
    // The scale stops at 2 and, with the fingers 10 points apart, at 0.5. The limits apply to the
    // size alone, so x keeps its minus sign.
    touchMove({496, 1300}, 1);
    EXPECT_THAT(m_square->getScaleXY(), IsAt(-2, 2));
    touchMove({310, 300}, 1);
    EXPECT_THAT(m_square->getScaleXY(), IsAt(-0.5f, 0.5f));

    touchUp({310, 300}, 1);
    // The first finger has been down all along, so this second pinch belongs to the same touch and
    // is ignored. Having zoomed also costs the touch its click.
    touchDown({310, 300}, 1);
    touchMove({400, 300}, 1);
    touchMove({700, 300}, 1);
    touchUp(kSpot);
    EXPECT_THAT(m_square->getScaleXY(), IsAt(-0.5f, 0.5f));
    EXPECT_EQ(heard(), Heard{});
}

TEST_F(Gesture, ATwistTurnsTheNodeAboutThePointBetweenTheFingers)
{
    m_square->setRotateAble(true, true);
    touchDown(kSpot);
    touchDown({340, 340}, 1);
    // The fingers' midpoint is (320, 320), which is 70 of 100 points into the square on both axes.
    // The position must be corrected along with the anchor, or the square would jump; the
    // unchanged box shows that it does not.
    EXPECT_THAT(m_square->getAnchorPoint(), IsAt(0.7f, 0.7f));
    EXPECT_THAT(m_square->getBoundingBox().origin, IsAt(250, 250));

    for (const Vec2& point : {Vec2(350, 350), Vec2(360, 360), Vec2(300, 400)})
        touchMove(point, 1);
    // The line between the fingers turns from 45 to 90 degrees anticlockwise. Rotation counts
    // clockwise, so -45 is reported as 315.
    EXPECT_NEAR(m_square->getRotation(), 315, 0.01);
}

} // namespace
} // namespace vellory
