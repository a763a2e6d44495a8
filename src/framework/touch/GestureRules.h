// The arithmetic of taps, drags and pinches.
#pragma once

#include "engine/core/Geometry.h"

namespace vellory {

/// Whether a finger that has travelled this far from where it came down may still be tapping.
bool isWithinTap(Vec2 travel);

/// Whether a drag heads the positive way on an axis. Only a decisive step changes the answer.
bool headingAfterStep(bool heading, float step);

/// A rectangle of no size sets no bounds; one with a single zero side pins that axis.
Vec2 keepWithin(Vec2 point, const Rect& bounds);

/// The scale once two fingers have moved `spread` further apart. A flipped node stays flipped.
float pinchedScale(float scale, double spread, float windowWidth, float minScale, float maxScale);

/// The rotation once the line between two fingers has turned counter-clockwise by `turn` degrees.
float twistedRotation(float rotation, double turn);

} // namespace vellory
