/*
 * Chooses a reader by the document's generation and keeps the registry through which the nodes it
 * read are found by name. The readers derived from it first call initFromJson here to empty the
 * layer, then fill the registry as they walk the document. Lookups by name go through the index of
 * the first matching entry, and the typed getters add a cast. The registry holds nodes weakly; the
 * scene graph keeps them alive. The helpers for making nodes and finishing lists serve the
 * readers.
 */
#include "framework/documents/RQLayerJson.h"

#include "engine/files/FileUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"
#include "framework/documents/JsonValues.h"
#include "framework/documents/RQLayerJson1x.h"
#include "framework/documents/RQLayerJson2x.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/skeleton/RQSkeletonDataCache.h"
#include "framework/widgets/RQButton.h"
#include "framework/widgets/RQHScrollLayer.h"
#include "framework/widgets/RQVScrollLayer.h"

#include <algorithm>

namespace vellory {

// The presence of "widgetTree" alone picks the first generation; other JSON goes to the second.
// The RefPtr owns the layer while it reads, so a failed reading releases it and returns null.
RQLayerJson* RQLayerJson::create(const std::string& path)
{
    const std::optional<Json> document = readJsonFromFile(path);
    if (!document)
        return nullptr;

    RefPtr<RQLayerJson> layer;
    if (isJson1x(*document))
        layer = makeRef<RQLayerJson1x>();
    else
        layer = makeRef<RQLayerJson2x>();
    return layer->initFromJson(*document, path) ? autorelease(layer) : nullptr;
}

// Derived readers call this before they read, so that a layer can be loaded again without keeping
// children or names of the earlier document.
bool RQLayerJson::initFromJson(const Json&, const std::string& path)
{
    removeAllChildren();
    if (hasProtectedNode())
        getProtectedNode()->removeAllChildren();
    m_file = path;
    // Removing the children does not remove their entries, which would otherwise still take up
    // names and indexes.
    m_registry.clear();
    return true;
}

bool RQLayerJson::initFromJsonFile(const std::string& path)
{
    const std::optional<Json> document = readJsonFromFile(path);
    return document && initFromJson(*document, path);
}

// The registry

RQBase* RQLayerJson::getSubBase(std::string_view name) const
{
    return convertToRQBase(getSubNode(name));
}

RQSprite* RQLayerJson::getSubSprite(std::string_view name) const
{
    // An unknown name gives a null node, which the cast passes on as null; the typed getters below
    // rely on this too.
    return dynamic_cast<RQSprite*>(getSubNode(name));
}

RQSpriteImageView* RQLayerJson::getSubImageView(std::string_view name) const
{
    return dynamic_cast<RQSpriteImageView*>(getSubNode(name));
}

RQLayer* RQLayerJson::getSubLayer(std::string_view name) const
{
    return dynamic_cast<RQLayer*>(getSubNode(name));
}

RQButton* RQLayerJson::getSubButton(std::string_view name) const
{
    return dynamic_cast<RQButton*>(getSubNode(name));
}

Label* RQLayerJson::getSubLabel(std::string_view name) const
{
    return dynamic_cast<Label*>(getSubNode(name));
}

RQSkeletonAnimation* RQLayerJson::getSubSkeleton(std::string_view name) const
{
    return dynamic_cast<RQSkeletonAnimation*>(getSubNode(name));
}

RQScrollLayer* RQLayerJson::getSubScrollLayer(std::string_view name) const
{
    return dynamic_cast<RQScrollLayer*>(getSubNode(name));
}

ParticleSystem* RQLayerJson::getSubParticle(std::string_view name) const
{
    return dynamic_cast<ParticleSystem*>(getSubNode(name));
}

RQLayerJson* RQLayerJson::getSubLayerJson(std::string_view name) const
{
    return dynamic_cast<RQLayerJson*>(getSubNode(name));
}

TileMap* RQLayerJson::getSubTMXTiledMap(std::string_view name) const
{
    return dynamic_cast<TileMap*>(getSubNode(name));
}

int RQLayerJson::getSubNodeIndexByKey(std::string_view name) const
{
    // The search runs from the front: with entries a, b, a the name a gives 0, and the last one
    // can be reached by index 2 but not by name.
    const auto found = std::ranges::find(m_registry, name, &Entry::name);
    return found == m_registry.end() ? -1 : static_cast<int>(found - m_registry.begin());
}

Node* RQLayerJson::getSubNodeByIndex(int index) const
{
    // The range check also takes the -1 of a failed search, which lets getSubNode chain the two
    // calls.
    return hasEntry(index) ? m_registry[index].node.get() : nullptr;
}

std::optional<std::string> RQLayerJson::getSubKeyByIndex(int index) const
{
    return hasEntry(index) ? std::optional(m_registry[index].name) : std::nullopt;
}

std::optional<std::string> RQLayerJson::getSubKeyByNode(const Node* node) const
{
    for (const Entry& entry : m_registry)
        if (node && entry.node.get() == node)
            return entry.name;
    return std::nullopt;
}

void RQLayerJson::addSubNode(std::string name, Node* node)
{
    m_registry.push_back({std::move(name), node});
}

void RQLayerJson::setSubNode(std::string_view name, Node* node)
{
    // With duplicate names the first entry is changed, the same one that a lookup finds.
    if (const int index = getSubNodeIndexByKey(name); hasEntry(index))
        m_registry[index].node = node;
    else
        addSubNode(std::string(name), node);
}

void RQLayerJson::replaceSubNode(std::string_view name, Node* node, bool withProperties)
{
    Node* old = getSubNode(name);
    // Replacing a node by itself must stop here, because the removal below would take it out of
    // the scene.
    if (!old || !node || old == node)
        return;

    node->setName(old->getName());
    if (withProperties) {
        node->setPosition(old->getPosition());
        node->setScale(old->getScale());
        node->setRotation(old->getRotation());
        node->setOpacity(old->getOpacity());
        node->setColor(old->getColor());
    }
    // Z-order and tag are read while the old node is still in place. It may be destroyed once it
    // leaves its parent, so it is not touched after that. An old node without a parent hands over
    // its entry but adds nothing to the scene.
    if (Node* parent = old->getParent())
        parent->addChild(node, old->getLocalZOrder(), old->getTag());
    old->removeFromParent();
    setSubNode(name, node);
}

void RQLayerJson::removeSubNode(std::string_view name, bool withCleanup)
{
    const int index = getSubNodeIndexByKey(name);
    if (Node* node = getSubNodeByIndex(index)) {
        // Later entries move down by one, so indexes kept by a caller go stale: after removing
        // index 1, the former index 2 is 1. An entry whose node is already destroyed is left in
        // place.
        m_registry.erase(m_registry.begin() + index);
        node->removeFromParent(withCleanup);
    }
}

RQBase* RQLayerJson::setSubNodeOnClick(std::string_view name, TouchCallback onClick, int effect, int touchPriority,
                                       bool swallowsTouches)
{
    RQBase* base = getSubBase(name);
    if (!base)
        return nullptr;

    base->setOnClick(std::move(onClick));
    // Values other than these two, kKeepEffect among them, leave the pressed look as it is.
    if (effect == kNoEffect)
        base->noClickMoveEffect();
    else if (effect == kDefaultEffect)
        base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallowsTouches);
    base->setTouchPriority(touchPriority);
    return base;
}

