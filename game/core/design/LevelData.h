#pragma once

#include "game/core/design/GridSettings.h"
#include "game/core/design/Table.h"

#include <string>
#include <vector>

// Design rows of levels and of the parts of them that open with progress.
namespace saltmarrow {

struct LevelDetailsData {
    std::string id; // also the asset id of the level's map
    bool isShip = false;
    bool isIsland = false;
    bool isTavern = false;
    bool isZone = false;
    bool isArena = false;
    bool ignoreIslandDocking = false; // entering does not make it the player's current island
    bool dontPersistAfterVisit = false;
    std::string tag;
    std::string zoneObjectId; // stands for the level at sea; for a ship level, holds the ship's stats
    GridType gridType = GridType::CART;
    FloatVector3 cameraPosition;
    int increaseCrewSize = 0;
    int maxPremiumChestCount = 0;
    int mapPiecesUnlock = 0;
    int shipLevelUnlock = 0;
    bool unlockWithoutVisiting = false;
    int firstVisitCost = 0;
    std::string backgroundPrefab;
    float damageModifier = 0; // 0 means 1
    float HPModifier = 0;     // 0 means 1
    std::vector<std::string> islandMainResources;

    FIELDS(id, isShip, isIsland, isTavern, isZone, isArena, ignoreIslandDocking, dontPersistAfterVisit, tag,
           zoneObjectId, gridType, cameraPosition, increaseCrewSize, maxPremiumChestCount, mapPiecesUnlock,
           shipLevelUnlock, unlockWithoutVisiting, firstVisitCost, backgroundPrefab, damageModifier, HPModifier,
           islandMainResources)
};

using LevelDetailsDataRoot = Table<LevelDetailsData>;

// An area of a zone that opens at a pirate level.
struct ZoneMapData {
    std::string zoneLevelId;
    int pirateLevel = 0;
    std::string layerId;
    std::string areaCloudId;
    IntVector2 cloudSize;

    FIELDS(zoneLevelId, pirateLevel, layerId, areaCloudId, cloudSize)
};

using ZoneMapDataRoot = Table<ZoneMapData>;

// A cloud that locks cells of an island.
struct CloudData {
    std::string gridObjectId;
    std::string groupTag; // clouds of one tag open together
    int unlockAtShipLevel = 0;
    std::string onUnlockCommand;

    FIELDS(gridObjectId, groupTag, unlockAtShipLevel, onUnlockCommand)
};

using CloudDataRoot = Table<CloudData>;

struct PirateLevelConfig {
    int pirateLevel = 0;
    int levelUpXp = 0;
    std::vector<std::string> hints;

    FIELDS(pirateLevel, levelUpXp, hints)
};

} // namespace saltmarrow
