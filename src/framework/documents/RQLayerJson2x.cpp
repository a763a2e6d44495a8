// Walking the document and playing its timeline. The keys of each node type are in RQLayerJson2xOptions.cpp.
#include "framework/documents/RQLayerJson2x.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "framework/documents/JsonValues.h"
#include "framework/widgets/RQSpriteImageView.h"

namespace vellory {
namespace {

// Leaves room for the game to put its own nodes between the document's.
constexpr int kZOrderStep = 10;

} // namespace

// Null is returned when the file can't be read into the layer; the local reference then drops the
// half-built layer.
RQLayerJson2x* RQLayerJson2x::create(const std::string& path)
{
    const auto layer = makeRef<RQLayerJson2x>();
    return layer->initFromJsonFile(path) ? autorelease(layer) : nullptr;
}

bool RQLayerJson2x::initFromJson(const Json& document, const std::string& path)
{
    if (!init() || !RQLayerJson::initFromJson(document, path))
        return false;

    const Json& content = contentOf(document);
    // The document's root object is applied to this layer itself, not to a new child. The tree is
    // read before gotoFrame, so that the first frame finds its nodes in place.
    readJsonNode(content["ObjectData"], this);
    // The timeline kept here is a master. It is put on a frame, but the play methods and
    // runInnerTimeline run clones of it, so trimming or retargeting one playback leaves the next
    // one whole.
    m_timeline = RQActionTimeline::createActionTimeline(content);
    if (m_timeline) {
        m_timeline->setTag(RQActionTimeline::kActionTag);
        m_timeline->gotoFrame(this);
    }
    return true;
}

Node* RQLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType type, const NodeSource& source)
{
    switch (type) {
    case JsonNodeType::ImageView: return cascadingTint(RQSpriteImageView::create());
    case JsonNodeType::Particle: return cascadingTint(ParticleSystem::create(source.file));
    // The nested layer is still empty here. readJsonNodeOptionsLayerJson loads its file later,
    // when it can first check that the file isn't one of those being read.
    case JsonNodeType::NestedDocument: return cascadingTint(makeInitialised<RQLayerJson2x>());
    case JsonNodeType::TileMap: return cascadingTint(TileMap::create(source.file));
    default: return RQLayerJson::createJsonNodeByType(name, type, source);
    }
}

Node* RQLayerJson2x::createAndReadJsonNode(const Json& object)
{
    const JsonNodeType type = jsonNodeType2x(object);
    const std::string name = object["Name"].asString();
    // Types that are built empty get their node now and are configured afterwards. The others go
    // in as null, because their reader needs keys such as the file or the scroll direction to
    // build the node.
    Node* node = readJsonNode(object, isBuiltEmpty(type) ? createJsonNodeByType(name, type, {}) : nullptr);
    if (node)
        readJsonNodeCompleted(name, node);
    return node;
}

// Works depth first: the node's own keys, then each child with its whole subtree. Null means that
// the node is left out, and its children are then not read at all.
Node* RQLayerJson2x::readJsonNode(const Json& object, Node* node)
{
    // The result has to replace the argument, since a reader may hand back another node than the
    // one it was given.
    node = readJsonNodeOptions(object, node);
    if (!node)
        return nullptr;

    const Node* firstChild = nullptr;
    int zOrder = 0;
    for (const Json& childObject : object["Children"]) {
        Node* child = createAndReadJsonNode(childObject);
        if (!child)
            continue;
        // The step is added before use, so the children get 10, 20, 30 and so on. A child that was
        // left out takes no step: if the second of three is missing, the others get 10 and 20.
        node->addChild(child, zOrder += kZOrderStep);
        // This comes when the child has its keys, its own children and its parent, so the saved
        // state is the finished one.
        if (RQBase* base = convertToRQBase(child))
            base->saveCurrentProperties();
        collectListItems(*child);
        // Remembers the first child that was really built, which need not be the first one in the
        // document.
        firstChild = firstChild ? firstChild : child;
    }
    if (firstChild && jsonNodeType2x(object) == JsonNodeType::ListView)
        alignListToTop(*node, *firstChild);
    return node;
}

Node* RQLayerJson2x::readJsonNodeOptions(const Json& object, Node* node)
{
    const JsonNodeType type = jsonNodeType2x(object);
    // A skipped object leaves its node unnamed and untouched. Where there was no node the result
    // stays null, and the parent passes over it.
    if (type == JsonNodeType::Skipped)
        return node;

    const std::string name = object["Name"].asString();
    node = readOptionsOfType(object, type, name, node);
    if (!node)
        return nullptr;

    node->setName(name);
    readJsonNodeOptionsGeneral(object, *node, type);
    // The root object is read into this layer, which must not be registered as a sub-node of
    // itself.
    if (node != this)
        addSubNode(name, node);
    return node;
}

