// Words and facts about the crew and the thieves.
#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/states/CrewMemberState.h"
#include "game/framework/camera/CameraService.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

#include <array>
#include <optional>
#include <tuple>

namespace saltmarrow::driver {
namespace {

// Adds a word that brings in crew, and facts about the crew's states, about sailors who are hard
// to see and about thieves. A new sailor comes through the game's own command system. The hidden
// count first picks the members at rest, then compares the frontmost picture of each with the
// pictures of other entities in the order of drawing. The facts ask the game afresh on each call
// and keep no result.
void Meet(Session&, Arguments& arguments)
{
    // Multiplying the camera's position by (1, 0, 1) drops its height: a camera at (4, 9, -2) puts
    // the sailor at (4, 0, -2).
    const CommandData spawn{.type = Constants::COMMAND_SPAWN_CREW, .output = arguments.Text("a crew id"), .count = 1};
    GameSystem<CommandSystem>().Execute({}, spawn, GameSystem<CameraService>().position() * Vec3(1, 0, 1),
                                        GameEntity());
}

std::string CountCrew(Session&, Arguments& arguments)
{
    // In the order of `CrewState`.
    static const std::array<std::string, 9> names{"for-hire",   "asked",    "idle",     "selected", "off-to-harvest",
                                                  "harvesting", "fetching", "carrying", "frozen"};
    const std::string name = arguments.Text("a crew state");
    // The name's place in the table is compared with the state's number, so "asked" means 1. A
    // state added to the enum needs its name at the same place here, or the later ones are
    // miscounted.
    const int state = IndexOf(names, name);
    if (state < 0)
        Fail("No crew state is called {}", name);
    int count = 0;
    for (GameEntity member : Entities(GameMatcher::CrewMember))
        count += static_cast<int>(CrewStateOf(member)) == state;
    return Say(count);
}

using Place = std::tuple<int, int>;

// Where the frontmost of its pictures stands in the order of drawing.
std::optional<Place> FrontOf(ObjectRef view)
{
    std::optional<Place> front;
    for (const Handle<SpriteRenderer>& sprite : view->GetComponentsInChildren<SpriteRenderer>()) {
        // Tuples compare by layer first and by order within it second, so {2, 0} lies in front of
        // {1, 50}. Sprites that are switched off or have no picture do not count, and if none is
        // left the result is empty.
        if (sprite->IsActiveAndEnabled() && sprite->sprite)
            front = std::max(front.value_or(Place{-1, 0}), Place{sprite->sortingLayer.Index(), sprite->sortingOrder});
    }
    return front;
}

// Whether a picture of some other thing is drawn over the middle of the member's.
bool IsHidden(GameEntity member, const Camera& camera)
{
    const std::optional<Rect> picture = GameUtils::GetScreenPicture(member.viewObject(), camera);
    const std::optional<Place> place = FrontOf(member.viewObject());
    // A member without a picture or a place in the drawing order cannot be seen, and counts as
    // hidden.
    if (!picture || !place)
        return true;
    for (GameEntity other : Entities(GameMatcher::View)) {
        // Other sailors are passed over, so a crowd of crew does not count as cover.
        if (other == member || other.hasCrewMember())
            continue;
        for (const Handle<SpriteRenderer>& sprite : other.viewObject()->GetComponentsInChildren<SpriteRenderer>()) {
            // Strictly greater, so a picture at the same place is not taken to be in front. The
            // cover is judged by the sprite's bounds, and its see-through parts count too.
            if (sprite->IsActiveAndEnabled() && sprite->sprite &&
                Place{sprite->sortingLayer.Index(), sprite->sortingOrder} > *place &&
                sprite->ScreenBounds(camera).Contains(picture->Center()))
                return true;
        }
    }
    return false;
}

std::string CountHiddenCrew(Session&, Arguments&)
{
    const Handle<Camera> camera = GameSystem<CameraService>().activeCamera();
    int count = 0;
    for (GameEntity member : Entities(GameMatcher::AllOf(GameMatcher::CrewMember, GameMatcher::View))) {
        const Vec3 step = member.crewMember().movePosition - member.position();
        // Only the way left along the ground matters. A step of (0.03, 2, 0.03) is about 0.042
        // long without its height, and so counts as rest.
        const bool isAtRest = Magnitude(Vec2(step.x, step.z)) < 0.05f;
        // The order of the tests matters: no camera is dereferenced when there is none, and the
        // walk through all views is made only for members at rest.
        count += camera && isAtRest && IsHidden(member, *camera);
    }
    return Say(count);
}

const bool addedWords = Add<Word>({
    {"meet", "ID", "puts such a crew member, not yet hired, in the middle of the screen", Meet},
});

const bool addedFacts = Add<Fact>({
    {"crew", "for-hire|asked|idle|selected|off-to-harvest|harvesting|fetching|carrying|frozen",
     "how many crew members on the level are so", CountCrew},
    {"crew-hidden", "", "how many crew members at rest on the level stand where something else is drawn over them",
     CountHiddenCrew},
    {"raiding", "", "whether a thief is on the island",
     [](Session&, Arguments&) { return Say(GameSystem<ThiefInstatiationSystem>().IsRaiding()); }},
});

} // namespace
} // namespace saltmarrow::driver
