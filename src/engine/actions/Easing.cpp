/*
 * Computes the easing curves from one ease-in function per family; eased() finds the family by the
 * enumerator's position and mirrors its function for the other two forms.
 */
#include "engine/actions/Easing.h"

#include <array>
#include <cmath>
#include <numbers>

namespace vellory {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;

float sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}
float quadIn(float t)
{
    return t * t;
}
float cubicIn(float t)
{
    return t * t * t;
}
float quartIn(float t)
{
    return quadIn(t) * quadIn(t);
}
float quintIn(float t)
{
    return quartIn(t) * t;
}
float expoIn(float t)
{
    return std::exp2(10 * (t - 1));
}
float circIn(float t)
{
    return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
}
float elasticIn(float t)
{
    return expoIn(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod);
}
float backIn(float t)
{
    // Negative at first: 0.5 gives about -0.088, so a movement draws back before it sets off.
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

// Four parabolas of falling height, played backwards.
float bounceIn(float t)
{
    // Runs backwards, from 2.75 at the start, where the last parabola gives 0, to 0 at the end,
    // where the first gives 1.
    const float x = (1 - t) * 2.75f;
    if (x < 1)
        return 1 - quadIn(x);
    if (x < 2)
        return 0.25f - quadIn(x - 1.5f);
    if (x < 2.5f)
        return 0.0625f - quadIn(x - 2.25f);
    return 0.015625f - quadIn(x - 2.625f);
}

// Each family comes as in, out and in-out; the last two are mirrored from the first.
constexpr std::array kFamilies{sineIn, quadIn, cubicIn, quartIn, quintIn, expoIn, circIn, elasticIn, backIn, bounceIn};
enum Form { kIn, kOut, kInOut, kFormCount };

} // namespace

float eased(Easing easing, float progress)
{
    // The ends are returned as they are, since some curves miss them: expoIn(0) is 1/1024, not 0.
    if (easing < Easing::SineIn || easing > Easing::BounceInOut || progress == 0 || progress == 1)
        return progress;

    // Relies on Easing listing its families in the order of kFamilies, each as in, out and in-out.
    // Index 4 is family 1 in form 1, quadratic out, which turns 0.25 into 0.4375.
    const int index = static_cast<int>(easing) - static_cast<int>(Easing::SineIn);
    const auto in = kFamilies[index / kFormCount];
    switch (index % kFormCount) {
    case kIn: return in(progress);
    case kOut: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace vellory
