// The kinds of key frame.
#pragma once

#include "engine/actions/Interpolation.h"
#include "engine/scene/Node.h"
#include "engine/timeline/KeyFrame.h"

#include <string>

namespace vellory {

/// Sets a property of the node, which stays as it is until the next key.
template <class T, void (Node::*Set)(T)>
class SteppedFrame : public KeyFrame {
public:
    T value;

    explicit SteppedFrame(T state) : value(state) {}
    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<SteppedFrame>(*this); }
    void onEnter(Node& node, ActionTimeline&, int) const override { (node.*Set)(value); }
};

/// Sets a property of the node, which glides on towards the next key.
template <class T, void (Node::*Set)(T)>
class GlidingFrame : public SteppedFrame<T, Set> {
public:
    using SteppedFrame<T, Set>::SteppedFrame;

    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<GlidingFrame>(*this); }

    bool glide(Node& node, const KeyFrame& next, float share) const override
    {
        const auto* goal = dynamic_cast<const GlidingFrame*>(&next);
        if (!goal || goal->value == this->value)
            return false;
        (node.*Set)(between(this->value, goal->value, this->progressAt(share)));
        return true;
    }
};

using VisibleFrame = SteppedFrame<bool, &Node::setVisible>;
using ZOrderFrame = SteppedFrame<int, &Node::setLocalZOrder>;
using PositionFrame = GlidingFrame<Vec2, &Node::setPosition>;
using ScaleFrame = GlidingFrame<Vec2, &Node::setScaleXY>;
using RotationSkewFrame = GlidingFrame<Vec2, &Node::setRotationSkew>;
using AnchorPointFrame = GlidingFrame<Vec2, &Node::setAnchorPoint>;
using ColorFrame = GlidingFrame<Color3, &Node::setColor>;
using AlphaFrame = GlidingFrame<std::uint8_t, &Node::setOpacity>;

/// Gives a sprite another picture.
class TextureFrame : public KeyFrame {
public:
    /// The name of a loaded sprite frame, or else of a file.
    std::string textureName;

    explicit TextureFrame(std::string name) : textureName(std::move(name)) {}
    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<TextureFrame>(*this); }
    void onEnter(Node& node, ActionTimeline& animation, int currentFrame) const override;
};

/// Reports a name to the animation's event callback.
class EventFrame : public KeyFrame {
public:
    std::string event;

    explicit EventFrame(std::string name) : event(std::move(name)) {}
    std::unique_ptr<KeyFrame> clone() const override { return std::make_unique<EventFrame>(*this); }
    void onEnter(Node& node, ActionTimeline& animation, int currentFrame) const override;
    bool isCue() const override { return true; }
};

enum class InnerActionType { Loop = 0, Once = 1, SingleFrame = 2 };

/// Starts the animation that the node has of its own. A subclass knows where the node keeps it.
class InnerActionFrame : public KeyFrame {
public:
    static constexpr std::string_view kAllAnimations = "-- ALL --";

    InnerActionType type = InnerActionType::Loop;
    int singleFrameIndex = 0;
    int startFrameIndex = 0;
    int endFrameIndex = 0;
    /// When set, a known name holds over the two indexes.
    bool entersWithName = false;
    std::string animationName;

    bool isCue() const override { return true; }

protected:
    /// Plays `inner` as this key says, cut to the time that `outer` has left.
    void start(ActionTimeline& inner, const ActionTimeline& outer) const;
};

} // namespace vellory
