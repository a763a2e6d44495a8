// One key of a timeline: what a node is like, or what happens to it, at one frame of an animation.
#pragma once

#include "engine/actions/Easing.h"
#include "engine/core/Geometry.h"

#include <memory>
#include <vector>

namespace vellory {

class ActionTimeline;
class Node;

class KeyFrame {
public:
    /// The easing whose curve is given by `controlPoints`.
    static constexpr auto kCustomEasing = static_cast<Easing>(-1);

    int index = 0;
    /// Whether the node glides from this key to the next, for the kinds that can.
    bool tween = true;
    Easing easing = Easing::Linear;
    /// The four points of a cubic Bezier curve of progress over time.
    std::vector<Vec2> controlPoints;

    virtual ~KeyFrame() = default;
    virtual std::unique_ptr<KeyFrame> clone() const = 0;

    /// The key takes effect. `currentFrame` is its own index unless the playhead has jumped to before or after it.
    virtual void onEnter(Node& node, ActionTimeline& animation, int currentFrame) const = 0;
    /// Shows the node `share` of the way in time to the next key. False when there is nothing to change.
    virtual bool glide(Node& node, const KeyFrame& next, float share) const;
    /// A cue is something that happens on every pass, where other keys only hold a state.
    virtual bool isCue() const { return false; }

protected:
    KeyFrame() = default;
    KeyFrame(const KeyFrame&) = default;

    float progressAt(float share) const;
};

} // namespace vellory