// The readers that take a name build their own node and don't use the one passed in; the rest
// configure that node or replace it.
Node* RQLayerJson2x::readOptionsOfType(const Json& object, JsonNodeType type, const std::string& name, Node* node)
{
    switch (type) {
    case JsonNodeType::Layer: return readJsonNodeOptionsLayer(object, node);
    case JsonNodeType::Sprite: return readJsonNodeOptionsSprite(object, node);
    case JsonNodeType::Button: return readJsonNodeOptionsButton(object, node);
    case JsonNodeType::Text: return readJsonNodeOptionsLabel(object, node);
    case JsonNodeType::Skeleton: return readJsonNodeOptionsSpine(object, name);
    case JsonNodeType::BitmapLabel: return readJsonNodeOptionsBMFont(object, node);
    case JsonNodeType::ScrollView:
    case JsonNodeType::ListView:
    case JsonNodeType::PageView: return readJsonNodeOptionsScrollLayer(object, name, type);
    case JsonNodeType::ImageView: return readJsonNodeOptionsImageView(object, node);
    case JsonNodeType::Particle: return readJsonNodeOptionsParticle(object, name);
    case JsonNodeType::NestedDocument: return readJsonNodeOptionsLayerJson(object, node);
    case JsonNodeType::TileMap: return readJsonNodeOptionsTMXTiledMap(object, name);
    case JsonNodeType::Skipped: break;
    }
    return node;
}

// Playing

RQActionTimeline* RQLayerJson2x::playAllAnimation(bool stopAll, bool loop, Node* target,
                                                  const AnimationCallback& callback)
{
    // No name is passed, which makes start play the whole range.
    return start(copyForPlay(stopAll), std::nullopt, loop, target, callback);
}

RQActionTimeline* RQLayerJson2x::playAnimation(const std::string& name, bool stopAll, bool loop, Node* target,
                                               const AnimationCallback& callback)
{
    return name.empty() ? playAllAnimation(stopAll, loop, target)
                        : start(copyForPlay(stopAll), name, loop, target, callback);
}

RQActionTimeline* RQLayerJson2x::playAnimationOnly(const std::string& name, bool stopAll, bool loop, Node* target,
                                                   const AnimationCallback& callback)
{
    return playAnimationFramesOnly(name, stopAll, loop, target, callback, false);
}

RQActionTimeline* RQLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopAll, bool loop, Node* target,
                                                         const AnimationCallback& callback)
{
    return playAnimationFramesOnly(name, stopAll, loop, target, callback, true);
}

RQActionTimeline* RQLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopAll, bool loop, Node* target,
                                                         const AnimationCallback& callback, bool framesOnly)
{
    if (name.empty())
        return playAllAnimation(stopAll, loop, target);

    RQActionTimeline* copy = copyForPlay(stopAll);
    // Only the clone is trimmed, and before it starts. The master keeps the other animations for
    // later calls.
    if (copy)
        copy->removeOtherAnimationTimeline(name, framesOnly);
    return start(copy, name, loop, target, callback);
}

RQActionTimeline* RQLayerJson2x::playAnimationRelative(Node* target, const std::optional<std::string>& name,
                                                       bool stopAll, bool loop, const AnimationCallback& callback)
{
    // The clone is made without stopping anything on this layer, because stopAll here concerns the
    // target alone.
    RQActionTimeline* copy = target ? copyForPlay(false) : nullptr;
    if (!copy)
        return nullptr;

    // This ends every action on the target, not just timelines, so that none of them moves it
    // while the relative positions are being set up.
    if (stopAll)
        target->stopAllActions();
    if (name)
        copy->removeOtherAnimationTimeline(*name, true);
    copy->setPositionFrameRelative(target);
    return start(copy, name, loop, target, callback);
}

void RQLayerJson2x::stopAllAnimation()
{
    // Reaches the copies that run on this layer under the tag. A copy that was started with a
    // target runs on that node instead, and the copy from runInnerTimeline has no tag, so neither
    // is stopped here.
    stopAllActionsByTag(RQActionTimeline::kActionTag);
}

float RQLayerJson2x::getAnimationDuration(const std::string& name) const
{
    return m_timeline ? m_timeline->getAnimationDuration(name) : 0;
}

RQActionTimeline* RQLayerJson2x::runInnerTimeline()
{
    // A looping outer animation would otherwise pile up copies that fight over the same nodes.
    stopAction(m_innerTimeline);
    m_innerTimeline = m_timeline ? m_timeline->clone() : nullptr;
    runAction(m_innerTimeline);
    return m_innerTimeline;
}

// Gives null when the document has no timeline. start accepts that null and returns it, so a play
// method then does nothing and gives its caller null.
RQActionTimeline* RQLayerJson2x::copyForPlay(bool stopAll)
{
    if (!m_timeline)
        return nullptr;
    if (stopAll) {
        stopAllAnimation();
        m_timeline->stopAllNodeAction(this);
    }
    return m_timeline->clone();
}

RQActionTimeline* RQLayerJson2x::start(RQActionTimeline* copy, const std::optional<std::string>& name, bool loop,
                                       Node* target, const AnimationCallback& callback)
{
    if (!copy)
        return nullptr;

    // The order matters: the copy gets its target, is run, goes to the callback and only then
    // plays. Whatever the callback sets on the copy is therefore in place before the animation
    // begins.
    copy->setAnimationTarget(target);
    (target ? target : this)->runAction(copy, RQActionTimeline::kActionTag);
    if (callback)
        callback(copy);
    if (name)
        copy->play(*name, loop);
    else
        copy->play(copy->getWholeRange(), loop);
    return copy;
}

} // namespace vellory
