#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/ValueTypes.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

#include <string>
#include <vector>

namespace saltmarrow {

class CommandSystem;
class DataProviderSystem;
class DatabaseService;
class SceneSystem;
class TILED_MapReader;
struct CrewObjectData;

// Decides which crew members appear on a level, and where. Members are built anew at every load: only those who wait to
// be hired are saved with a level, and the ship's crew follows the player.
class CrewObjectLoaderSystem final : public IInitializeSystem {
public:
    void Initialize() override;

    // The level's own members, from its record or else from its map.
    void SpawnCrewMembersOnGrid(const LevelDetailsData& levelDetails, IntVector2 offset = {});
    // The ship's crew, except those who are away. Both forms do nothing on a level without the ship.
    void SpawnCrewMembersOnShip();
    // Those of the list who belong to the ship's crew.
    void SpawnCrewMembersOnShip(const std::vector<PlayerCrewMember>& crewMembers);
    // Everybody who has been met and not hired.
    void SpawnCrewMembersAtTavern();
    void RemoveCrewMembersFromLevel(const std::vector<PlayerCrewMember>& crewMembers);

    static CrewObjectData BuildCrewObjectData(GameEntity entity);
    // Whether the member stands about on the level, not yet hired.
    static bool IsWaitingToBeHired(GameEntity member);
    // Those on the level who wait to be hired and whom the level's record does not keep, such as anyone on the deck of
    // the ship: once the player leaves, they are found only in the crew list.
    std::vector<PlayerCrewMember> CandidatesLeftBehind(const LevelDetailsData& level) const;
    // For a cell of a map's crew layer; the member gets an identity to keep.
    CrewObjectData BuildCrewObjectData(IntVector2 cell, const std::string& objectId);

private:
    Vec3 PositionOf(IntVector2 mapCell) const;

    Inject<TILED_MapReader> TILED_mapReader;
    Inject<CommandSystem> commandSystem;
    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;

    Ptr<ExpeditionProgressionData> expeditionProgressionData;
    Ptr<CrewData> crewData;
    Ptr<const GameConfig> gameConfig;
};

} // namespace saltmarrow
