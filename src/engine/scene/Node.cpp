// A node's family, look and life.
#include "engine/scene/Node.h"

#include "engine/render/ProgramState.h"

#include <algorithm>

namespace vellory {

namespace {
// Arrivals count from here, so that a node's own content and then its inner node come before any child of z-order 0.
constexpr std::uint64_t kInnerArrival = 1;
// Shared by all nodes, so a later insertion has a higher number whatever its parent.
std::uint64_t s_lastArrival = kInnerArrival;
} // namespace

Node::Node()
{
    // A node starts paused; onEnter resumes it and onExit pauses it again.
    pause();
}

Node::~Node()
{
    // Others may still hold a child, and its parent pointer would dangle.
    for (Node* child : m_children)
        child->m_parent = nullptr;
    if (m_inner)
        m_inner->m_parent = nullptr;
}

Node* Node::getChildByTag(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const
{
    // Searches direct children only and returns the first match in drawing order.
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

void Node::addChild(Node* child)
{
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child)
        child->setTag(tag);
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder)
{
    if (!child)
        return;
    // Leaves any earlier parent first, without cleanup, so that its actions and schedules survive
    // the move.
    child->removeFromParent(false);
    child->m_zOrder = zOrder;
    // The child takes its place in the list before adopt, whose onEnter callbacks may already look
    // at the family.
    insertInOrder(child);
    adopt(*child);
}

void Node::removeChild(Node* child, bool withCleanup)
{
    if (!child || child->m_parent != this)
        return;
    // This reference outlasts the call: the old parent may have held the last one, and addChild
    // goes on using the child.
    autorelease(RefPtr(child));
    if (child->m_running)
        child->onExit();
    if (withCleanup)
        child->cleanup();
    // onExit or cleanup may have removed the child already, perhaps into another parent. Only the
    // call that really erases it may clear the pointer.
    if (std::erase(m_children, child) > 0) {
        child->m_parent = nullptr;
        child->updateTint();
    }
}

void Node::removeAllChildren(bool withCleanup)
{
    // Iterates over a copy, because removeChild shortens the list.
    for (Node* child : Children(m_children))
        removeChild(child, withCleanup);
}

void Node::removeFromParent(bool withCleanup)
{
    if (m_parent)
        m_parent->removeChild(this, withCleanup);
}

void Node::setLocalZOrder(int zOrder)
{
    if (std::exchange(m_zOrder, zOrder) == zOrder || !m_parent)
        return;
    // Keeps the node alive while it is in no list. Inserting it again gives it a new arrival
    // number, so it goes behind none of its equals in z-order.
    RefPtr<Node> self = this;
    if (std::erase(m_parent->m_children, this) > 0)
        m_parent->insertInOrder(std::move(self));
}

bool Node::isInFrontOf(const Node& other) const
{
    // Lists z-order and arrival for each ancestor from the root down, so the first difference
    // decides. Among siblings, (0, 7) is in front of (0, 4), and (1, 2) is in front of both. The
    // answer has a meaning only within one tree.
    const auto pathFromRoot = [](const Node* node) {
        std::vector<std::pair<int, std::uint64_t>> path{{0, 0}};
        for (; node->m_parent; node = node->m_parent)
            path.emplace_back(node->m_zOrder, node->m_arrival);
        std::ranges::reverse(path);
        return path;
    };
    return pathFromRoot(this) > pathFromRoot(&other);
}

Node& Node::requireInnerNode()
{
    if (!m_inner) {
        m_inner = makeRef<Node>();
        m_inner->m_arrival = kInnerArrival;
        // The inner node passes on the tint of its owner to whatever it contains.
        m_inner->m_cascadeColor = m_inner->m_cascadeOpacity = true;
        adopt(*m_inner);
    }
    return *m_inner;
}

void Node::adopt(Node& child)
{
    // The callbacks below may remove the child and drop its last reference.
    const RefPtr<Node> hold = &child;
    child.m_parent = this;
    // Needs the parent pointer set above, and comes before onEnter so that the child enters with
    // its final tint.
    child.updateTint();
    if (m_running && !child.m_running)
        child.onEnter();
    // A child that joins after the transition gets both calls at once. Its running flag is read
    // again because onEnter may have taken it off the stage.
    if (m_entered && child.m_running && !child.m_entered)
        child.onEnterTransitionDidFinish();
}

void Node::insertInOrder(RefPtr<Node> child)
{
    child->m_arrival = ++s_lastArrival;
    // Keeps the list sorted by z-order, on which visit relies, and puts a newcomer after its
    // equals: a 0 added to 0, 0, 1 goes to index 2.
    const auto place = std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder);
    m_children.insert(place, std::move(child));
}

// A copy, because any of them may add or remove others when it is called.
Node::Children Node::getDependents() const
{
    Children dependents = m_children;
    if (m_inner)
        dependents.push_back(m_inner);
    return dependents;
}

void Node::setOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    updateTint();
}

