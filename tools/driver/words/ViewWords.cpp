// Aims and words for the view of the world, moved as a player moves it: by dragging bare ground or water.
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tools/driver/Fingers.h"
#include "tools/driver/Script.h"
#include "tools/driver/Session.h"
#include "tools/driver/captain/Lookout.h"

namespace saltmarrow::driver {
namespace {

// Nearest that point of the screen, or its middle: a tap there meets nothing, and a drag from there moves the view.
std::optional<Target> FindBare(Session&, Arguments& arguments)
{
    Vec2 wish = Screen::Size() / 2.0f;
    if (ParseFloat(arguments.Peek())) {
        const float x = arguments.Number("two numbers");
        wish = Vec2(x, arguments.Number("two numbers")) * Screen::Size();
    }
    const std::optional<Vec2> spot = FindSpotNear(wish, IsBare);
    return spot ? std::optional(Target{*spot}) : std::nullopt;
}

// Drags bare ground until the ground under the one aim lies at the other.
void Pan(Session& session, Arguments& arguments)
{
    const std::optional<Target> from = FindTarget(session, arguments);
    arguments.Require("to");
    const std::optional<Target> to = FindTarget(session, arguments);
    const Handle<Camera> camera = Camera::Active();
    if (!from || !to || !camera)
        Fail("{} is not there", !from ? "what to move" : !to ? "the place to move it to" : "the view");
    PanTo(session, camera->ScreenToGround(from->position), to->position / Screen::Size() - Vec2(0.5f));
}

const bool addedAims = Add<Aim>({
    {"bare", "[X Y]", "a place where a touch meets nothing, nearest that point of the screen or its middle", FindBare},
});

const bool addedWords = Add<Word>({
    {"pan", "AIM to AIM", "drags bare ground until the ground under the one lies at the other", Pan},
});

} // namespace
} // namespace saltmarrow::driver
