/*
 * Keeps listeners of several kinds in one list; each event takes a sorted snapshot of one kind
 * through `forEach` and visits it until a visitor stops the walk. A touch is first offered to the
 * single-touch listeners, and whoever claims it hears its moves and its end; the multi-touch
 * listeners then hear each phase as a broadcast. Removal clears a flag before the listener leaves
 * the list, so a walk in progress skips it. Disabling input silences touches, keys and text, but
 * not custom events.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace vellory {

namespace {
// Node listeners are added at 0 and lower numbers go first, so a custom listener without a node
// hears an event after them.
constexpr int kAfterSceneGraph = 1;

template <class Handler, class... Args>
void callIfSet(const Handler& handler, Args&&... args)
{
    // Listeners may leave handlers unset, and calling an empty std::function throws.
    if (handler)
        handler(args...);
}
} // namespace

EventDispatcher& EventDispatcher::getInstance()
{
    return immortal<EventDispatcher>();
}

void EventDispatcher::add(EventListener* listener, Node* node)
{
    enlist(listener, node, 0);
}

void EventDispatcher::add(EventListener* listener, int priority)
{
    enlist(listener, nullptr, priority);
}

CustomListener* EventDispatcher::addCustomListener(std::string name, CustomListener::Handler handler, Node* node)
{
    const auto listener = makeRef<CustomListener>(std::move(name), std::move(handler));
    enlist(listener, node, node ? 0 : kAfterSceneGraph);
    return listener;
}

void EventDispatcher::setPriority(EventListener* listener, int priority)
{
    // Nothing is sorted here: `forEach` sorts for each event, so the change counts from the next
    // one.
    listener->m_priority = priority;
}

void EventDispatcher::remove(EventListener* listener)
{
    if (listener)
        listener->m_registered = false;
    sweep();
}

void EventDispatcher::clear()
{
    for (EventListener* listener : m_listeners)
        listener->m_registered = false;
    sweep();
    // Live touches go without a cancellation, as their listeners have just been removed; later
    // moves and lifts of those fingers find no touch and are ignored.
    m_touches.clear();
    m_inputEnabled = true;
}

void EventDispatcher::enlist(EventListener* listener, Node* node, int priority)
{
    sweep();
    listener->m_node = node;
    // `m_node` reads as null both when there never was a node and when the node has gone; this
    // flag tells the two apart.
    listener->m_followsNode = node != nullptr;
    listener->m_priority = priority;
    // Adding a registered listener again changes its node and priority but must not list it twice,
    // or it would hear each event twice.
    if (!std::exchange(listener->m_registered, true))
        m_listeners.emplace_back(listener);
}

// What a handler captured may call back into the dispatcher as it dies, so it dies once the list is whole again.
void EventDispatcher::sweep()
{
    std::vector<RefPtr<EventListener>> ended;
    for (auto& listener : m_listeners) {
        if (!isAlive(*listener)) {
            // Lets `enlist` add the listener again after its node has gone.
            listener->m_registered = false;
            ended.push_back(std::move(listener));
        }
    }
    std::erase(m_listeners, nullptr);
}

bool EventDispatcher::isAlive(const EventListener& listener)
{
    return listener.m_registered && (!listener.m_followsNode || listener.m_node);
}

bool EventDispatcher::isListening(const EventListener& listener)
{
    return isAlive(listener) && !(listener.m_node && listener.m_node->isPaused());
}

// Lower priorities come first, then nodes in front, then listeners without a node. Two without a
// node compare as equal, and the stable sort keeps them in the order they were added.
bool EventDispatcher::comesBefore(const EventListener* a, const EventListener* b)
{
    if (a->m_priority != b->m_priority)
        return a->m_priority < b->m_priority;
    if (a->m_node && b->m_node)
        return a->m_node->isInFrontOf(*b->m_node);
    return a->m_node && !b->m_node;
}

// Visits, in order, the listeners of a kind that pass the filter, for as long as the visitor answers true.
template <class Kind, class Filter, class Visitor>
void EventDispatcher::forEach(Filter filter, Visitor visitor)
{
    // A counted copy, because handlers may add and remove listeners: a new one waits for the next
    // event, and a removed one stays in memory until the walk ends.
    std::vector<RefPtr<Kind>> chosen;
    for (EventListener* listener : m_listeners)
        if (auto* ofKind = dynamic_cast<Kind*>(listener); ofKind && isAlive(*ofKind) && filter(*ofKind))
            chosen.emplace_back(ofKind);
    std::stable_sort(chosen.begin(), chosen.end(), comesBefore);

    for (Kind* listener : chosen) {
        // Keeps the node alive should its own handler drop the last other reference.
        const RefPtr<Node> hold = listener->m_node.lock();
        // Asked again, since an earlier handler may have removed this listener, paused its node or
        // disabled input.
        if (isAlive(*listener) && filter(*listener) && !visitor(*listener))
            return;
    }
}

template <class Kind, class Visitor>
void EventDispatcher::forEachInput(Visitor visitor)
{
    forEach<Kind>([this](const Kind& listener) { return m_inputEnabled && isListening(listener); }, visitor);
}

void EventDispatcher::touchDown(int id, Vec2 location)
{
    if (findTouch(id))
        return;
    const Touch touch{id, location, location, location};
    // Recorded before it is offered, so that a handler calling `cancelAllTouches` finds it.
    m_touches.push_back(touch);
    offerTouch(touch);
    broadcastTouch(touch, Phase::Began);
}

void EventDispatcher::touchMove(int id, Vec2 location)
{
    if (Touch* live = findTouch(id)) {
        // After a move from 3 to 5 the previous location is 3.
        live->previousLocation = std::exchange(live->location, location);
        continueTouch(*live, Phase::Moved);
    }
}

void EventDispatcher::touchUp(int id, Vec2 location)
{
    if (Touch* live = findTouch(id)) {
        live->previousLocation = std::exchange(live->location, location);
        lift(id, Phase::Ended);
    }
}

void EventDispatcher::cancelAllTouches()
{
    while (!m_touches.empty())
        lift(m_touches.front().id, Phase::Cancelled);
}

Touch* EventDispatcher::findTouch(int id)
{
    const auto found = std::ranges::find(m_touches, id, &Touch::id);
    return found == m_touches.end() ? nullptr : &*found;
}

// The id must belong to a live touch. The touch leaves the list before the handlers run, so a
// nested `cancelAllTouches` does not lift it again.
void EventDispatcher::lift(int id, Phase phase)
{
    const Touch touch = *findTouch(id);
    std::erase_if(m_touches, [id](const Touch& live) { return live.id == id; });
    continueTouch(touch, phase);
}

void EventDispatcher::offerTouch(Touch touch)
{
    forEachInput<TouchListener>([&](TouchListener& listener) {
        // A claim may remain from an earlier touch of the same id, for instance one that `clear`
        // dropped.
        std::erase(listener.m_claimed, touch.id);
        if (!listener.onBegan || !listener.onBegan(touch))
            return true;
        listener.m_claimed.push_back(touch.id);
        // Swallowing needs a claim: a listener that declines lets the touch pass on whatever its
        // flag says.
        return !listener.swallowsTouches;
    });
}

// Takes a copy, because a handler may change `m_touches` and invalidate a reference into it.
void EventDispatcher::continueTouch(Touch touch, Phase phase)
{
    const auto holdsTouch = [&](const TouchListener& listener) {
        return std::ranges::count(listener.m_claimed, touch.id) > 0;
    };
    // Not `forEachInput`, which would skip paused listeners and leave their claims in place after
    // the finger is lifted.
    forEach<TouchListener>(holdsTouch, [&](TouchListener& listener) {
        // The listeners visited are alive, so one that is not listening has a paused node, and
        // `m_node` is not null where it is used below.
        const bool listening = isListening(listener);
        if (phase == Phase::Moved) {
            if (m_inputEnabled && listening)
                callIfSet(listener.onMoved, touch);
        } else if (m_inputEnabled && (listening || listener.m_node->isRunning())) {
            // A node that was paused under the finger hears a cancellation, or it would wait for that finger for ever.
            callIfSet(phase == Phase::Ended && listening ? listener.onEnded : listener.onCancelled, touch);
        }
        if (phase != Phase::Moved)
            std::erase(listener.m_claimed, touch.id);
        return true;
    });
    broadcastTouch(touch, phase);
}

void EventDispatcher::broadcastTouch(Touch touch, Phase phase)
{
    // Indexed by the value of `Phase`, so the order must match that enum.
    constexpr std::array kHandlers{&MultiTouchListener::onBegan, &MultiTouchListener::onMoved,
                                   &MultiTouchListener::onEnded, &MultiTouchListener::onCancelled};
    forEachInput<MultiTouchListener>([&](MultiTouchListener& listener) {
        // The span views a local copy, so a handler must copy the touch to keep it.
        callIfSet(listener.*kHandlers[static_cast<int>(phase)], std::span<const Touch>(&touch, 1));
        return true;
    });
}

void EventDispatcher::pressKey(Key key)
{
    dispatchKey(key, &KeyListener::onPressed);
}

void EventDispatcher::releaseKey(Key key)
{
    dispatchKey(key, &KeyListener::onReleased);
}

// The member pointer picks the handler, so presses and releases share one path. The listeners
// receive the same event in turn, and the walk ends once it is marked consumed.
void EventDispatcher::dispatchKey(Key key, std::function<void(KeyEvent&)> KeyListener::*handler)
{
    KeyEvent event{key};
    forEachInput<KeyListener>([&](KeyListener& listener) {
        callIfSet(listener.*handler, event);
        return !event.consumed;
    });
}

bool EventDispatcher::wantsText() const
{
    return std::ranges::any_of(m_listeners, [](const EventListener* listener) {
        return dynamic_cast<const TextListener*>(listener) && isListening(*listener);
    });
}

void EventDispatcher::insertText(std::string_view text)
{
    forEachInput<TextListener>([&](TextListener& listener) {
        callIfSet(listener.onInsert, text);
        // Ends the walk at the first listener, even if it has no handler set, so a text is never
        // inserted twice.
        return false;
    });
}

void EventDispatcher::deleteBackward()
{
    forEachInput<TextListener>([](TextListener& listener) {
        callIfSet(listener.onDeleteBackward);
        return false;
    });
}

void EventDispatcher::post(std::string_view name, std::string_view text, void* data)
{
    // Tests the name and the pause but not `m_inputEnabled`, so custom events still arrive while
    // input is disabled.
    const auto isAddressed = [&](const CustomListener& listener) {
        return listener.name == name && isListening(listener);
    };
    forEach<CustomListener>(isAddressed, [&](CustomListener& listener) {
        callIfSet(listener.onEvent, CustomEvent{name, text, data});
        return true;
    });
}

} // namespace vellory
