// Words and facts about the crew and the thieves.
#include "engine/base/Lists.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/entities/Contexts.h"
#include "game/crew/states/CrewMemberState.h"
#include "game/framework/camera/CameraService.h"
#include "game/islands/thieves/ThiefInstatiationSystem.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

#include <array>

namespace saltmarrow::driver {
namespace {

void Meet(Session&, Arguments& arguments)
{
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
    const int state = IndexOf(names, name);
    if (state < 0)
        Fail("No crew state is called {}", name);
    int count = 0;
    for (GameEntity member : Entities(GameMatcher::CrewMember))
        count += static_cast<int>(CrewStateOf(member)) == state;
    return Say(count);
}

const bool addedWords = Add<Word>({
    {"meet", "ID", "puts such a crew member, not yet hired, in the middle of the screen", Meet},
});

const bool addedFacts = Add<Fact>({
    {"crew", "for-hire|asked|idle|selected|off-to-harvest|harvesting|fetching|carrying|frozen",
     "how many crew members on the level are so", CountCrew},
    {"raiding", "", "whether a thief is on the island",
     [](Session&, Arguments&) { return Say(GameSystem<ThiefInstatiationSystem>().IsRaiding()); }},
});

} // namespace
} // namespace saltmarrow::driver
