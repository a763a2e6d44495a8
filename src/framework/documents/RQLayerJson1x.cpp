// Walking the document and playing its animations. The keys of each node type are in RQLayerJson1xOptions.cpp.
#include "framework/documents/RQLayerJson1x.h"

#include "engine/scene/SpriteFrameCache.h"
#include "framework/documents/JsonValues.h"

namespace vellory {
namespace {

constexpr float kDefaultUnitSeconds = 0.1f;

} // namespace

RQLayerJson1x* RQLayerJson1x::create(const std::string& path)
{
    const auto layer = makeRef<RQLayerJson1x>();
    return layer->initFromJsonFile(path) ? autorelease(layer) : nullptr;
}

// The order matters: sheets are registered before the tree, whose sprites ask for frames by name,
// and the tree is read before the animations, which look up nodes in the registry and use their
// parents' anchor points.
bool RQLayerJson1x::initFromJson(const Json& document, const std::string& path)
{
    if (!init() || !RQLayerJson::initFromJson(document, path))
        return false;

    const std::vector<SpriteSheetFiles> sheets = parseJsonSpriteSheets(document, path);
    m_usesSheets = !sheets.empty();
    for (const SpriteSheetFiles& sheet : sheets)
        SpriteFrameCache::getInstance().addSheet(sheet.plist, sheet.picture);

    // The root's options are applied to this layer instead of a new node.
    readJsonNode(document["widgetTree"], this);

    m_animations.clear();
    for (const Json& animation : document["animation"]["actionlist"])
        readJsonAnimation(animation);
    return true;
}

Node* RQLayerJson1x::createAndReadJsonNode(const Json& object)
{
    const JsonNodeType type = jsonNodeType1x(object);
    // A skipped object takes its whole subtree with it.
    if (type == JsonNodeType::Skipped)
        return nullptr;

    const std::string name = object["options"]["name"].asString();
    // Types that are not built empty start as null here and are made while their options are read.
    Node* node = readJsonNode(object, isBuiltEmpty(type) ? createJsonNodeByType(name, type, {}) : nullptr);
    if (node)
        readJsonNodeCompleted(name, node);
    return node;
}

// Options come before children because a child's place depends on its parent's anchor in points,
// and because registering the node there puts parents ahead of children. The node returned may be
// another than the one passed in.
Node* RQLayerJson1x::readJsonNode(const Json& object, Node* node)
{
    node = readJsonNodeOptions(object["options"], node);
    if (!node)
        return nullptr;

    const Node* firstChild = nullptr;
    for (const Json& childObject : object["children"]) {
        Node* child = createAndReadJsonNode(childObject);
        if (!child)
            continue;
        node->addChild(child);
        // This generation measures positions from the parent's anchor point.
        child->setPosition(child->getPosition() + node->getAnchorPointInPoints());
        if (RQBase* base = convertToRQBase(child))
            base->saveCurrentPosition();
        collectListItems(*child);
        firstChild = firstChild ? firstChild : child;
    }
    // This happens before the caller's loop passes the list to collectListItems, so the items are
    // collected at their final places.
    if (firstChild && jsonNodeType1x(object) == JsonNodeType::ListView)
        alignListToTop(*node, *firstChild);
    return node;
}

void RQLayerJson1x::readJsonAnimation(const Json& object)
{
    const Json& items = object["actionnodelist"];
    // An animation needs a name to be played by and at least one item.
    if (!object["name"].isString() || items.size() == 0)
        return;

    RQJsonAnimation animation(object["loop"].asBool(), object["unittime"].asFloat(kDefaultUnitSeconds));
    // Items that name no registered node are passed over; the animation is still stored, with what
    // is left.
    for (const Json& item : items)
        if (Node* node = item["name"].isString() ? getSubNode(item["name"].asString()) : nullptr)
            animation.readJsonNodeAnimation(item, *node);
    // Of two animations with the same name the later one stays.
    m_animations.insert_or_assign(object["name"].asString(), std::move(animation));
}

// The pointer leads into the map and holds until that entry is replaced or the map is cleared.
const RQJsonAnimation* RQLayerJson1x::findAnimation(const std::string& name) const
{
    const auto found = m_animations.find(name);
    return found == m_animations.end() ? nullptr : &found->second;
}

RQActionTimeline* RQLayerJson1x::playAllAnimation(bool stopAll, bool, Node*, const AnimationCallback&)
{
    // The target, the loop flag and the callback are not used; null tells the caller that there is
    // no timeline to follow.
    for (const auto& [name, animation] : m_animations)
        animation.playAnimation(stopAll);
    return nullptr;
}

RQActionTimeline* RQLayerJson1x::playAnimation(const std::string& name, bool stopAll, bool, Node*,
                                               const AnimationCallback&)
{
    if (const RQJsonAnimation* animation = findAnimation(name))
        animation->playAnimation(stopAll);
    return nullptr;
}

void RQLayerJson1x::stopAllAnimation()
{
    for (const auto& [name, animation] : m_animations)
        animation.stopAnimation();
}

void RQLayerJson1x::stopAnimation(const std::string& name)
{
    if (const RQJsonAnimation* animation = findAnimation(name))
        animation->stopAnimation();
}

float RQLayerJson1x::getAnimationDuration(const std::string& name) const
{
    const RQJsonAnimation* animation = findAnimation(name);
    return animation ? animation->getDuration() : 0;
}

bool RQLayerJson1x::isAnimationLoop(const std::string& name) const
{
    const RQJsonAnimation* animation = findAnimation(name);
    return animation && animation->isLoop();
}

bool RQLayerJson1x::isAnimationPlaying(const std::string& name) const
{
    const RQJsonAnimation* animation = findAnimation(name);
    return animation && animation->isAnimationPlaying();
}

} // namespace vellory
