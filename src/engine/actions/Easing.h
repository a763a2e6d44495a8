// The standard easing curves, shared by actions and timelines.
#pragma once

namespace vellory {

/// The numbers are those that a timeline's key frames store.
enum class Easing {
    Linear = 0,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    CircIn,
    CircOut,
    CircInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

/// Bends a progress from 0 to 1. Both ends stay exact; the back and elastic curves overshoot between them.
/// A number that names no curve is linear.
float eased(Easing easing, float progress);

} // namespace vellory
