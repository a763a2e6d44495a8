// A member of the scene graph: it has a place, children, a tint, actions and timers. Rotation is clockwise, in degrees.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"

#include <any>
#include <optional>

namespace vellory {

class Program;
class ProgramState;
class Renderer;

class Node : public Pausable {
public:
    static constexpr int kNoTag = -1;
    using Children = std::vector<RefPtr<Node>>;

    static Node* create() { return makeInitialised<Node>(); }
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Identity

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// Any value that the node's user wants to keep with it. Keep other nodes as a `WeakPtr`.
    void setUserData(std::any data) { m_userData = std::move(data); }
    /// The user data when it is a `T`, else an empty `T`.
    template <class T>
    T getUserData() const
    {
        const T* data = std::any_cast<T>(&m_userData);
        return data ? *data : T();
    }

    // Family

    Node* getParent() const { return m_parent; }
    /// In drawing order: by z-order, then by arrival. Copy the list before adding, removing or reordering in a loop.
    const Children& getChildren() const { return m_children; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// A null child is ignored, and one that has a parent leaves it first, keeping its actions and timers.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// With cleanup, the child's actions and timers and those of its descendants end.
    /// The child lives to the end of the frame, so it may be given to another parent.
    void removeChild(Node* child, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    int getLocalZOrder() const { return m_zOrder; }
    void setLocalZOrder(int zOrder);
    /// Kept for the node's user; drawing follows the tree alone.
    float getGlobalZOrder() const { return m_globalZOrder; }
    void setGlobalZOrder(float zOrder) { m_globalZOrder = zOrder; }
    /// Whether this node is drawn after another of the same tree.
    bool isInFrontOf(const Node& other) const;

    // Place

    Vec2 getPosition() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }

    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    Vec2 getScaleXY() const { return m_scale; }
    virtual void setScaleXY(Vec2 scale);
    void setScale(float scale) { setScaleXY({scale, scale}); }
    void setScale(float x, float y) { setScaleXY({x, y}); }
    void setScaleX(float x) { setScaleXY({x, m_scale.y}); }
    void setScaleY(float y) { setScaleXY({m_scale.x, y}); }

    /// The rotation has two halves, which differ when the node is skewed: x turns its upright edges, y its level ones.
    float getRotation() const { return m_rotation.x; }
    Vec2 getRotationSkew() const { return m_rotation; }
    void setRotation(float degrees) { setRotationSkew({degrees, degrees}); }
    void setRotationSkew(Vec2 degrees);

    /// A fraction of the content size: the point that stands at the position, and that scale and rotation pivot on.
    Vec2 getAnchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const { return m_anchor * getContentSize().toVec2(); }
    /// When set, the bottom left corner stands at the position, while the anchor stays the pivot.
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    void setIgnoreAnchorPointForPosition(bool ignore);

    virtual Size getContentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;

    /// A further transform in the node's own space, such as an orbiting camera's.
    void setExtraTransform(std::optional<Mat4> transform);
    const Mat4& getNodeToParentTransform() const;
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const { return inverse2D(getNodeToWorldTransform()); }
    Vec2 convertToWorldSpace(Vec2 local) const { return transformPoint(getNodeToWorldTransform(), local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return transformPoint(getWorldToNodeTransform(), world); }

    // Look

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }

    std::uint8_t getOpacity() const { return m_opacity; }
    void setOpacity(std::uint8_t opacity);
    Color3 getColor() const { return m_color; }
    void setColor(Color3 color);
    /// The node's own values times those of the ancestors that cascade.
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    Color3 getDisplayedColor() const { return m_displayedColor; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    void setCascadeColorEnabled(bool enabled);

    /// The program that the node draws with; null, as at first, is the standard one. Its uniforms are in the state.
    void setProgram(Program* program);
    ProgramState* getProgramState() const { return m_programState; }

    /// The cameras that see the node, a bit each.
    unsigned getCameraMask() const { return m_cameraMask; }
    void setCameraMask(unsigned mask, bool withChildren = true);

    /// Draws the children of negative z-order, the node itself, its inner node, and the other children.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform);
    /// Draws the node's own content; `transform` leads from its space to the world.
    virtual void draw(Renderer& renderer, const Mat4& transform);

    // Life. An override calls its base.

    bool isRunning() const { return m_running; }
    virtual void onEnter();
    /// The scene's entrance is over, or the node joined a scene whose entrance was over.
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Ends the actions and timers of the node and its descendants.
    virtual void cleanup();

    // Actions and timers. They wait while the node is not running or is paused.

    /// Returns the action. Running one that the node already runs starts it afresh.
    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const { return m_actions.size(); }
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    void stopAllActions();

    void schedule(std::string key, Scheduler::Callback callback, Timing timing = {});
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    bool isScheduled(std::string_view key);
    void unschedule(std::string_view key);
    void unscheduleAll();

    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    /// The inner node shares the node's place, tint and life without being one of its children. Null until asked for.
    Node* getInnerNode() const { return m_inner; }

protected:
    /// Makes the inner node on first use.
    Node& requireInnerNode();

    virtual Mat4 computeTransform() const;
    void invalidateTransform() const { m_transformValid = false; }
    /// The displayed colour or opacity has changed.
    virtual void onTintChanged() {}

private:
    friend class ActionManager;

    void adopt(Node& child);
    void insertInOrder(RefPtr<Node> child);
    void updateTint();
    Children getDependents() const;

    std::string m_name;
    int m_tag = kNoTag;
    std::any m_userData;

    Node* m_parent = nullptr;
    Children m_children;
    RefPtr<Node> m_inner;
    int m_zOrder = 0;
    std::uint64_t m_arrival = 0;
    float m_globalZOrder = 0;

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    Vec2 m_rotation;
    Vec2 m_anchor;
    Size m_contentSize;
    std::unique_ptr<Mat4> m_extraTransform;
    mutable Mat4 m_transform;
    mutable bool m_transformValid = false;
    bool m_ignoreAnchor = false;

    bool m_visible = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    std::uint8_t m_opacity = kOpaque;
    std::uint8_t m_displayedOpacity = kOpaque;
    Color3 m_color = kWhite;
    Color3 m_displayedColor = kWhite;
    unsigned m_cameraMask = 1;
    RefPtr<ProgramState> m_programState;

    bool m_running = false;
    bool m_entered = false;
    bool m_enlisted = false; // with the action manager
    std::vector<RefPtr<Action>> m_actions;
};

} // namespace vellory
