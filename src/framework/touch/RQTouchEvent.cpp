/*
 * Judges from the measured travel of a touch whether it is a drag, and passes questions about
 * clicks on to the owner. A test for one direction checks the sign of the travel and then asks the
 * test for the whole axis, which relies on keepsItsLane. Nothing is stored here, so the same touch
 * can be tested with different limits.
 */
#include "framework/touch/RQTouchEvent.h"

#include "framework/touch/RQBase.h"

#include <cmath>

namespace vellory {

namespace {
// A finger that has not moved sideways at all gives an infinite ratio, which passes.
bool keepsItsLane(float travel, float sideways, float furthestSideways, float along, float across)
{
    // With along 45 and across 30, a travel of 60 with 20 sideways passes, as 3 is more than 1.5.
    // The furthest stray is checked as well, so a finger that swerved out and came back is
    // refused.
    return furthestSideways < across && std::abs(travel) / std::abs(sideways) > along / across;
}
} // namespace

bool RQTouchEvent::isClick() const
{
    // A touch without an owner is not a click.
    return owner && owner->isClick();
}

void RQTouchEvent::setIsClick(bool click)
{
    if (owner)
        owner->setIsClick(click);
}

bool RQTouchEvent::isDragOutLeft(float along, float across, float distance) const
{
    return worldDelta.x < -distance && isDragOutLeftRight(along, across, distance);
}

bool RQTouchEvent::isDragOutRight(float along, float across, float distance) const
{
    return worldDelta.x > distance && isDragOutLeftRight(along, across, distance);
}

bool RQTouchEvent::isDragOutLeftRight(float along, float across, float distance) const
{
    // With a distance of 0 or more, this check also keeps a travel of 0 from reaching the
    // division.
    return std::abs(worldDelta.x) > distance &&
           keepsItsLane(worldDelta.x, worldDelta.y, maxWorldDelta.y, along, across);
}

bool RQTouchEvent::isDragOutUp(float along, float across, float distance) const
{
    return worldDelta.y > distance && isDragOutUpDown(along, across, distance);
}

bool RQTouchEvent::isDragOutDown(float along, float across, float distance) const
{
    return worldDelta.y < -distance && isDragOutUpDown(along, across, distance);
}

bool RQTouchEvent::isDragOutUpDown(float along, float across, float distance) const
{
    return std::abs(worldDelta.y) > distance &&
           keepsItsLane(worldDelta.y, worldDelta.x, maxWorldDelta.x, along, across);
}

bool RQTouchEvent::isDragOut(float along, float across, float distance) const
{
    return isDragOutLeftRight(along, across, distance) || isDragOutUpDown(along, across, distance);
}

} // namespace vellory
