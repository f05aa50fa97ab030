/*
 * Maps linear progress to eased progress. `Evaluate` settles both ends itself, then picks a curve;
 * `Out` and `InOut` derive their forms by mirroring an easing-in curve.
 */
#include "engine/tweens/Ease.h"

#include "engine/base/Math.h"

#include <cmath>

namespace saltmarrow {
namespace {

// Each curve is given easing in; the other two forms are made from that.
using Curve = float (*)(float);

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

float Sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t)
{
    // Starts at 2^-10, about 0.001, rather than 0; the end check in `Evaluate` covers that.
    return std::exp2(10 * (t - 1));
}

float Back(float t)
{
    constexpr float overshoot = 1.70158f;
    // Dips below zero first: about -0.088 at 0.5.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Out(Curve curve, float t)
{
    return 1 - curve(1 - t);
}

float InOut(Curve curve, float t)
{
    // Two half-size copies, the second mirrored: `Quad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

float OutBounce(float t)
{
    // Four arcs of one parabola that meet at height 1, where x is 1, 2 and 2.5; the last ends
    // there at 2.75.
    const float x = t * 2.75f;
    if (x < 1)
        return Quad(x);
    if (x < 2)
        return Quad(x - 1.5f) + 0.75f;
    return x < 2.5f ? Quad(x - 2.25f) + 0.9375f : Quad(x - 2.625f) + 0.984375f;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (t <= 0 || t >= 1)
        return Clamp01(t);
    // clang-format off
    switch (ease) {
    case Ease::Linear:     break;
    case Ease::InQuad:     return Quad(t);
    case Ease::OutQuad:    return Out(Quad, t);
    case Ease::InOutQuad:  return InOut(Quad, t);
    case Ease::InCubic:    return Cubic(t);
    case Ease::OutCubic:   return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InSine:     return Sine(t);
    case Ease::OutSine:    return Out(Sine, t);
    case Ease::InOutSine:  return InOut(Sine, t);
    case Ease::InExpo:     return Expo(t);
    case Ease::OutExpo:    return Out(Expo, t);
    case Ease::InOutExpo:  return InOut(Expo, t);
    case Ease::InBack:     return Back(t);
    case Ease::OutBack:    return Out(Back, t);
    case Ease::InOutBack:  return InOut(Back, t);
    case Ease::OutBounce:  return OutBounce(t);
    // A cosine that fades out around 1: about 1.354 at 0.15, then 0.875 at 0.3.
    case Ease::OutElastic: return 1 - Expo(1 - t) * std::cos(t * 2 * kPi / 0.3f);
    }
    // clang-format on
    return t;
}

} // namespace saltmarrow
