// The framework's skeleton node: it can be touched, shares its data through the cache, takes pictures of the game's
// choosing on its slots, and carries other nodes on its bones.
#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "framework/skeleton/RQSkeletonData.h"
#include "framework/touch/RQNode.h"

namespace vellory {

/// An unknown animation, slot, bone or attachment gives null, false, "" or (0, 0), or does nothing.
class RQSkeletonAnimation : public RQNode<SkeletonNode> {
public:
    static constexpr const char* kFullColorFormat = "RGBA8888";
    static constexpr int kAnyTimeline = -1;

    /// From `baseName` + ".json" and ".atlas", through the cache, which loads everything at scale 1.
    static RQSkeletonAnimation* createWithFile(const std::string& baseName, float scale = 1);
    static RQSkeletonAnimation* createWithFile(const std::string& jsonPath, const std::string& atlasPath,
                                               float scale = 1);
    static RQSkeletonAnimation* createWithData(RQSkeletonData* shared);
    static RQSkeletonAnimation* createWithData(const SkeletonData* data);
    /// These two load data for the node alone, at that scale.
    static RQSkeletonAnimation* createWithFile(const std::string& jsonPath, const Atlas* atlas, float scale = 1);
    static RQSkeletonAnimation* createUnshared(const std::string& jsonPath, const std::string& atlasPath,
                                               float scale = 1);
    explicit RQSkeletonAnimation(const SkeletonData& data);

    const std::string& getSkeletonDataFile() const { return m_skeletonDataFile; }
    void setSkeletonDataFile(std::string path) { m_skeletonDataFile = std::move(path); }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    void setAtlasFile(std::string path) { m_atlasFile = std::move(path); }
    bool isOwnsSkeletonData() const { return m_ownsData; }

    // Animation

