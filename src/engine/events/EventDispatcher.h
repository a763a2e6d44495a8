// Delivers touches, keys, typed text and custom events: negative fixed priorities first, then the scene graph from the
// top-most node down, then positive priorities. Listeners may be added and removed from inside any handler.
#pragma once

#include "engine/events/Listeners.h"

namespace vellory {

class EventDispatcher {
public:
    static EventDispatcher& getInstance();

    /// The listener takes the node's place in the order, rests while the node is paused and ends with it.
    void add(EventListener* listener, Node* node);
    /// The listener keeps a fixed place in the order until it is removed.
    void add(EventListener* listener, int priority);
    /// Listens for as long as the node lives or, without one, until removed.
    CustomListener* addCustomListener(std::string name, CustomListener::Handler handler, Node* node = nullptr);
    void setPriority(EventListener* listener, int priority);
    void remove(EventListener* listener);
    /// Forgets every listener and finger.
    void clear();

    /// While input is off no touch, key or text is delivered; custom events still are.
    void setInputEnabled(bool enabled) { m_inputEnabled = enabled; }

    /// A finger, in world points. Moving or lifting one that is not down does nothing.
    void touchDown(int id, Vec2 location);
    void touchMove(int id, Vec2 location);
    void touchUp(int id, Vec2 location);
    void cancelAllTouches();
    /// The fingers on the screen, in the order in which they came down.
    const std::vector<Touch>& getLiveTouches() const { return m_touches; }

    void pressKey(Key key);
    void releaseKey(Key key);

    bool wantsText() const;
    void insertText(std::string_view text);
    void deleteBackward();

    void post(std::string_view name, std::string_view text = {}, void* data = nullptr);

private:
    enum class Phase { Began, Moved, Ended, Cancelled };

    static bool isAlive(const EventListener& listener);
    static bool isListening(const EventListener& listener);
    static bool comesBefore(const EventListener* a, const EventListener* b);

    void enlist(EventListener* listener, Node* node, int priority);
    void sweep();
    template <class Kind, class Filter, class Visitor>
    void forEach(Filter filter, Visitor visitor);
    template <class Kind, class Visitor>
    void forEachInput(Visitor visitor);

    Touch* findTouch(int id);
    void lift(int id, Phase phase);
    void offerTouch(Touch touch);
    void continueTouch(Touch touch, Phase phase);
    void broadcastTouch(Touch touch, Phase phase);
    void dispatchKey(Key key, std::function<void(KeyEvent&)> KeyListener::*handler);

    std::vector<RefPtr<EventListener>> m_listeners;
    std::vector<Touch> m_touches;
    bool m_inputEnabled = true;
};

} // namespace vellory
