/*
 * Queues wheel notches as a change of spread and pays it out over frames as a pair of touches.
 * Turn adds to pendingSpread, and Advance moves the stage on and asks Move for the frame's share.
 * After a rest or an Interrupt the pair ends as canceled, but a turn that comes before that last
 * pair goes out carries the same pinch on.
 */
#include "engine/input/WheelPinch.h"

#include <cmath>

namespace saltmarrow {
namespace {

// So far apart that no amount of closing makes the fingers meet; only their distance and their middle matter.
constexpr float kStartSpread = 20000;
constexpr float kEasingPerSecond = 14;
constexpr float kRestBeforeLifting = 0.1f;
constexpr int kFirstFingerId = 100;

} // namespace

void WheelPinch::Turn(float notches, Vec2 pointer)
{
    if (stage == Stage::Idle || stage == Stage::Lifted) {
        stage = Stage::Landing;
        center = pointer;
        spread = kStartSpread;
        pendingSpread = 0;
    } else if (stage == Stage::Lifting) {
        stage = Stage::Moving;
    }
    // Closing stops at a distance of zero, so the fingers cannot cross; from 20000 that takes 250
    // notches.
    pendingSpread = std::max(pendingSpread + notches * kPixelsPerNotch, -spread);
    secondsAtRest = 0;
}

void WheelPinch::Interrupt()
{
    if (stage == Stage::Landing || stage == Stage::Moving)
        stage = Stage::Lifting;
}

float WheelPinch::Move(float seconds)
{
    // Each step takes a share of what is left: at 1/70 s, a pending 80 gives 16, then 12.8. The
    // last bit under 2 goes whole, so that the step reaches zero and the rest can begin.
    const float step =
        std::abs(pendingSpread) < 2 ? pendingSpread : pendingSpread * Clamp01(kEasingPerSecond * seconds);
    pendingSpread -= step;
    spread += step;
    secondsAtRest = step == 0 ? secondsAtRest + seconds : 0;
    if (secondsAtRest >= kRestBeforeLifting)
        stage = Stage::Lifting;
    return step;
}

void WheelPinch::Advance(float seconds, std::vector<Touch>& touches)
{
    TouchPhase phase = TouchPhase::Moved;
    float step = 0;
    switch (stage) {
    case Stage::Idle:
    case Stage::Lifted: // one frame without touches tells the pinch from whatever follows it
        stage = Stage::Idle;
        return;
    case Stage::Landing:
        stage = Stage::Moving;
        break;
    case Stage::Moving:
        step = Move(seconds);
        phase = step == 0 ? TouchPhase::Stationary : TouchPhase::Moved;
        break;
    case Stage::Lifting:
        stage = Stage::Lifted;
        phase = TouchPhase::Canceled;
        break;
    }
    // Each finger takes half the step, which keeps the middle in place.
    touches.push_back({kFirstFingerId, center - Vec2(spread / 2, 0), {-step / 2, 0}, phase});
    touches.push_back({kFirstFingerId + 1, center + Vec2(spread / 2, 0), {step / 2, 0}, phase});
}

} // namespace saltmarrow