RQBase* RQLayerJson::setSubNodeOnClick(std::string_view name, std::function<void()> onClick)
{
    // The lambda takes two arguments and so matches the other overload, whose defaults for effect,
    // priority and swallowing apply.
    return setSubNodeOnClick(name, [onClick = std::move(onClick)](Node*, RQTouchEvent*) { onClick(); });
}

// The plays that only the second generation has

RQActionTimeline* RQLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const AnimationCallback&)
{
    return nullptr;
}

RQActionTimeline* RQLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*, const AnimationCallback&)
{
    return nullptr;
}

RQActionTimeline* RQLayerJson::playAnimationRelative(Node*, const std::optional<std::string>&, bool, bool,
                                                     const AnimationCallback&)
{
    return nullptr;
}

// Reading

bool RQLayerJson::isJson1x(const Json& document)
{
    return hasMember(document, "widgetTree");
}

std::optional<std::string> RQLayerJson::readJsonFileData(const std::string& path)
{
    return FileUtils::read(path);
}

bool RQLayerJson::Json_getBool(const Json& object, std::string_view key, bool fallback)
{
    return object[key].asBool(fallback);
}

// The source matters to skeletons, by its files, and to the list types, by its direction. Types
// without a case, such as ImageView and NestedDocument, give null here and exist only where an
// override makes them.
Node* RQLayerJson::createJsonNodeByType(const std::string&, JsonNodeType type, const NodeSource& source)
{
    switch (type) {
    case JsonNodeType::Layer: return cascadingTint(RQLayer::create());
    case JsonNodeType::Sprite: return cascadingTint(RQSprite::create());
    case JsonNodeType::Button: return cascadingTint(RQButton::create());
    case JsonNodeType::Text:
    case JsonNodeType::BitmapLabel: return cascadingTint(Label::create());
    case JsonNodeType::Skeleton: return cascadingTint(createSkeleton(source));
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView:
        return source.horizontal ? cascadingTint(RQHScrollLayer::create()) : cascadingTint(RQVScrollLayer::create());
    default: return nullptr;
    }
}

