/*
 * Flattens the running scene's tree into one list, and reads a node's class name, world box and
 * picture from the node itself by run-time type. The listed pointers own nothing, so a list serves
 * only until the scene next changes.
 */
#include "drive/Inspection.h"

#include "engine/app/Director.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQSprite.h"

#include <cxxabi.h>

namespace vellory {

namespace {
void collect(Node* node, std::vector<Node*>& nodes)
{
    if (!node)
        return;
    nodes.push_back(node);
    // The inner node comes right after its owner and before the children. Without this call it
    // would be missing, as only getChildren is walked below.
    collect(node->getInnerNode(), nodes);
    for (Node* child : node->getChildren())
        collect(child, nodes);
}
} // namespace

std::vector<Node*> listNodes()
{
    std::vector<Node*> nodes;
    collect(Director::getInstance().getRunningScene(), nodes);
    return nodes;
}

std::string classNameOf(const Node& node)
{
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled.get();
    // "vellory::Label" gives "Label". With no colon, rfind returns npos, and npos + 1 wraps to 0,
    // which keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

Rect worldBoxOf(const Node& node)
{
    if (const auto* skeleton = dynamic_cast<const RQSkeletonAnimation*>(&node))
        return skeleton->getContentRectInWorld();
    return transformRect(node.getNodeToWorldTransform(), {{0, 0}, node.getContentSize()});
}

std::string pictureOf(const Node& node)
{
    if (const auto* named = dynamic_cast<const RQSprite*>(&node); named && !named->getSpriteFileName().empty())
        return named->getSpriteFileName();
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
}

} // namespace vellory
