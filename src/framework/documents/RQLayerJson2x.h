// Reads a second-generation scene document, the kind that all the game's screens are, and plays its timeline.
#pragma once

#include "framework/documents/RQActionTimeline.h"
#include "framework/documents/RQLayerJson.h"

namespace vellory {

class RQLayerJson2x : public RQLayerJson {
public:
    static RQLayerJson2x* create(const std::string& path);

    /// Leaves every node as the animation's first frame has it.
    bool initFromJson(const Json& document, const std::string& path) override;

    RQActionTimeline* playAllAnimation(bool stopAll = true, bool loop = false, Node* target = nullptr,
                                       const AnimationCallback& callback = {}) override;
    RQActionTimeline* playAnimation(const std::string& name, bool stopAll = true, bool loop = false,
                                    Node* target = nullptr, const AnimationCallback& callback = {}) override;
    RQActionTimeline* playAnimationOnly(const std::string& name, bool stopAll = true, bool loop = false,
                                        Node* target = nullptr, const AnimationCallback& callback = {}) override;
    RQActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopAll = true, bool loop = false,
                                              Node* target = nullptr, const AnimationCallback& callback = {}) override;
    /// Without `framesOnly` this is `playAnimationOnly`.
    virtual RQActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopAll, bool loop, Node* target,
                                                      const AnimationCallback& callback, bool framesOnly);
    RQActionTimeline* playAnimationRelative(Node* target, const std::optional<std::string>& name, bool stopAll = true,
                                            bool loop = false, const AnimationCallback& callback = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name = {}) const override;
    RQActionTimeline* getActionTimeline() const override { return m_timeline; }

    /// For the document that this one is nested in: runs an untagged copy of the timeline, not yet playing, in place of
    /// the last such copy. Null without a timeline.
    RQActionTimeline* runInnerTimeline();

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const NodeSource& source) override;

    /// The keys that every type has; they are applied after the type's own.
    virtual void readJsonNodeOptionsGeneral(const Json& object, Node& node, JsonNodeType type);

    // These configure a node and return it, or another in its place, or null to leave it out with all that it holds.
    virtual Node* readJsonNodeOptionsLayer(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsLabel(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsBMFont(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& object, Node* node);

    // These build the node themselves.
    virtual Node* readJsonNodeOptionsParticle(const Json& object, const std::string& name);
    virtual Node* readJsonNodeOptionsSpine(const Json& object, const std::string& name);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& object, const std::string& name, JsonNodeType type);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& name);

private:
    Node* createAndReadJsonNode(const Json& object);
    Node* readJsonNode(const Json& object, Node* node);
    Node* readJsonNodeOptions(const Json& object, Node* node);
    Node* readOptionsOfType(const Json& object, JsonNodeType type, const std::string& name, Node* node);
    bool isReading(const std::string& path) const;

    RQActionTimeline* copyForPlay(bool stopAll);
    RQActionTimeline* start(RQActionTimeline* copy, const std::optional<std::string>& name, bool loop, Node* target,
                            const AnimationCallback& callback);

    RefPtr<RQActionTimeline> m_timeline;
    WeakPtr<RQActionTimeline> m_innerTimeline;
    WeakPtr<RQLayerJson2x> m_enclosing;
};

} // namespace vellory