// Data that is stored already is shared, and the node remembers where it came from.
RQSkeletonAnimation* RQLayerJson::createSkeleton(const NodeSource& source)
{
    // The skeleton's file name alone is the key; the atlas name plays no part in the lookup.
    RQSkeletonData* stored = RQSkeletonDataCache::getInstance().getSkeletonData(source.file);
    if (!stored)
        return RQSkeletonAnimation::createWithFile(source.file, source.atlas);
    RQSkeletonAnimation* skeleton = RQSkeletonAnimation::createWithData(stored);
    skeleton->setSkeletonDataFile(source.file);
    skeleton->setAtlasFile(source.atlas);
    return skeleton;
}

void RQLayerJson::readJsonNodeCompleted(const std::string&, Node*) {}

// Skeletons and lists are absent because their files or direction must be known before they can be
// made.
bool RQLayerJson::isBuiltEmpty(JsonNodeType type)
{
    using enum JsonNodeType;
    return type == Layer || type == Sprite || type == Button || type == Text || type == BitmapLabel ||
           type == ImageView || type == NestedDocument;
}

// Makes the node's colour and opacity carry over to its children. Null passes through, so a failed
// creation can be wrapped without a check.
Node* RQLayerJson::cascadingTint(Node* node)
{
    if (node) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
    return node;
}

void RQLayerJson::collectListItems(Node& node)
{
    // Call it once the list has its children. The current clip setting is handed back in, so that
    // collecting the items does not change it; other nodes are left alone.
    if (auto* list = dynamic_cast<RQScrollLayer*>(&node))
        list->initWithSubNodes(list->isClipAreaEnabled());
}

void RQLayerJson::alignListToTop(Node& list, const Node& firstChild)
{
    // The upper edge follows from the anchor: a child at y 380, 100 high and anchored at 0.5, ends
    // at 430. In a list 400 high that is 30 too far, so the children all move down by 30. A first
    // child below the top is not pulled up.
    const float top =
        firstChild.getPosition().y + firstChild.getContentSize().height * (1 - firstChild.getAnchorPoint().y);
    const float overflow = top - list.getContentSize().height;
    if (overflow <= 0 || !dynamic_cast<RQVScrollLayer*>(&list))
        return;

    for (Node* child : list.getChildren()) {
        child->setPositionY(child->getPosition().y - overflow);
        // The position saved while reading is from before the shift and has to be renewed.
        if (RQBase* base = convertToRQBase(child))
            base->saveCurrentPosition();
    }
}

} // namespace vellory
