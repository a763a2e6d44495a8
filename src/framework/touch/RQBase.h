// What every framework node adds to its engine node: taps, drags and pinches with their callbacks, a pressed look,
// saved properties, following, one-call animations and cloning. Node classes mix it in through RQNode.
#pragma once

#include "engine/events/Listeners.h"
#include "engine/scene/Node.h"
#include "framework/touch/RQTouchEvent.h"

namespace vellory {

enum class RQInstanceType { Other = 0, Sprite = 1, Layer = 2, SkeletonAnimation = 3, Sprite3D = 4 };

/// A node may be removed, or have its callbacks replaced, from inside any of those callbacks.
class RQBase {
public:
    using SelectedCallback = std::function<void(Node*, bool)>;

    static constexpr int kNoTouch = -1;
    /// Targets for `runActionFadeTo`, which then starts from transparent.
    static constexpr int kCurrentOpacity = -1;
    static constexpr int kSavedOpacity = -2;
    /// For `cloneToNode`.
    static constexpr int kSameZOrder = -99999;

    /// The finger that owns a node now.
    static inline int globalMovingTouchId = kNoTouch;

    explicit RQBase(Node& node) : m_node(node) {}
    RQBase(const RQBase&) = delete;
    RQBase& operator=(const RQBase&) = delete;
    virtual ~RQBase();

    Node* nodeInstance() const { return &m_node; }
    /// Null for null and for a plain engine node.
    static RQBase* convertToRQBase(Node* node) { return dynamic_cast<RQBase*>(node); }
    static RQInstanceType nodeRQInstanceType(Node* node);
    virtual RQInstanceType getRQInstanceType() const { return RQInstanceType::Other; }

    // What the node answers to

    bool isClickAble() const { return m_clickAble; }
    void setClickAble(bool clickAble);
    bool isMoveAble() const { return m_moveAble; }
    void setMoveAble(bool moveAble);
    /// With `atCenter`, a pinch pivots between the two fingers. Switching either on makes the node click-able.
    bool isZoomAble() const { return m_pinchRules.zoom; }
    void setZoomAble(bool zoomAble, bool atCenter = false);
    bool isRotateAble() const { return m_pinchRules.rotate; }
    void setRotateAble(bool rotateAble, bool atCenter = false);

    /// A disabled node refuses touches and never clicks.
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled, bool recursive = false);

    // Callbacks. Having a click callback makes the node click-able, and a move callback makes it move-able.

    void setOnClick(TouchCallback callback);
    /// For a callback that needs neither the node nor the event.
    void setOnClick(std::invocable auto action)
    {
        setOnClick(TouchCallback([action](Node*, RQTouchEvent*) mutable { action(); }));
    }
    const TouchCallback& getOnClick() const { return m_on.click; }
    void setOnDoubleClick(TouchCallback callback);
    /// Asked before each step of a drag: it may rewrite the event's position, or answer false to hold the node still.
    void setOnWillMoveTo(TouchTest test);
    void setOnMoving(TouchCallback callback);
    void setOnMoveEnded(TouchCallback callback);
    /// Asked as a finger comes down on the node: false lets it pass to what lies below.
    void setOnTouchAble(TouchTest test) { m_on.touchAble = std::move(test); }
    void setOnTouchEnded(TouchCallback callback) { m_on.touchEnded = std::move(callback); }
    void setOnTouchCancelled(TouchCallback callback) { m_on.touchCancelled = std::move(callback); }
    void setOnSelected(SelectedCallback callback) { m_on.selected = std::move(callback); }

    /// Each hook runs its callback, so an override calls its base.
    virtual bool doEventTouchAble(Node* node, RQTouchEvent* event);
    virtual void doEventClick(Node* node, RQTouchEvent* event);
    virtual void doEventDblClick(Node* node, RQTouchEvent* event);
    virtual bool doEventWillMoveTo(Node* node, RQTouchEvent* event);
    virtual void doEventMoving(Node* node, RQTouchEvent* event);
    virtual void doEventMoveEnded(Node* node, RQTouchEvent* event);
    virtual void doEventSelected(Node* node, bool selected);
    virtual void doEventTouchEnded(Node* node, RQTouchEvent* event);
    virtual void doEventTouchCancelled(Node* node, RQTouchEvent* event);

    // Limits of the gestures