    ClipRun* playAnimation(std::string_view name, bool loop = false, int track = 0);
    /// Follows what plays and waits on the track, `delay` seconds from now; with no delay, when that ends a lap.
    ClipRun* addAnimation(std::string_view name, bool loop = false, int track = 0, float delay = 0);
    /// Runs backwards from its end on track 0, until the next `playAnimation`.
    ClipRun* playAnimationReverse(std::string_view name, bool loop = false);
    void stopAnimation(int track = 0) { getPlayer().stop(track); }
    void stopAllAnimation() { getPlayer().stopAll(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float scale = 1) { setTimeScale(scale); }
    void pauseAnimation(ClipRun* run) { resumeAnimation(run, 0); }
    void resumeAnimation(ClipRun* run, float scale = 1);
    void seekAnimation(ClipRun* run, float time);
    void setAnimationMix(std::string_view from, std::string_view to, float duration);
    /// Between every two of the names, in both directions.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    const SkeletonClip* getAnimation(std::string_view name) const { return getSkeletonData().findAnimation(name); }
    /// 0 for an unknown animation.
    float getAnimationDuration(std::string_view name) const;
    const SkeletonEvent* getEvent(std::string_view name) const { return getSkeletonData().findEvent(name); }
    /// When the animation first sends that event (with that text, if one is given), or -1.
    float getAnimationEventTime(std::string_view animation, std::string_view event, const char* text = nullptr,
                                int timelineIndex = kAnyTimeline) const;
    std::string getPlayingAnimationName(int track = 0) const;
    /// The animation last started on the track, also after its end.
    std::string getAnimationName(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    bool isSkeletonAniCompleted(int track = 0) const;

    // Slot pictures. They belong to this node, and never show on another that shares its data.

    /// Stretches a picture over the slot's setup attachment, until a new skin or the setup pose takes it off.
    void setSlotTexture(std::string_view slotName, const std::string& file,
                        const std::string& format = kFullColorFormat, bool flip = false);
    void setSlotTexture(std::string_view slotName, Texture* texture, bool flip = false);
    void clearSlotTexture(std::string_view slotName);

    /// Writes a picture of exactly the same size, or transparency for null, into an attachment's atlas region.
    /// Without a name, or with an unknown one, that is the slot's current attachment, else its setup attachment.
    bool setSlotAttachmentTexture(std::string_view slotName, const char* attachmentName, const Image* image);
    bool setSlotAttachmentTexture(std::string_view slotName, const std::string& attachmentName,
                                  const std::string& imageFile);

    // Slot opacity

    void setSlotOpacity(std::string_view slotName, std::uint8_t opacity);
    std::uint8_t getSlotOpacity(std::string_view slotName) const;
    void slotFadeTo(std::string_view slotName, float duration, std::uint8_t opacity);
    void slotFadeIn(std::string_view slotName, float duration) { slotFadeTo(slotName, duration, kOpaque); }
    void slotFadeOut(std::string_view slotName, float duration) { slotFadeTo(slotName, duration, 0); }
    void stopSlotFadeTo(std::string_view slotName);
    void clearSlotFadeTo() { m_fades.clear(); }

    // Bones and slots, in the node's own space unless said otherwise

    Vec2 getBonePosition(std::string_view boneName) const;
    Vec2 getBoneWorldPosition(std::string_view boneName) const;
    Vec2 getSlotPosition(std::string_view slotName) const;
    Vec2 getSlotWorldPosition(std::string_view slotName) const;
    /// The point of the slot's flat picture that lies on its bone.
    Vec2 getSlotAnchorPoint(std::string_view slotName) const;
    /// `position` is in the parent's space, leaving out this node's scale and rotation.
    void getSlotInfo(std::string_view slotName, Vec2& anchor, Vec2& position, Size& size, float& rotation) const;

    /// Keeps a node, wherever it is in the scene, on a bone from frame to frame. The node is not held.
    bool bindNodeToBone(Node* node, std::string_view boneName, Vec2 offset = {0, 0}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    /// The same on the centre of a region attachment, which is chosen as for `setSlotAttachmentTexture`.
    bool bindNodeToSlotAttachment(Node* node, std::string_view slotName, const char* attachmentName = nullptr,
                                  bool followRotation = false, bool followScale = false, Vec2 offset = {0, 0},
                                  float rotationOffset = 0, float scaleFactor = 1);
    bool bindNodeToSlotAttachment(Node* node, std::string_view slotName, bool followRotation, bool followScale = false,
                                  Vec2 offset = {0, 0}, float rotationOffset = 0, float scaleFactor = 1)
    {
        return bindNodeToSlotAttachment(node, slotName, nullptr, followRotation, followScale, offset, rotationOffset,
                                        scaleFactor);
    }
    void removeBindNode(const Node* node);

    // The framework node

    /// Makes the hit area a rectangle of that size about the anchor, instead of what the skeleton shows.
    void setTouchAbleSize(Size size);
    Size getContentScaleSize() const override { return getBoundingBox().size; }
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override { return getPosedBounds(); }

    RQBase* clone(bool withCallbacks = false, bool withChildren = true) override;
    /// A node on the same data, without children.
    virtual RQSkeletonAnimation* cloneWithSkeletonData(bool withProperties, bool withCallbacks);

    RQInstanceType getRQInstanceType() const override { return RQInstanceType::SkeletonAnimation; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool) override {}

    void update(float dt) override;

protected:
    void onTrackNotice(const ClipNotice& notice) override;

private:
    struct SlotFade {
        float speed = 0; // of the alpha, a second
        float target = 0;
    };
    struct BoundNode {
        WeakPtr<Node> node;
        std::size_t bone = 0;
        Vec2 offset;
        bool followRotation = false;
        float rotationOffset = 0;
        bool followScale = false;
        float scaleFactor = 1;
        /// Where the followed attachment lies on the bone.
        Placement onBone;
    };

    void passOnTo(RQSkeletonAnimation& copy, bool withProperties, bool withCallbacks);

    const Attachment* chooseAttachment(std::size_t slot, const char* name) const;
    void stepFades(float dt);

    Placement getRootPlacement() const;
    Vec2 positionOf(std::size_t bone, Vec2 inBone = {0, 0}) const;
    void moveBoundNodes();
    void moveBoundNode(const BoundNode& bound, float worldRotation, Vec2 worldScale) const;

    bool m_ownsData = false;
    RefPtr<RQSkeletonData> m_sharedData;
    std::vector<BoundNode> m_boundNodes;
    std::map<std::size_t, SlotFade> m_fades;
    std::map<int, std::string_view> m_trackNames; // the names live in the data
    std::string m_skeletonDataFile;
    std::string m_atlasFile;
};

} // namespace vellory
