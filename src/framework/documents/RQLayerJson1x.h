// Reads a first-generation scene document, whose animations are plain actions on its nodes.
#pragma once

#include "framework/documents/RQJsonAnimation.h"
#include "framework/documents/RQLayerJson.h"

#include <map>

namespace vellory {

// Reading a document builds the node tree below this layer, registers the nodes by name, and then
// ties the animations to them. Loading again replaces both, so animation names and nodes from
// before no longer apply.
class RQLayerJson1x : public RQLayerJson {
public:
    static RQLayerJson1x* create(const std::string& path);

    bool initFromJson(const Json& document, const std::string& path) override;

    /// Both return null and heed only `stopAll`: the document says what loops.
    RQActionTimeline* playAllAnimation(bool stopAll = true, bool loop = false, Node* target = nullptr,
                                       const AnimationCallback& callback = {}) override;
    RQActionTimeline* playAnimation(const std::string& name, bool stopAll = true, bool loop = false,
                                    Node* target = nullptr, const AnimationCallback& callback = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name = {}) const override;

    // An unknown name is ignored when stopping and counts as neither looping nor playing.
    virtual void stopAnimation(const std::string& name);
    virtual bool isAnimationLoop(const std::string& name) const;
    virtual bool isAnimationPlaying(const std::string& name) const;

private:
    // Makes a child node with its subtree, then reports it through readJsonNodeCompleted; null
    // means that the child is left out.
    Node* createAndReadJsonNode(const Json& object);
    // The node is null for types that can be made only from their options.
    Node* readJsonNode(const Json& object, Node* node);
    Node* readJsonNodeOptions(const Json& options, Node* node);
    // Returns the node to go on with: the one given, a new one for skeletons and lists, or null.
    Node* readOptionsOfType(const Json& options, JsonNodeType type, Node* node);
    void readSprite(const Json& options, std::string_view pictureKey, RQSprite& sprite) const;
    void readButton(const Json& options, RQButton& button) const;
    Node* readSkeleton(const Json& options);
    Node* readScrollLayer(const Json& options, JsonNodeType type);

    // Needs the registry filled, since items refer to nodes by name.
    void readJsonAnimation(const Json& object);
    const RQJsonAnimation* findAnimation(const std::string& name) const;

    bool m_usesSheets = false; // then pictures are named by their sprite frames
    // By animation name.
    std::map<std::string, RQJsonAnimation> m_animations;
};

} // namespace vellory