    long long getDoubleClickSpeed() const { return m_doubleClickMs; }
    void setDoubleClickSpeed(long long milliseconds) { m_doubleClickMs = milliseconds; }
    bool getHorizontalMove() const { return m_dragRules.horizontal; }
    void setHorizontalMove(bool allowed) { m_dragRules.horizontal = allowed; }
    bool getVerticalMove() const { return m_dragRules.vertical; }
    void setVerticalMove(bool allowed) { m_dragRules.vertical = allowed; }
    /// On, a drag adds each step to wherever the node is; off, it adds the whole travel to where the node began.
    void setRelativeMove(bool relative) { m_dragRules.relative = relative; }
    /// In the parent's space. A rectangle of no size sets no bounds.
    const Rect& getMoveAbleRect() const { return m_dragRules.bounds; }
    void setMoveAbleRect(const Rect& bounds) { m_dragRules.bounds = bounds; }
    float getZoomMinScale() const { return m_pinchRules.minScale; }
    void setZoomMinScale(float scale) { m_pinchRules.minScale = scale; }
    float getZoomMaxScale() const { return m_pinchRules.maxScale; }
    void setZoomMaxScale(float scale) { m_pinchRules.maxScale = scale; }

    // Hit area

    virtual bool containsTouchLocation(const Touch& touch);
    /// Replaces the content rectangle as the hit area; in world space unless said otherwise.
    void setCustomizeTouchRect(const Rect& rect, bool inNodeSpace = false) { m_touchArea = {rect, inNodeSpace}; }
    Rect getCustomizeTouchRect() const { return m_touchArea ? m_touchArea->rect : Rect(); }
    void cancelCustomizeTouchRect() { m_touchArea.reset(); }
    /// A hole in that rectangle, in the same space.
    void setCustomizeHollowTouchRect(const Rect& rect) { m_hollow = rect; }
    Rect getCustomizeHollowTouchRect() const { return m_hollow.value_or(Rect()); }
    void cancelCustomizeHollowTouchRect() { m_hollow.reset(); }

    // Listening

    /// 0 is the node's place in the scene graph. A node that already listens there ignores another priority.
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    void setTouchSwallowsTouches(bool swallows);
    void setInvisibleTouchAble(bool touchAble) { m_invisibleTouchAble = touchAble; }
    /// On, the node refuses a finger while another finger owns any node.
    bool getTouchOneNodeOnce() const { return m_oneNodeOnce; }
    void setTouchOneNodeOnce(bool once) { m_oneNodeOnce = once; }
    /// On, the node listens exactly while it is in the running scene.
    void setAutoRegisterTouchEventListener(bool automatic, bool recursive = false);
    virtual void autoAddTouchEventListener();
    virtual void addTouchEventListener(bool oneByOne = true, bool allAtOnce = false);
    virtual void removeTouchEventListener();
    virtual void doOnEnter();
    virtual void doOnExit();

