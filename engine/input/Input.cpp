/*
 * Turns queued raw events into the state that Input reports for one frame. The InputFeed calls
 * append to the queue; BeginFrame clears what the last frame showed, then applies events from the
 * front until MustWait holds one back. It then copies the fingers to the touches and lets the
 * wheel's pinch work on that copy. Input's methods only read this shared state.
 */
#include "engine/input/Input.h"

#include "engine/base/Error.h"
#include "engine/base/Lists.h"
#include "engine/input/InputFeed.h"
#include "engine/input/WheelPinch.h"

#include <bitset>
#include <deque>

namespace saltmarrow {
namespace {

constexpr float kDefaultDpi = 96;
constexpr int kNoFinger = -1;

struct RawEvent {
    enum Kind { FingerDown, FingerMove, FingerUp, Wheel, KeyDown, KeyUp, Text, CancelAll };

    Kind kind;
    int fingerId = 0;
    Vec2 value{0};
    Key key = Key::Count;
    std::string text;
};

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

// What holds for one frame only.
struct FrameState {
    bool pressed = false;
    bool released = false;
    bool canceled = false;
    Vec2 wheel{0};
    KeySet keysPressed;
    KeySet keysTyped;
    std::string text;
};

struct InputState {
    std::deque<RawEvent> queue;
    std::vector<Touch> fingers;
    std::vector<Touch> touches; // the fingers, or the wheel's pinch
    Vec2 pointer{0};
    // Becomes kNoFinger when that finger lifts, even if others stay down; they do not take over
    // the pointer.
    int pointerFinger = kNoFinger;
    KeySet keysHeld;
    FrameState frame;
    WheelPinch pinch;
    std::function<bool(Vec2)> isPinchBlockedAt;
    float dpi = kDefaultDpi;
};

InputState state;

// Key::Count, the default in RawEvent, lies one past the last bit of a KeySet, so this is only for
// events that carry a key.
std::size_t Bit(Key key)
{
    return static_cast<std::size_t>(key);
}

bool HasLifted(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

Touch* FindFinger(int fingerId)
{
    return FindIf(state.fingers, [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
}

// Whether showing the event in this frame would hide something that the frame shows already.
bool MustWait(const RawEvent& event)
{
    const FrameState& frame = state.frame;
    const Touch* finger = FindFinger(event.fingerId);
    switch (event.kind) {
    case RawEvent::FingerDown:
        // A quick double tap of down, up, down takes three frames: the first shows the press, the
        // second the release, and the third the new press.
        return frame.released || state.pinch.IsPlaying() || (finger && finger->phase != TouchPhase::Stationary);
    case RawEvent::FingerMove:
        // Further moves of a moved finger are merged in the same frame. Without such a finger, the
        // move waits after a release so that the pointer stays where the release happened.
        return finger ? finger->phase == TouchPhase::Began || HasLifted(*finger) : frame.released;
    case RawEvent::FingerUp:
        return finger && finger->phase != TouchPhase::Stationary;
    case RawEvent::KeyDown:
        // Keys and text keep their order: key A, text "a", key B show in three successive frames.
        return frame.keysTyped[Bit(event.key)] || !frame.text.empty();
    case RawEvent::KeyUp:
    case RawEvent::Text:
        // Holding back the release keeps a briefly tapped key held for at least one frame.
        return frame.keysTyped.any();
    case RawEvent::CancelAll:
        return frame.pressed;
    case RawEvent::Wheel:
        break;
    }
    return false;
}

void MoveFinger(int fingerId, Vec2 position)
{
    // With no finger down this is a mouse hovering. A second finger does not move the pointer.
    if (fingerId == state.pointerFinger || state.fingers.empty())
        state.pointer = position;
    Touch* finger = FindFinger(fingerId);
    if (!finger || finger->position == position)
        return;
    // Adds up over the frame: moving from 10 to 12 and then to 15 gives a delta of 5.
    finger->delta += position - finger->position;
    finger->position = position;
    finger->phase = TouchPhase::Moved;
}

void PressFinger(int fingerId, Vec2 position)
{
    // A press of a finger that is already down counts as a move.
    if (FindFinger(fingerId))
        return MoveFinger(fingerId, position);
    if (state.fingers.empty()) {
        state.pointerFinger = fingerId;
        state.pointer = position;
        state.frame.pressed = true;
    }
    state.fingers.push_back({fingerId, position});
}

// The finger stays in the list so that this frame can show how it ended; the next BeginFrame takes
// it out.
void LiftFinger(Touch& finger, TouchPhase phase)
{
    finger.phase = phase;
    if (finger.fingerId != state.pointerFinger)
        return;
    state.pointerFinger = kNoFinger;
    state.frame.released = true;
    state.frame.canceled = phase == TouchPhase::Canceled;
}

void CancelEverything()
{
    for (Touch& finger : state.fingers) {
        // A finger that ended in this frame keeps its Ended phase.
        if (!HasLifted(finger))
            LiftFinger(finger, TouchPhase::Canceled);
    }
    state.keysHeld.reset();
    state.pinch.Interrupt();
}

void Apply(const RawEvent& event)
{
    switch (event.kind) {
    case RawEvent::FingerDown:
        return PressFinger(event.fingerId, event.value);
    case RawEvent::FingerMove:
        return MoveFinger(event.fingerId, event.value);
    case RawEvent::FingerUp:
        // Moves first, so that the finger lifts at its final position and the last delta is kept,
        // although Ended then replaces the Moved phase.
        MoveFinger(event.fingerId, event.value);
        if (Touch* finger = FindFinger(event.fingerId))
            LiftFinger(*finger, TouchPhase::Ended);
        return;
    case RawEvent::Wheel:
        state.frame.wheel += event.value;
        return;
    case RawEvent::KeyDown:
        // Must come before keysHeld is set. A keyboard repeat finds the key held already, so it
        // counts as typed but not as pressed.
        state.frame.keysPressed[Bit(event.key)] = !state.keysHeld[Bit(event.key)];
        state.frame.keysTyped.set(Bit(event.key));
        state.keysHeld.set(Bit(event.key));
        return;
    case RawEvent::KeyUp:
        state.keysHeld.reset(Bit(event.key));
        return;
    case RawEvent::Text:
        state.frame.text += event.text;
        return;
    case RawEvent::CancelAll:
        return CancelEverything();
    }
}

void PlayWheel(float seconds)
{
    const float notches = state.frame.wheel.y;
    // MustWait holds a new finger back while the pinch plays, so the pinch gives way to it here.
    if (!state.queue.empty() && state.queue.front().kind == RawEvent::FingerDown)
        state.pinch.Interrupt();
    else if (notches != 0 && state.fingers.empty() &&
             !(state.isPinchBlockedAt && state.isPinchBlockedAt(state.pointer)))
        state.pinch.Turn(notches, state.pointer);
    // Runs in frames without wheel movement too, so a pinch can go on. It gets the touches, not
    // the fingers, so the pointer and MustWait are unaffected.
    state.pinch.Advance(seconds, state.touches);
}

} // namespace

const std::vector<Touch>& Input::Touches()
{
    return state.touches;
}

int Input::TouchCount()
{
    return Count(state.touches);
}

const Touch& Input::GetTouch(int index)
{
    if (index < 0 || index >= TouchCount())
        Fail("There is no touch {} among {}", index, TouchCount());
    return state.touches[index];
}

Vec2 Input::PointerPosition()
{
    return state.pointer;
}

bool Input::PointerPressed()
{
    return state.frame.pressed;
}

bool Input::PointerHeld()
{
    return state.pointerFinger != kNoFinger;
}

bool Input::PointerReleased()
{
    return state.frame.released;
}

bool Input::PointerCanceled()
{
    return state.frame.canceled;
}

Vec2 Input::Wheel()
{
    return state.frame.wheel;
}

bool Input::KeyHeld(Key key)
{
    return state.keysHeld[Bit(key)];
}

bool Input::KeyPressed(Key key)
{
    return state.frame.keysPressed[Bit(key)];
}

bool Input::KeyTyped(Key key)
{
    return state.frame.keysTyped[Bit(key)];
}

bool Input::ShiftHeld()
{
    return KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift);
}

const std::string& Input::TypedText()
{
    return state.frame.text;
}

float Input::Dpi()
{
    return state.dpi;
}

void InputFeed::FingerDown(int fingerId, Vec2 position)
{
    state.queue.push_back({RawEvent::FingerDown, fingerId, position});
}

void InputFeed::FingerMove(int fingerId, Vec2 position)
{
    state.queue.push_back({RawEvent::FingerMove, fingerId, position});
}

void InputFeed::FingerUp(int fingerId, Vec2 position)
{
    state.queue.push_back({RawEvent::FingerUp, fingerId, position});
}

void InputFeed::Wheel(Vec2 notches)
{
    state.queue.push_back({.kind = RawEvent::Wheel, .value = notches});
}

void InputFeed::KeyDown(Key key)
{
    state.queue.push_back({.kind = RawEvent::KeyDown, .key = key});
}

void InputFeed::KeyUp(Key key)
{
    state.queue.push_back({.kind = RawEvent::KeyUp, .key = key});
}

void InputFeed::Text(std::string utf8)
{
    state.queue.push_back({.kind = RawEvent::Text, .text = std::move(utf8)});
}

void InputFeed::CancelAll()
{
    state.queue.push_back({RawEvent::CancelAll});
}

void InputFeed::SetDpi(float dpi)
{
    // Zero, negative and NaN values all fall back to the default.
    state.dpi = dpi > 0 ? dpi : kDefaultDpi;
}

void InputFeed::SetPinchBlocker(std::function<bool(Vec2)> isBlockedAt)
{
    state.isPinchBlockedAt = std::move(isBlockedAt);
}

bool InputFeed::IsIdle()
{
    // Tests the touches rather than the fingers, so a pinch that is still playing counts as
    // activity.
    return state.queue.empty() && std::ranges::all_of(state.touches, HasLifted);
}

void InputFeed::BeginFrame(float realDeltaTime)
{
    state.frame = {};
    std::erase_if(state.fingers, HasLifted);
    // Stationary with no delta means that nothing has been shown for the finger in this frame yet,
    // which is what MustWait tests, so this comes before the queue is read.
    for (Touch& finger : state.fingers)
        finger = {finger.fingerId, finger.position, Vec2(0), TouchPhase::Stationary};

    // Stops at the first event that must wait, even if later ones could be shown, so that events
    // never overtake each other.
    for (; !state.queue.empty() && !MustWait(state.queue.front()); state.queue.pop_front())
        Apply(state.queue.front());

    state.touches = state.fingers;
    PlayWheel(realDeltaTime);
}

void InputFeed::Reset()
{
    // Also drops the pinch blocker and returns the dpi to its default, so both have to be set
    // again.
    state = {};
}

} // namespace saltmarrow
