#pragma once

#include "game/core/ValueTypes.h"
#include "game/core/commands/BaseCommand.h"
#include "game/core/data/RecordsFwd.h"

#include <string_view>
#include <vector>

namespace saltmarrow {

class DataProviderSystem;
class ExtensionsSystem;
class SceneSystem;
class TILED_DataProvider;
class TILED_MapReader;

// Swaps the ship for the ship level `output`, fully repaired, and carries its load and fittings over.
class UpdateShipCommand final : public BaseCommand {
private:
    using EntityList = std::vector<GameEntity>;

    void ExecuteBodyCommand(const CommandRun& run) override;

    void DestroyEmptyTiles();
    // These two take the cells away from under what they return.
    EntityList GetShipOccupants();
    EntityList GetShipExtensions();
    EntityList TakeOccupants(std::string_view cellTypeId);
    // Gives where the ship's map begins on the grid.
    IntVector2 LoadShipLevel(const std::string& shipLevel, const LevelDetailsData& currentLevelDetails);
    void SpawnShipObjects(const std::string& shipLevel, IntVector2 offsets);
    void RepositionOccupantsAndExtensions(const EntityList& occupants, const EntityList& extensions);
    static void UpdatePlayerShipLevel(PlayerData& playerData, const LevelDetailsData& currentLevelDetails,
                                      const std::string& shipLevelId);
    void UpdateShipStats(const LevelDetailsData& levelDetails);
    void SpawnPremiumChests(const LevelDetailsData& levelDetails);
    void CheckIfUnlocksZones(PlayerData& playerData, const GameConfig& gameConfig);
    void UpdateUINotifications();

    Inject<TILED_MapReader> mapReader;
    Inject<TILED_DataProvider> tiledDataProvider;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<ExtensionsSystem> extensionsSystem;
};

} // namespace saltmarrow
