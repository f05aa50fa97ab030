// The word that stages a star mission.
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "tools/driver/Game.h"
#include "tools/driver/Script.h"

namespace saltmarrow::driver {
namespace {

// Empties the player's list of active star missions, adds the named row from the game data to it,
// and then lets the mission system add its own.
void DealStarMission(Session&, Arguments& arguments)
{
    DataProviderSystem& data = GameSystem<DataProviderSystem>();
    const auto row = data.GetStarMission(arguments.Text("a star mission's id"));
    StarMissionProgressionData& held = *data.GetStarMissionProgressionData();
    // Clearing has to come first, or it would also remove the mission added next.
    held.activeStarMissions.clear();
    held.AddStarMission(row->id, row->expireTime, row->tag, row->type);
    GameSystem<StarMissionSystem>().TryAddNewMissions();
}

// The constant exists for its initializer, which registers the word.
const bool added = Add<Word>({
    {"deal-star-mission", "ID", "replaces the star missions by that one and a new draw", DealStarMission},
});

} // namespace
} // namespace saltmarrow::driver
