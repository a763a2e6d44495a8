// The kinds of listener. Make one with `makeRef`, fill in the handlers you need and give it to the dispatcher.
#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/events/Events.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vellory {

class Node;

class EventListener : public Ref {
private:
    friend class EventDispatcher;

    WeakPtr<Node> m_node;
    bool m_followsNode = false;
    bool m_registered = false;
    int m_priority = 0;
};

/// Follows the fingers that it claims, one by one.
class TouchListener : public EventListener {
public:
    std::function<bool(const Touch&)> onBegan; ///< true claims the finger
    std::function<void(const Touch&)> onMoved, onEnded, onCancelled;
    bool swallowsTouches = false; ///< a claimed finger reaches no one-by-one listener further down

private:
    friend class EventDispatcher;
    std::vector<int> m_claimed;
};

/// Hears every finger on the screen, claimed or not, after the one-by-one listeners.
class MultiTouchListener : public EventListener {
public:
    std::function<void(std::span<const Touch>)> onBegan, onMoved, onEnded, onCancelled;
};

class KeyListener : public EventListener {
public:
    std::function<void(KeyEvent&)> onPressed, onReleased;
};

/// Receives what the keyboard types. The keyboard is up while one of these listens.
class TextListener : public EventListener {
public:
    std::function<void(std::string_view)> onInsert;
    std::function<void()> onDeleteBackward;
};

class CustomListener : public EventListener {
public:
    using Handler = std::function<void(const CustomEvent&)>;

    CustomListener(std::string eventName, Handler handler) : name(std::move(eventName)), onEvent(std::move(handler)) {}

    const std::string name;
    const Handler onEvent;
};

} // namespace vellory
