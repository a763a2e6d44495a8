// One touch as the framework sees it. It lives only while the callback that receives it runs.
#pragma once

#include "engine/events/Events.h"

#include <cstdint>
#include <functional>

namespace vellory {

class Node;
class RQBase;

struct RQTouchEvent {
    /// The finger in the parent's space; for a dragged node, the place that the node is about to take.
    Vec2 position{};
    /// The finger's travel since the touch began, in the parent's space and in the world.
    Vec2 delta{};
    Vec2 worldDelta{};
    /// The furthest it has strayed from its start on each axis.
    Vec2 maxWorldDelta{};
    /// Its travel since the previous event, and since the drag last changed direction.
    Vec2 stepWorldDelta{};
    Vec2 turnWorldDelta{};
    std::int64_t elapsedMs = 0;
    Touch touch{};
    RQBase* owner = nullptr;

    bool isClick() const;
    void setIsClick(bool click);

    /// Whether the finger has gone more than `distance` that way, has never strayed `across` sideways,
    /// and has travelled more than `along` for every `across` of sideways travel.
    bool isDragOutLeft(float along, float across, float distance) const;
    bool isDragOutRight(float along, float across, float distance) const;
    bool isDragOutLeftRight(float along, float across, float distance) const;
    bool isDragOutUp(float along, float across, float distance) const;
    bool isDragOutDown(float along, float across, float distance) const;
    bool isDragOutUpDown(float along, float across, float distance) const;
    bool isDragOut(float along, float across, float distance) const;
};

/// The event is null when a button is pressed by a key or by code.
using TouchCallback = std::function<void(Node*, RQTouchEvent*)>;
using TouchTest = std::function<bool(Node*, RQTouchEvent*)>;

} // namespace vellory