void Node::setColor(Color3 color)
{
    m_color = color;
    updateTint();
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    m_cascadeOpacity = enabled;
    // The node's own tint does not depend on its cascade flags, so only the dependents are
    // updated.
    for (Node* dependent : getDependents())
        dependent->updateTint();
}

void Node::setCascadeColorEnabled(bool enabled)
{
    m_cascadeColor = enabled;
    for (Node* dependent : getDependents())
        dependent->updateTint();
}

void Node::updateTint()
{
    const bool takesOpacity = m_parent && m_parent->m_cascadeOpacity;
    const bool takesColor = m_parent && m_parent->m_cascadeColor;
    // The node's own values stay untouched and the parent's displayed ones are blended in, so a
    // tint reaches down through every level that cascades.
    const std::uint8_t opacity = takesOpacity ? modulate(m_opacity, m_parent->m_displayedOpacity) : m_opacity;
    const Color3 color = takesColor ? modulate(m_color, m_parent->m_displayedColor) : m_color;
    // Dependents derive their tint from these two values, so if neither changes, the whole subtree
    // is already right.
    if (opacity == m_displayedOpacity && color == m_displayedColor)
        return;

    m_displayedOpacity = opacity;
    m_displayedColor = color;
    onTintChanged();
    for (Node* child : m_children)
        child->updateTint();
    if (m_inner)
        m_inner->updateTint();
}

void Node::setProgram(Program* program)
{
    m_programState = program ? makeRef<ProgramState>(*program) : nullptr;
}

void Node::setCameraMask(unsigned mask, bool withChildren)
{
    m_cameraMask = mask;
    // The inner node counts as part of this one and gets the mask even without the children.
    if (m_inner)
        m_inner->setCameraMask(mask, withChildren);
    if (withChildren)
        for (Node* child : m_children)
            child->setCameraMask(mask);
}

void Node::visit(Renderer& renderer, const Mat4& parentTransform)
{
    if (!m_visible)
        return;
    const Mat4 transform = parentTransform * getNodeToParentTransform();
    std::size_t next = 0;
    // Children of negative z-order are drawn behind the node's own content. The list is sorted, so
    // the second loop goes on where this one stops.
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit(renderer, transform);
    draw(renderer, transform);
    if (m_inner)
        m_inner->visit(renderer, transform);
    for (; next < m_children.size(); ++next)
        m_children[next]->visit(renderer, transform);
}

void Node::draw(Renderer&, const Mat4&) {}

void Node::onEnter()
{
    // Set before the dependents are called, so that a child added in one of their callbacks enters
    // through adopt.
    m_running = true;
    resume();
    for (Node* dependent : getDependents())
        if (m_running && dependent->m_parent == this && !dependent->m_running)
            dependent->onEnter();
}

void Node::onEnterTransitionDidFinish()
{
    // Stays false when the node has left the stage, so that adopt does not report a finished
    // transition to new children.
    m_entered = m_running;
    for (Node* dependent : getDependents())
        if (dependent->m_parent == this && dependent->m_running && !dependent->m_entered)
            dependent->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    for (Node* dependent : getDependents())
        if (dependent->m_parent == this)
            dependent->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Cleared first, so that a child added during the exit is not entered by adopt.
    m_running = m_entered = false;
    pause();
    for (Node* dependent : getDependents())
        if (dependent->m_parent == this && dependent->m_running)
            dependent->onExit();
}

void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    // Reaches every dependent that is still attached, running or not.
    for (Node* dependent : getDependents())
        if (dependent->m_parent == this)
            dependent->cleanup();
}

} // namespace vellory