    // The touch in hand

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);
    virtual void touchesBegan(std::span<const Touch> touches);
    virtual void touchesMoved(std::span<const Touch> touches);
    virtual void touchesEnded(std::span<const Touch> touches);
    virtual void touchesCancelled(std::span<const Touch> touches);

    /// Stops following the finger, and on the next tick acts as if it had lifted.
    void endThisTouch(const Touch& touch);
    /// Stops following the finger without any callback.
    void cancelThisTouch(const Touch& touch);
    bool isClick() const { return m_finger.isClick; }
    void setIsClick(bool click) { m_finger.isClick = click; }

    // The pressed look, which a selected node keeps

    void setEffect(bool on);
    bool isSelected() const { return m_selected; }
    void setIsSelected(bool selected);
    void noClickMoveEffect();
    void defaultClickMoveEffect();
    bool getClickEffect() const { return m_effect.onClick; }
    void setClickEffect(bool shown) { m_effect.onClick = shown; }
    bool getMoveEffect() const { return m_effect.onMove; }
    void setMoveEffect(bool shown) { m_effect.onMove = shown; }
    bool getEffectOpacityEnabled() const { return m_effect.fades; }
    void setEffectOpacityEnabled(bool enabled) { m_effect.fades = enabled; }
    std::uint8_t getEffectOpacity() const { return m_effect.opacity; }
    void setEffectOpacity(std::uint8_t opacity) { m_effect.opacity = opacity; }
    bool getEffectColorEnabled() const { return m_effect.tints; }
    void setEffectColorEnabled(bool enabled) { m_effect.tints = enabled; }
    Color3 getEffectColor() const { return m_effect.color; }
    void setEffectColor(Color3 color) { m_effect.color = color; }

    /// With "_" and "down", "a.png" becomes "a_down.png". An empty extension keeps the one set before.
    void setSelectedSpriteSuffix(const std::string& suffix, const std::string& extension = {}, bool async = false);
    void setDisabledSpriteSuffix(const std::string& suffix, const std::string& extension = {});
    /// Pictures with names of their own; the normal one comes back after either.
    void setSelectedFileName(const std::string& file) { setSelectedSpriteSuffix(kWholeFileSuffix, file); }
    void setDisabledFileName(const std::string& file) { setDisabledSpriteSuffix(kWholeFileSuffix, file); }
    const std::string& getNormalFileName() const { return m_normalFile; }
    void setNormalFileName(std::string file) { m_normalFile = std::move(file); }

    virtual void setOpacityAndChildren(std::uint8_t opacity);
    virtual void setColorAndChildren(Color3 color);
    virtual bool isGrayEnabled() const { return m_gray; }
    virtual void setGrayEnabled(bool gray, bool recursive = true);

    // Pictures and extent, which each node class supplies

    virtual void loadSpriteTexture(bool async) = 0;
    virtual void unloadSpriteTexture() = 0;
    virtual void loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& extension,
                                            bool async = false) = 0;
    virtual void loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async = false) = 0;
    virtual Size getContentScaleSize() const = 0;
    virtual Rect getContentRectInWorld() const = 0;
    virtual Rect getContentRectInNode() const = 0;

    // Saved properties. Restoring over a duration animates.

    void saveCurrentProperties();

    void saveCurrentPosition() { m_saved.position = m_node.getPosition(); }
    void restoreSavedPosition(float duration = 0);
    /// Sets the enabled state, waits, moves home, sets the enabled state again and calls `done`.
    void restoreSavedPosition(float duration, bool enabledBefore, bool enabledAfter, bool recursive = true,
                              float wait = 0, std::function<void()> done = {});
    Vec2 getSavedPosition() const { return m_saved.position; }
    void setSavedPosition(Vec2 position) { m_saved.position = position; }

    void saveCurrentScale() { m_saved.scale = m_node.getScaleXY(); }
    void restoreSavedScale(float duration = 0);
    float getSavedScale() const { return m_saved.scale.x; }
    float getSavedScaleX() const { return m_saved.scale.x; }
    float getSavedScaleY() const { return m_saved.scale.y; }
    void setSavedScaleX(float scale) { m_saved.scale.x = scale; }
    void setSavedScaleY(float scale) { m_saved.scale.y = scale; }

    void saveCurrentRotation() { m_saved.rotation = m_node.getRotation(); }
    void restoreSavedRotation(float duration = 0);
    float getSavedRotation() const { return m_saved.rotation; }
    void setSavedRotation(float degrees) { m_saved.rotation = degrees; }

    void saveCurrentOpacity() { m_saved.opacity = m_node.getOpacity(); }
    void restoreSavedOpacity(float duration = 0);
    std::uint8_t getSavedOpacity() const { return m_saved.opacity; }
    void setSavedOpacity(std::uint8_t opacity) { m_saved.opacity = opacity; }

    void saveCurrentZOrder() { m_saved.zOrder = m_node.getLocalZOrder(); }
    void restoreSavedZOrder() { m_node.setLocalZOrder(m_saved.zOrder); }
    int getSavedZOrder() const { return m_saved.zOrder; }
    void setSavedZOrder(int zOrder) { m_saved.zOrder = zOrder; }

    void saveCurrentGlobalZOrder() { m_saved.globalZOrder = static_cast<int>(m_node.getGlobalZOrder()); }
    void restoreSavedGlobalZOrder() { m_node.setGlobalZOrder(static_cast<float>(m_saved.globalZOrder)); }
    int getSavedGlobalZOrder() const { return m_saved.globalZOrder; }
    void setSavedGlobalZOrder(int zOrder) { m_saved.globalZOrder = zOrder; }

    void saveCurrentVisible() { m_saved.visible = m_node.isVisible(); }
    void restoreSavedVisible() { m_node.setVisible(m_saved.visible); }
    bool getSavedVisible() const { return m_saved.visible; }
    void setSavedVisible(bool visible) { m_saved.visible = visible; }

    void saveCurrentEnabled(bool recursive = false);
    void restoreSavedEnabled(bool recursive = false);
    bool getSavedEnabled() const { return m_saved.enabled; }
    void setSavedEnabled(bool enabled, bool withChildren = false);

    // Other nodes' spaces. "In": what this node would need, as a child of `node`, to look the same.
    // "From": what this node would need, where it is, to look like `other`.

    Vec2 getPositionWorld() const;
    void setPositionWorld(Vec2 world);
    Vec2 getPositionInNode(Node* node) const;
    Vec2 getPositionFromNode(Node* other) const;
    void setPositionFromNode(Node* other);
    Vec2 getScaleInNode(Node* node) const;
    Vec2 getScaleFromNode(Node* other) const;
    float getRotationInNode(Node* node) const { return getRotationInNodeXY(node).x; }
    Vec2 getRotationInNodeXY(Node* node) const;
    float getRotationFromNode(Node* other) const { return getRotationFromNodeXY(other).x; }
    Vec2 getRotationFromNodeXY(Node* other) const;

    /// Keeps this node on another, frame by frame, until that one is gone or null is given.
    void followNode(Node* leader, Vec2 offset = {0, 0}, bool followScale = false, bool followRotation = false);
    Node* getFollowingNode() const { return m_following.leader; }

    // Animations in one call. Fades reach the children of a node that does not cascade its opacity;
    // `depth` says how many generations of them are also shown or hidden.

    virtual void runActionFadeIn(float duration, float wait = 0, bool shows = true, int depth = 0,
                                 bool stopAll = false);
    virtual void runActionFadeInCurrentOpacity(float duration, float wait = 0, bool shows = true, int depth = 0,
                                               bool stopAll = false);
    virtual void runActionFadeInSavedOpacity(float duration, float wait = 0, bool shows = true, int depth = 0,
                                             bool stopAll = false);
    virtual void runActionFadeOut(float duration, float wait = 0, bool hides = true, int depth = 0,
                                  bool stopAll = false);
    virtual void runActionFadeTo(float duration, int opacity, float wait = 0, bool shows = true, int depth = 0,
                                 bool stopAll = false);
    /// Arrives at its present place from `offset` away.
    virtual void runActionMoveIn(float duration, Vec2 offset, float wait = 0);
    /// Leaves by `offset`, hides, and is back in its place for the next time.
    virtual void runActionMoveOut(float duration, Vec2 offset, float wait = 0);
    virtual void runActionMoveTo(float duration, Vec2 position, float wait = 0);
    virtual void runActionDelayRemoveSelf(float wait);
    virtual void runActionDelay(float wait, std::function<void()> function);
    virtual void runActionRepeat(float interval, int times, std::function<void()> function);
    virtual void runActionRepeatForever(float interval, std::function<void()> function);

    // Cloning

    /// The clone is autoreleased. Plain engine sprites and colour layers among the children come along only if asked.
    virtual RQBase* clone(bool withCallbacks = false, bool withPlainChildren = true) = 0;
    /// Adds a clone to `parent`, placed so that it covers this node on screen.
    RQBase* cloneToNode(Node* parent, int zOrder = kSameZOrder, bool withCallbacks = false,
                        bool withPlainChildren = true);
    static void copyProperties(const RQBase* source, RQBase* target, bool withCallbacks);
    static void cloneSubNodes(const Node* source, Node* target, bool withCallbacks, bool withPlainChildren);

    // Free for the node's user

    float getUserTag() const { return m_userTag; }
    void setUserTag(float tag) { m_userTag = tag; }
    const std::string& getUserString() const { return m_userString; }
    void setUserString(std::string text) { m_userString = std::move(text); }
    Ref* getUserRef() const { return m_userRef; }
    void setUserRef(Ref* object) { m_userRef = object; }
    /// Ties the node to the timelines of its document.
    int getAnimationActionTag() const { return m_animationActionTag; }
    void setAnimationActionTag(int tag) { m_animationActionTag = tag; }

