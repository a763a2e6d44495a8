/*
 * Walks the node tree to test visibility or find a node, starts particle systems, and passes scene
 * changes to the Director. Both searches share findDescendant and differ only in their test. The
 * transition overload of showScene hands its scene and duration to the other one.
 */
#include "framework/utils/Nodes.h"

#include "engine/app/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TransitionScene.h"
#include "framework/touch/RQBase.h"

namespace vellory {

namespace {

// Tests all direct children before it descends, but then finishes one child's subtree before the
// next. A deep match under the first child therefore wins over a shallower one under the second.
// The starting node itself is not tested.
template <class Test>
Node* findDescendant(const Node& node, const Test& matches)
{
    for (Node* child : node.getChildren())
        if (matches(*child))
            return child;
    for (Node* child : node.getChildren())
        if (Node* found = findDescendant(*child, matches))
            return found;
    return nullptr;
}

// A framework node is centred on its content rectangle, any other node on its content size.
Vec2 centreOf(Node* node)
{
    RQBase* base = RQBase::convertToRQBase(node);
    return base ? base->getContentRectInNode().center() : node->getContentSize().center();
}

} // namespace

bool Nodes::isVisibleInParent(const Node* node)
{
    // A null node counts as visible, which ends the climb above the root.
    return !node || (node->isVisible() && isVisibleInParent(node->getParent()));
}

Node* Nodes::findChildByTag(const Node* node, int tag)
{
    return findDescendant(*node, [tag](const Node& child) { return child.getTag() == tag; });
}

Node* Nodes::findChildByNameStartWith(const Node* node, std::string_view prefix)
{
    return findDescendant(*node, [prefix](const Node& child) { return child.getName().starts_with(prefix); });
}

ParticleSystem* Nodes::playParticle(const std::string& file, Node* parent, int zOrder, bool autoRemove, bool centred,
                                    Vec2 point, float scale, float rotation)
{
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles)
        return nullptr;
    particles->setAutoRemoveOnFinish(autoRemove);
    particles->setPosition(centred ? centreOf(parent) : point);
    particles->setScale(scale);
    particles->setRotation(rotation);
    // The file serves as the name, so findChildByNameStartWith can find the system again. The
    // parent must not be null.
    particles->setName(file);
    parent->addChild(particles, zOrder);
    return particles;
}

void Nodes::showScene(Scene* scene, float duration)
{
    Director::getInstance().replaceScene(scene, duration);
}

void Nodes::showScene(TransitionScene* transition)
{
    // Only the incoming scene and the duration are used; the transition object itself is not run.
    if (transition)
        showScene(transition->getInScene(), transition->getDuration());
}

} // namespace vellory
