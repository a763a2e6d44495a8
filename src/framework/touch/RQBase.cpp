// What a node answers to, its callbacks, and its listeners.
#include "framework/touch/RQBase.h"

#include "engine/events/EventDispatcher.h"
#include "framework/host/HostBridge.h"
#include "framework/touch/Notify.h"

namespace vellory {

RQBase::~RQBase()
{
    if (m_following.active)
        followNode(nullptr);
    // The listeners capture `this`, so they must be gone before the object is. Overrides in
    // derived classes can no longer be reached from here, so only the base part of the removal
    // runs.
    RQBase::removeTouchEventListener();
}

RQInstanceType RQBase::nodeRQInstanceType(Node* node)
{
    const RQBase* base = convertToRQBase(node);
    return base ? base->getRQInstanceType() : RQInstanceType::Other;
}

void RQBase::forEachRQChild(const std::function<void(RQBase&)>& visit) const
{
    for (Node* child : Node::Children(m_node.getChildren()))
        if (RQBase* base = convertToRQBase(child))
            visit(*base);
}

void RQBase::setClickAble(bool clickAble)
{
    // The flag is stored first because listenIfAble reads it back through
    // autoAddTouchEventListener. Switching it off leaves an existing listener in place.
    m_clickAble = clickAble;
    listenIfAble(clickAble);
}

void RQBase::setMoveAble(bool moveAble)
{
    m_moveAble = moveAble;
    listenIfAble(moveAble);
}

void RQBase::setZoomAble(bool zoomAble, bool atCenter)
{
    // Zooming and rotating share atCenter, so the later call decides for both. The rule must be
    // stored before setClickAble, which may add the multi-touch listener on the strength of it.
    // Switching zoom off does not take click-ability back.
    m_pinchRules.zoom = zoomAble;
    m_pinchRules.atCenter = atCenter;
    if (zoomAble)
        setClickAble(true);
}

void RQBase::setRotateAble(bool rotateAble, bool atCenter)
{
    m_pinchRules.rotate = rotateAble;
    m_pinchRules.atCenter = atCenter;
    if (rotateAble)
        setClickAble(true);
}

void RQBase::setEnabled(bool enabled, bool recursive)
{
    m_enabled = enabled;
    if (recursive)
        forEachRQChild([=](RQBase& child) { child.setEnabled(enabled, true); });
}

void RQBase::setOnClick(TouchCallback callback)
{
    m_on.click = std::move(callback);
    deriveClickAble();
}

void RQBase::setOnDoubleClick(TouchCallback callback)
{
    m_on.doubleClick = std::move(callback);
    deriveClickAble();
}

void RQBase::setOnWillMoveTo(TouchTest test)
{
    m_on.willMoveTo = std::move(test);
    deriveMoveAble();
}

void RQBase::setOnMoving(TouchCallback callback)
{
    m_on.moving = std::move(callback);
    deriveMoveAble();
}

void RQBase::setOnMoveEnded(TouchCallback callback)
{
    m_on.moveEnded = std::move(callback);
    deriveMoveAble();
}

void RQBase::deriveClickAble()
{
    // Either callback is enough, and clearing one keeps the node click-able while the other is
    // set. The result replaces whatever setClickAble was last given.
    setClickAble(m_on.click || m_on.doubleClick);
}

void RQBase::deriveMoveAble()
{
    setMoveAble(m_on.willMoveTo || m_on.moving || m_on.moveEnded);
}

bool RQBase::doEventTouchAble(Node* node, RQTouchEvent* event)
{
    return consult(m_on.touchAble, node, event);
}

void RQBase::doEventClick(Node* node, RQTouchEvent* event)
{
    notify(m_on.click, node, event);
}

void RQBase::doEventDblClick(Node* node, RQTouchEvent* event)
{
    notify(m_on.doubleClick, node, event);
}

bool RQBase::doEventWillMoveTo(Node* node, RQTouchEvent* event)
{
    return consult(m_on.willMoveTo, node, event);
}

void RQBase::doEventMoving(Node* node, RQTouchEvent* event)
{
    notify(m_on.moving, node, event);
}

void RQBase::doEventMoveEnded(Node* node, RQTouchEvent* event)
{
    notify(m_on.moveEnded, node, event);
}

void RQBase::doEventSelected(Node* node, bool selected)
{
    notify(m_on.selected, node, selected);
}

void RQBase::doEventTouchEnded(Node* node, RQTouchEvent* event)
{
    notify(m_on.touchEnded, node, event);
}

void RQBase::doEventTouchCancelled(Node* node, RQTouchEvent* event)
{
    notify(m_on.touchCancelled, node, event);
}

void RQBase::doOnEnter()
{
    autoAddTouchEventListener();
}

void RQBase::doOnExit()
{
    // A node that registers by hand keeps its listeners when it leaves the scene.
    if (m_autoRegister)
        removeTouchEventListener();
}

void RQBase::setAutoRegisterTouchEventListener(bool automatic, bool recursive)
{
    // Only the flag changes: listeners are neither added nor removed until the node next enters,
    // leaves or becomes able.
    m_autoRegister = automatic;
    if (recursive)
        forEachRQChild([=](RQBase& child) { child.setAutoRegisterTouchEventListener(automatic, true); });
}

void RQBase::setTouchPriority(int priority)
{
    // A node listening at 0 keeps that priority in its field too, so getTouchPriority still
    // answers 0. Before it listens, the value is merely stored for addListener; from another
    // priority, both listeners move.
    if (m_touchPriority == 0 && (m_oneByOne || m_allAtOnce))
        return;
    m_touchPriority = priority;
    if (m_oneByOne)
        EventDispatcher::getInstance().setPriority(m_oneByOne, priority);
    if (m_allAtOnce)
        EventDispatcher::getInstance().setPriority(m_allAtOnce, priority);
}

void RQBase::setTouchSwallowsTouches(bool swallows)
{
    m_swallows = swallows;
    if (m_oneByOne)
        m_oneByOne->swallowsTouches = swallows;
}

void RQBase::listenIfAble(bool able)
{
    if (able && m_node.isRunning())
        autoAddTouchEventListener();
}

void RQBase::autoAddTouchEventListener()
{
    // A node that is only click-able gets the one-by-one listener alone; zooming or rotating adds
    // the multi-touch one.
    if (m_autoRegister)
        addTouchEventListener(m_clickAble || m_moveAble, m_pinchRules.zoom || m_pinchRules.rotate);
}

void RQBase::addTouchEventListener(bool oneByOne, bool allAtOnce)
{
    if (oneByOne && !m_oneByOne)
        addOneByOneListener();
    if (allAtOnce && !m_allAtOnce)
        addAllAtOnceListener();
}

// A node that stops listening will never hear its finger lift, so it lets go now.
void RQBase::removeTouchEventListener()
{
    resetTouch();
    // The fields are emptied before the dispatcher is called, so a nested call finds nothing left
    // to remove. The list's own references keep the listeners alive through the loop.
    for (const RefPtr<EventListener>& listener :
         {RefPtr<EventListener>(std::exchange(m_advertisementListener, {})),
          RefPtr<EventListener>(std::exchange(m_oneByOne, {})), RefPtr<EventListener>(std::exchange(m_allAtOnce, {}))})
        if (listener)
            EventDispatcher::getInstance().remove(listener);
}

// A listener of fixed priority is tied to the node too, so that the dispatcher holds the node while it is called.
void RQBase::addListener(EventListener* listener)
{
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    dispatcher.add(listener, &m_node);
    dispatcher.setPriority(listener, m_touchPriority);
}

void RQBase::addOneByOneListener()
{
    // A finger that was let go by code is still reported, and must not be taken for the one that came after it.
    const auto ownFingerOnly = [this](void (RQBase::*handler)(const Touch&)) {
        // With finger 1 down, a report about finger 0 is dropped; with no finger down, each report
        // passes. Calling through the member pointer still reaches an override in a node class.
        return [this, handler](const Touch& touch) {
            if (!m_finger.isDown() || touch.id == m_finger.id)
                (this->*handler)(touch);
        };
    };
    m_oneByOne = makeRef<TouchListener>();
    m_oneByOne->swallowsTouches = m_swallows;
    m_oneByOne->onBegan = std::bind_front(&RQBase::touchBegan, this);
    m_oneByOne->onMoved = ownFingerOnly(&RQBase::touchMoved);
    m_oneByOne->onEnded = ownFingerOnly(&RQBase::touchEnded);
    m_oneByOne->onCancelled = ownFingerOnly(&RQBase::touchCancelled);
    addListener(m_oneByOne);

    // Added and removed together with the one-by-one listener, whose null check in
    // addTouchEventListener also keeps this one from being added twice.
    m_advertisementListener = EventDispatcher::getInstance().addCustomListener(
        HostNotification::kFullScreenAdStarted, [this](const CustomEvent&) { endTouchForAdvertisement(); }, &m_node);
}

void RQBase::addAllAtOnceListener()
{
    // These reports are not filtered by finger, since a pinch needs more than one.
    m_allAtOnce = makeRef<MultiTouchListener>();
    m_allAtOnce->onBegan = std::bind_front(&RQBase::touchesBegan, this);
    m_allAtOnce->onMoved = std::bind_front(&RQBase::touchesMoved, this);
    m_allAtOnce->onEnded = std::bind_front(&RQBase::touchesEnded, this);
    m_allAtOnce->onCancelled = std::bind_front(&RQBase::touchesCancelled, this);
    addListener(m_allAtOnce);
}

// The advertisement takes the screen, and with it the news that the finger has lifted.
void RQBase::endTouchForAdvertisement()
{
    const std::vector<Touch>& touches = EventDispatcher::getInstance().getLiveTouches();
    // A finger already let go by code is not ended again, and the emptiness check must come before
    // front().
    if (m_finger.isFollowed() && !touches.empty())
        endThisTouch(touches.front());
}

} // namespace vellory