protected:
    /// The suffix whose extension is a whole file name.
    static constexpr const char* kWholeFileSuffix = "|";

    struct TouchArea {
        Rect rect;
        bool inNodeSpace = false;
    };
    struct PictureSwap {
        std::string suffix;
        std::string extension;
        bool async = false;

        bool isSet() const { return !suffix.empty(); }
    };

    const std::optional<TouchArea>& getTouchArea() const { return m_touchArea; }
    const PictureSwap& getDisabledSwap() const { return m_disabledSwap; }
    /// Unlike `setMoveAble`, never starts listening.
    void storeMoveAble(bool moveAble) { m_moveAble = moveAble; }
    /// A node without a parent stands in the world itself.
    Vec2 toParentSpace(Vec2 world) const;
    static void showInGray(Node& node, bool gray);
    /// Visits the children that are framework nodes.
    void forEachRQChild(const std::function<void(RQBase&)>& visit) const;

private:
    struct Callbacks {
        TouchTest touchAble, willMoveTo;
        TouchCallback click, doubleClick, moving, moveEnded, touchEnded, touchCancelled;
        SelectedCallback selected;
    };
    struct DragRules {
        bool horizontal = true;
        bool vertical = true;
        bool relative = true;
        Rect bounds;
    };
    struct PinchRules {
        bool zoom = false;
        bool rotate = false;
        bool atCenter = false;
        float minScale = 0.5f;
        float maxScale = 2.0f;
    };
    struct Effect {
        bool onClick = true;
        bool onMove = true;
        bool fades = true;
        bool tints = true;
        std::uint8_t opacity = 200;
        Color3 color = kGray;
    };
    struct Saved {
        Vec2 position{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;
        int zOrder = 0;
        int globalZOrder = 0;
        bool visible = true;
        bool enabled = true;
        std::uint8_t opacity = kOpaque;
    };
    struct Following {
        bool active = false;
        WeakPtr<Node> leader;
        Vec2 offset{0, 0};
        bool scale = false;
        bool rotation = false;
    };
    /// The first finger of the present or the last touch.
    struct Finger {
        int id = kNoTouch;
        bool isClick = false;
        bool endedByCode = false;
        std::int64_t startMs = 0;
        Vec2 nodeStart{}, start{}, previous{}; // in the parent's space
        Vec2 worldStart{}, worldPrevious{}, worldTurn{}, maxTravel{};
        bool hasMoved = false;
        bool headingRight = false;
        bool headingUp = false;

        bool isDown() const { return id != kNoTouch; }
        bool isFollowed() const { return isDown() && !endedByCode; }
        void trackTravel(Vec2 world);
        void trackHeading(Vec2 world);
    };
    struct Pinch {
        int secondId = kNoTouch;
        bool active = false;
        bool refusesClick = false;
        double distance = 0; // 0 until the second finger has moved
        double angle = 0;
    };

    void listenIfAble(bool able);
    void deriveClickAble();
    void deriveMoveAble();
    void addListener(EventListener* listener);
    void addOneByOneListener();
    void addAllAtOnceListener();
    void endTouchForAdvertisement();

    bool acceptsTouch(const Touch& touch);
    void takeTouch(const Touch& touch);
    void releaseTouch();
    void resetTouch();
    RQTouchEvent makeEvent(const Touch& touch);
    void drag(const Touch& touch);
    Vec2 proposePosition(Vec2 finger) const;
    void click(RQTouchEvent& event);
    void showPress(bool pressed);

    void pivotBetweenFingers(Vec2 secondFinger);
    void zoomBy(double spread);
    void twistTo(double angle);

    void catchUpWithLeader();
    bool hasOwnFade() const;
    void copyResponses(const RQBase& source);

    Node& m_node;

    bool m_clickAble = false;
    bool m_moveAble = false;
    bool m_enabled = true;
    bool m_invisibleTouchAble = false;
    bool m_oneNodeOnce = true;
    long long m_doubleClickMs = 250;
    DragRules m_dragRules;
    PinchRules m_pinchRules;
    std::optional<TouchArea> m_touchArea;
    std::optional<Rect> m_hollow;
    Callbacks m_on;

    bool m_autoRegister = true;
    bool m_swallows = true;
    int m_touchPriority = 0;
    RefPtr<TouchListener> m_oneByOne;
    RefPtr<MultiTouchListener> m_allAtOnce;
    RefPtr<CustomListener> m_advertisementListener;

    Finger m_finger;
    Pinch m_pinch;
    std::int64_t m_lastClickMs = 0;

    Effect m_effect;
    bool m_selected = false;
    bool m_gray = false;
    PictureSwap m_selectedSwap;
    PictureSwap m_disabledSwap;
    std::string m_normalFile;

    Saved m_saved;
    Following m_following;

    float m_userTag = -1;
    std::string m_userString;
    RefPtr<Ref> m_userRef;
    int m_animationActionTag = 0;
};

} // namespace vellory
