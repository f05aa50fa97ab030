// Words for the player's hands, and the aims and facts that hold for anything on the screen.
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"

namespace saltmarrow::driver {
namespace {

// Turns a script's words into input: the arguments are read from left to right, an aim is resolved
// to a place on the screen, and the touch, wheel or key is then played out over stepped frames.
// Words that begin a touch resolve their aim through Reach, while Destination and LookAt call
// FindTarget and judge the result themselves. A finger put down by `press` stays down between
// words, so `move` and `release` belong after it.
Vec2 TwoNumbers(Arguments& arguments)
{
    const float first = arguments.Number("two numbers");
    return {first, arguments.Number("two numbers")};
}

float MoveTime(Arguments& arguments)
{
    return arguments.Accept("in") ? arguments.Seconds() : 0.4f;
}

Vec2 AimOrMiddle(Session& session, Arguments& arguments)
{
    // An aim is looked for whenever anything is left on the line, so this has to be read last.
    return arguments.IsEmpty() ? Screen::Size() / 2.0f : Reach(session, arguments).position;
}

// Where a finger that is down already goes: whatever is in the way.
Vec2 Destination(Session& session, Arguments& arguments)
{
    const std::optional<Target> target = FindTarget(session, arguments);
    if (!target || !IsOnScreen(target->position))
        Fail("the place to go to is {}", target ? "off the screen" : "not there");
    return target->position;
}

void Hold(Session& session, Arguments& arguments)
{
    Press(session, Reach(session, arguments).Grip());
    session.StepSeconds(arguments.Accept("for") ? arguments.Seconds() : 1);
    Release(session);
}

void DragWord(Session& session, Arguments& arguments)
{
    const Vec2 from = Reach(session, arguments).Grip();
    const bool isRelative = arguments.Accept("by");
    if (!isRelative)
        arguments.Require("to");
    // Both ends are fixed before the finger goes down, so a target that moves meanwhile is not
    // followed. For `by`, the numbers scale with the window: 0.25 0 at 1280x720 is 320 pixels to
    // the right.
    const Vec2 to = isRelative ? from + TwoNumbers(arguments) * Screen::Size() : Destination(session, arguments);
    Drag(session, from, to, MoveTime(arguments));
}

void Move(Session& session, Arguments& arguments)
{
    // Read in a statement of its own, because C++ leaves the order of arguments within a call open
    // and the time comes after the aim on the line.
    const Vec2 to = Destination(session, arguments);
    MoveTo(session, to, MoveTime(arguments));
}

void PinchWord(Session& session, Arguments& arguments)
{
    const bool closes = arguments.Accept("in");
    if (!closes)
        arguments.Require("out");
    // Half the window's height is the wide spread and a quarter the narrow one: at 720 high,
    // closing goes from 360 to 180, and opening the other way.
    const float wide = Screen::Size().y / 2;
    Pinch(session, AimOrMiddle(session, arguments), closes ? wide : wide / 2, closes ? wide / 2 : wide);
}

void Wheel(Session& session, Arguments& arguments)
{
    const float notches = arguments.Number("a number of notches");
    // The pointer is moved there first, without a press, so that the wheel turns over the aim.
    InputFeed::FingerMove(0, AimOrMiddle(session, arguments));
    InputFeed::Wheel({0, notches});
    session.Step(2);
    // Waits for the feed to run empty, but the result is not looked at: running out of time does
    // not fail the word.
    session.StepUntil(InputFeed::IsIdle, 2);
}

void Type(Session& session, Arguments& arguments)
{
    InputFeed::Text(arguments.Text("a text"));
    session.Step(2);
}

Key KeyNamed(const std::string& name)
{
    static const std::map<std::string, Key> keys{
        {"enter", Key::Enter}, {"escape", Key::Escape}, {"backspace", Key::Backspace}, {"tab", Key::Tab},
        {"space", Key::Space}, {"left", Key::Left},     {"right", Key::Right},         {"f1", Key::F1}};
    // Counts on the letters standing in a row in Key: 'c' is A plus 2. A capital letter is not
    // taken here and fails below.
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + name[0] - 'a');
    // Checked before at(), which would throw the library's own exception instead of naming the
    // key.
    if (!keys.contains(name))
        Fail("there is no key '{}'", name);
    return keys.at(name);
}

void StrikeKey(Session& session, Arguments& arguments)
{
    const Key key = KeyNamed(arguments.Text("a key"));
    InputFeed::KeyDown(key);
    // The frame between down and up lets the game see the key held.
    session.Step();
    InputFeed::KeyUp(key);
    session.Step();
}

void LookAt(Session& session, Arguments& arguments)
{
    const std::optional<Target> target = FindTarget(session, arguments);
    const Handle<Camera> camera = Camera::Active();
    if (!target || !camera)
        Fail("it is not there");
    // The shift is measured on the ground, from what lies under the middle of the screen to what
    // lies under the aim. If these are x 10 and x 12, the camera moves by 2 along x and keeps its
    // angle.
    const Vec3 way = camera->ScreenToGround(target->position) - camera->ScreenToGround(Screen::Size() / 2.0f);
    camera->Object()->SetPosition(camera->Object()->Position() + way);
    session.Step();
}

const bool addedWords = Add<Word>({
    {"tap", "AIM", "", [](Session& session, Arguments& arguments) { Tap(session, Reach(session, arguments).Grip()); }},
    {"double-tap", "AIM", "",
     [](Session& session, Arguments& arguments) { DoubleTap(session, Reach(session, arguments).Grip()); }},
    {"hold", "AIM [for TIME]", "for 1 s unless given", Hold},
    {"drag", "AIM (to AIM | by DX DY) [in TIME]", "distances are fractions of the screen", DragWord},
    {"press", "AIM", "puts a finger down",
     [](Session& session, Arguments& arguments) { Press(session, Reach(session, arguments).Grip()); }},
    {"move", "AIM [in TIME]", "moves that finger", Move},
    {"release", "", "lifts it", [](Session& session, Arguments&) { Release(session); }},
    {"pinch", "in | out [AIM]", "two fingers close or open", PinchWord},
    {"wheel", "NOTCHES [AIM]", "positive is away from the player", Wheel},
    {"type", "TEXT", "types into the field that has the keyboard", Type},
    {"key", "NAME", "a letter, enter, escape, backspace, tab, space, left, right or f1", StrikeKey},
    {"look-at", "AIM", "puts the camera over it", LookAt},
});

std::optional<Target> WorldPoint(Session&, Arguments& arguments)
{
    const Vec2 point = TwoNumbers(arguments);
    const Handle<Camera> camera = Camera::Active();
    // The script's second number is the world's z, as the ground lies at height 0. Without a
    // camera there is no target, rather than a failure.
    return camera ? std::optional(Target{Vec2(camera->WorldToScreenPoint({point.x, 0, point.y}))}) : std::nullopt;
}

std::optional<Target> ScreenPoint(Session&, Arguments& arguments)
{
    // 0.5 0.25 in a window of 1280x720 is the point 640, 180.
    return Target{.position = TwoNumbers(arguments) * Screen::Size(), .isAnywhere = true};
}

// Where the aim is on the screen, for a touch that may land on whatever stands over it, as on a lesson's mask.
std::optional<Target> PlaceOf(Session& session, Arguments& arguments)
{
    const std::optional<Target> target = FindTarget(session, arguments);
    return target ? std::optional(Target{.position = target->Grip(), .isAnywhere = true}) : std::nullopt;
}

const bool addedAims = Add<Aim>({
    {"world", "X Z", "a point on the ground", WorldPoint},
    {"place-of", "AIM", "where that aim is on the screen, whatever is over it", PlaceOf},
    {"screen", "X Y", "fractions of the screen from its lower left", ScreenPoint},
});

const bool addedFacts = Add<Fact>({
    {"visible", "AIM", "whether it is on the screen",
     [](Session& session, Arguments& arguments) {
         const std::optional<Target> target = FindTarget(session, arguments);
         // An aim that is not found gives false instead of failing, so a script can wait for it to
         // appear.
         return Say(target && IsOnScreen(target->position));
     }},
    {"pixel", "AIM", "where it is in the window, from the upper left",
     [](Session& session, Arguments& arguments) {
         const Vec2 place = Reach(session, arguments).Grip();
         // Screen heights count from the bottom, so y is turned over: 180 in a window 720 high
         // becomes 540.
         return fmt::format("{:.0f} {:.0f}", place.x, Screen::Size().y - place.y);
     }},
    {"reachable", "AIM", "whether a touch would get there",
     [](Session& session, Arguments& arguments) {
         const std::optional<Target> target = FindTarget(session, arguments);
         // The target is dereferenced only once it is known to exist; an empty obstacle means that
         // nothing is in the way.
         return Say(target && ObstacleTo(*target).empty());
     }},
});

} // namespace
} // namespace saltmarrow::driver
