/*
 * Wraps a plain function as an action that runs it once, with the action's target, when the action
 * is updated. Every factory below ends in the first call(), so they differ only in the function
 * they pass.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace vellory {
namespace {

class Call : public InstantAction {
public:
    explicit Call(std::function<void(Node*)> function) : m_function(std::move(function)) {}

    void update(float) override
    {
        // Calling an empty std::function would throw, so an empty one makes an action that does
        // nothing.
        if (m_function)
            m_function(getTarget());
    }

private:
    std::function<void(Node*)> m_function;
};

} // namespace

InstantAction* call(std::function<void(Node*)> function)
{
    return makeAutoreleased<Call>(std::move(function));
}

InstantAction* call(std::function<void()> function)
{
    // The wrapping lambda is never empty, so Call's own check can't see an empty inner function;
    // it is tested here instead.
    return call([function = std::move(function)](Node*) {
        if (function)
            function();
    });
}

InstantAction* show()
{
    return call([](Node* node) { node->setVisible(true); });
}

InstantAction* hide()
{
    return call([](Node* node) { node->setVisible(false); });
}

InstantAction* place(Vec2 position)
{
    return call([position](Node* node) { node->setPosition(position); });
}

InstantAction* removeSelf(bool withCleanup)
{
    return call([withCleanup](Node* node) { node->removeFromParent(withCleanup); });
}

} // namespace vellory
