// A layer built from a scene document: it finds the document's nodes by name and plays its animations.
#pragma once

#include "engine/files/Json.h"
#include "framework/documents/JsonNodeType.h"
#include "framework/widgets/RQLayer.h"

namespace vellory {

class Label;
class ParticleSystem;
class RQActionTimeline;
class RQButton;
class RQScrollLayer;
class RQSkeletonAnimation;
class RQSprite;
class RQSpriteImageView;
class TileMap;

class RQLayerJson : public RQLayer {
public:
    /// Receives the animation that is about to start.
    using AnimationCallback = std::function<void(RQActionTimeline*)>;

    /// What `setSubNodeOnClick` does to the node's pressed look.
    enum ClickEffect { kKeepEffect = -1, kNoEffect = 0, kDefaultEffect = 1 };

    /// Reads a document of either generation. Null, with a log line, when the file is missing or not JSON.
    static RQLayerJson* create(const std::string& path);

    /// Starts from an empty layer and an empty registry.
    virtual bool initFromJson(const Json& document, const std::string& path);
    bool initFromJsonFile(const std::string& path);
    const std::string& getJsonFileName() const { return m_file; }

    // The registry lists the nodes in document order, parents first, without those of nested documents. A name stands
    // for its first entry, and a node that has been destroyed reads as null.

    Node* getSubNode(std::string_view name) const { return getSubNodeByIndex(getSubNodeIndexByKey(name)); }

    /// These give null also for a node of another class.
    RQBase* getSubBase(std::string_view name) const;
    RQSprite* getSubSprite(std::string_view name) const;
    RQSpriteImageView* getSubImageView(std::string_view name) const;
    RQLayer* getSubLayer(std::string_view name) const;
    RQButton* getSubButton(std::string_view name) const;
    Label* getSubLabel(std::string_view name) const;
    RQSkeletonAnimation* getSubSkeleton(std::string_view name) const;
    RQScrollLayer* getSubScrollLayer(std::string_view name) const;
    ParticleSystem* getSubParticle(std::string_view name) const;
    RQLayerJson* getSubLayerJson(std::string_view name) const;
    TileMap* getSubTMXTiledMap(std::string_view name) const;

    int getSubNodeCount() const { return static_cast<int>(m_registry.size()); }
    /// -1 when there is no such entry.
    int getSubNodeIndexByKey(std::string_view name) const;
    Node* getSubNodeByIndex(int index) const;
    std::optional<std::string> getSubKeyByIndex(int index) const;
    std::optional<std::string> getSubKeyByNode(const Node* node) const;

    /// These two leave the scene graph alone. Adding always makes a new entry.
    void addSubNode(std::string name, Node* node);
    void setSubNode(std::string_view name, Node* node);
    /// The node takes the old one's name, parent, z-order, tag and entry; if asked, also its place and tint.
    void replaceSubNode(std::string_view name, Node* node, bool withProperties);
    void removeSubNode(std::string_view name, bool withCleanup = true);

    /// Null, and no change, unless the name is that of a framework node.
    RQBase* setSubNodeOnClick(std::string_view name, TouchCallback onClick, int effect = kKeepEffect,
                              int touchPriority = 0, bool swallowsTouches = true);
    /// The same for a callback that needs neither the node nor the touch.
    RQBase* setSubNodeOnClick(std::string_view name, std::function<void()> onClick);

    // Animations. A play returns the animation that now runs, or null. With `stopAll`, the document's other animations
    // and every action of its animated nodes end first. A `target` is animated in place of the document's own nodes.

    virtual RQActionTimeline* playAllAnimation(bool stopAll = true, bool loop = false, Node* target = nullptr,
                                               const AnimationCallback& callback = {}) = 0;
    /// An empty name plays everything.
    virtual RQActionTimeline* playAnimation(const std::string& name, bool stopAll = true, bool loop = false,
                                            Node* target = nullptr, const AnimationCallback& callback = {}) = 0;
    /// Leaves alone the properties whose keys all lie before the named range, or all after it.
    virtual RQActionTimeline* playAnimationOnly(const std::string& name, bool stopAll = true, bool loop = false,
                                                Node* target = nullptr, const AnimationCallback& callback = {});
    /// Ignores every key outside the named range.
    virtual RQActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopAll = true, bool loop = false,
                                                      Node* target = nullptr, const AnimationCallback& callback = {});
    /// Takes the positions as offsets from where `target` stands. Here only the lack of a name plays everything.
    virtual RQActionTimeline* playAnimationRelative(Node* target, const std::optional<std::string>& name,
                                                    bool stopAll = true, bool loop = false,
                                                    const AnimationCallback& callback = {});
    virtual void stopAllAnimation() = 0;
    /// In seconds; 0 for an unknown name.
    virtual float getAnimationDuration(const std::string& name = {}) const = 0;
    /// The animation as it was read, of which every play runs a copy.
    virtual RQActionTimeline* getActionTimeline() const { return nullptr; }

    // Reading JSON; safe on any thread.

    static bool isJson1x(const Json& document);
    static std::optional<std::string> readJsonFileData(const std::string& path);
    static std::optional<Json> readJsonFromFile(const std::string& path) { return Json::read(path); }
    static void disposeJson(std::optional<Json>& document) { document.reset(); }
    static const Json& Json_getItemAt(const Json& list, std::size_t index) { return list.at(index); }
    static bool Json_getBool(const Json& object, std::string_view key, bool fallback);

protected:
    /// What some types of node need in order to exist.
    struct NodeSource {
        std::string file = {};
        std::string atlas = {};
        bool horizontal = false;
    };

    /// A node of that type before any options, cascading its tint; null when it cannot be made.
    virtual Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const NodeSource& source);
    /// A node has been read, with all that it holds.
    virtual void readJsonNodeCompleted(const std::string& name, Node* node);

    /// Whether nodes of the type are made empty before their options are read, rather than from them.
    static bool isBuiltEmpty(JsonNodeType type);
    static Node* cascadingTint(Node* node);
    static RQSkeletonAnimation* createSkeleton(const NodeSource& source);
    /// A list takes the children that it was given as its items.
    static void collectListItems(Node& node);
    /// Moves the children of a vertical list down when the first of them reaches above its top.
    static void alignListToTop(Node& list, const Node& firstChild);

private:
    struct Entry {
        std::string name;
        WeakPtr<Node> node;
    };

    bool hasEntry(int index) const { return index >= 0 && index < getSubNodeCount(); }

    std::string m_file;
    std::vector<Entry> m_registry;
};

} // namespace vellory
