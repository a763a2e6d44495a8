// One animation of a skeleton: keys for its bones and slots, and the events that it sends.
#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace vellory {

/// The shape of the change from one key to the next.
struct KeyCurve {
    enum class Kind { Linear, Hold, Bezier };

    Kind kind = Kind::Linear;
    Vec2 firstHandle;
    Vec2 secondHandle;

    /// How much of the change is done when that fraction of its time has passed.
    float at(float fraction) const;
};

struct SkeletonEvent {
    std::string name;
    std::string text;
};

struct ClipTimeline {
    enum class Property { Offset, Rotation, Scale, Alpha, Color, Attachment, Event };

    struct Key {
        float time = 0;
        Vec3 value;
        KeyCurve curve;
        /// An event key's event. An attachment key keeps the attachment's name in `event.name`.
        SkeletonEvent event;
    };

    Property property = Property::Event;
    /// The number of the bone or slot.
    std::size_t target = 0;
    /// In time order, and never empty.
    std::vector<Key> keys;

    /// The last key that is not after `time`, or else the first.
    const Key& keyAt(float time) const;
    Vec3 valueAt(float time) const;
};

struct SkeletonClip {
    std::string name;
    float duration = 0;
    std::vector<ClipTimeline> timelines;
};

} // namespace vellory
