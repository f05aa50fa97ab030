/*
 * Gathers the numbers, ids and lists that tune the game as a whole: cameras and grids, the start
 * of play, distances, prices, cooldowns and level limits. It has no logic and checks nothing, so
 * code that reads a value must cope with 0, an empty text or an empty list. Each member is
 * declared in a block with related ones and listed again in FIELDS at the end, in the same order.
 */
#pragma once

#include "game/core/design/GridSettings.h"
#include "game/core/design/Table.h"

#include <string>
#include <vector>

namespace saltmarrow {

// The game's global tuning. Field names are the names in the JSON, misspelt ones included.
struct GameConfig {
    std::string id;

    // Numbers and flags carry an initialiser because a plain local GameConfig would otherwise
    // leave them indeterminate; texts, lists and the like construct themselves.
    float cameraInertiaDuration = 0;
    // The iso values go with the skewed grid of islands and ships, the cart values further down
    // with the flat grid of the sea. The two sets are not mirror images: only iso has a boundary
    // centre, and only cart has a position offset.
    float isoCameraInitZoom = 0;
    float cameraZoomSpeed = 0;
    FloatRange isoCameraZoomRange;
    FloatRange isoCameraStretchedZoomRange;
    FloatVector3 isoCameraBoundaryCenter;
    FloatVector3 isoCameraInitRot;
    // GridSettings starts out as GridType::CART, here as well, so the data has to name ISO for
    // this grid.
    GridSettings isoGridSettings;
    FloatRange cartCameraZoomRange;
    FloatRange cartCameraStretchedZoomRange;
    float cartCameraInitZoom = 0;
    FloatVector3 cartCameraPosOffset;
    FloatVector3 cartCameraInitRot;
    GridSettings cartGridSettings;
    float cameraBoundaryRadius = 0;

    // These are ids, not indexes. An id left empty finds no row through TableQueries::FirstWith,
    // which treats the empty key as matching nothing.
    std::string initialLevel;
    // The spelling is part of the data format: correcting it here means changing the key in the
    // JSON at the same time.
    std::string initalShip;
    std::string initialZoneLevel;

    float minDistanceShipIsland = 0;
    float minIslandAutoEntranceDistance = 0;
    float islandAutoEntranceAngle = 0;
    float islandAutoEntranceTime = 0;
    float minShipTapCollectDistance = 0;
    float minShipAutoCollectDistance = 0;
    float autoCollectDelay = 0;
    float joystickRadius = 0;
    bool canDragJoystick = false;

    float dialogSpamDelay = 0;
    TextPairs miniMapNavigators;
    float miniMapScaleValue = 0;
    float miniMapCoverageRadius = 0;
    float minHarvestDistance = 0;

    int initialSC = 0;
    int initialHC = 0;
    int itemShopSlots = 0;
    // A whole number, as dynamicTradeCoolodown is, while quickTravelChargeCooldown and
    // crackedShipTileCooldown are floats. A fraction such as 0.5 cannot be held here.
    int itemShopRefreshTime = 0;
    int itemShopResetCost = 0;

    std::string arenaSpawnPointId;
    std::string initialWorldMapZoneId;
    std::vector<std::string> visibleZonesOnWorldMap;
    float worldMapPulseAnimationTick = 0;
    float worldMapUIScale = 0;
    float worldMapGroupZoneSpawnerShowtime = 0;
    float worldMapGroupZoneSpawnerTouchDistance = 0;

    int shipRespawnSCCost = 0;
    int enableShipRespawnSCCostShipLevel = 0;
    int quickTravelCharges = 0;
    float quickTravelChargeCooldown = 0;
    // A float, although most levels here are ints; holdSelectUnlockLevel is another. Compared with
    // a whole level, 5.5 divides 5 from 6, so a fraction has an effect and should not be cut off
    // on the way.
    float infiniteQuickTravelUntilLevel = 0;

    std::string startMissionStepId;
    float updateMissionDialogTime = 0;
    float holdSelectElapseTime = 0;
    float holdSelectUnlockLevel = 0;
    float sailReminderDelayTime = 0;
    IntRange sailReminderMinMaxLevelActive;
    float orderHintMaxShowTime = 0;
    float minFishingDistance = 0;

    int unlockTradeAtTavernAtShipLevel = 0;
    // A range rather than one duration, as for sideMissionCooldown, so code that needs a single
    // time has to choose one within it.
    FloatRange thiefSystemCooldown;
    FloatRange sideMissionCooldown;
    int timerSpeedUpGobalHC = 0;

    std::vector<std::string> banditsInZoneLevel;
    int minBanditCountPerZone = 0;
    std::string banditSpawnGroupId;
    float banditResetTime = 0;

    std::vector<std::string> dynamicTradeIds;
    int dynamicTradeMinShipLevel = 0;
    int dynamicTradeCoolodown = 0;

    int maxCloudAmount = 0;
    std::vector<std::string> cloudPrefabs;
    float cloudAddPercHp = 0;
    float cloudMovementSpeed = 0;
    float cloudHPResetMaxDistance = 0;
    float cloudGridBorderOffset = 0;
    std::string enableCloudAtZone;

    // A rate with a fraction, while amounts such as initialSC are ints: 3 at a rate of 2.5 makes
    // 7.5, which the converting code has to round. At the default 0 every amount converts to
    // nothing, and dividing by the rate to go the other way would not give a usable number.
    float HCtoSC = 0;
    std::vector<std::string> mercenarySCShipCollect;
    std::vector<std::string> mercenaryHCShipCollect;
    // One cost for the whole HC list, not one for each entry. The SC list has no cost beside it in
    // this struct.
    int mercenaryHCCollectCost = 0;

    int minCrackedShipTiles = 0;
    int enableCrackedShipTileShipLevel = 0;
    float crackedShipTileCooldown = 0;

    int shipIncreaseCrewSizeCost = 0;
    int shipMaxCrewSize = 0;

    std::vector<std::string> rescueEncounterGroupSpawners;
    std::vector<std::string> rescueEncounterZoneEnable;
    float rescueEncounterRefreshTime = 0;

    int pointInterestMinShipLevel = 0;
    IntRange pointInterestMinMaxDistance;
    int pointInterestMaxAvailable = 0;
    float pointInterestHUDDistance = 0;

    int fogSailCircleRadius = 0;
    int fogIslandCircleRadius = 0;
    int fogRedrawMinDistance = 0;
    int zoneInvisibleWallParticlesAmount = 0;
    int zoneAreaCloudParticlesAmount = 0;
    int zoneMapNextAreaUnlockVisbileAmount = 0;

    std::vector<std::string> sailReminderBlockersObjectTypeIds;
    std::vector<std::string> resourceNodeMapping;
    // The three lists of name parts are independent and may differ in length, so an index valid in
    // one can be out of range in another. Each starts out empty, so check its size before taking
    // an entry.
    std::vector<std::string> shipDisplayNamePrefixs;
    std::vector<std::string> shipDisplayNames;
    std::vector<std::string> shipDisplayNameSufixs;

    // A member left out of this list still compiles, but the JSON cannot reach it and it keeps its
    // default. Add a new value both above and here.
    FIELDS(id, cameraInertiaDuration, isoCameraInitZoom, cameraZoomSpeed, isoCameraZoomRange,
           isoCameraStretchedZoomRange, isoCameraBoundaryCenter, isoCameraInitRot, isoGridSettings, cartCameraZoomRange,
           cartCameraStretchedZoomRange, cartCameraInitZoom, cartCameraPosOffset, cartCameraInitRot, cartGridSettings,
           cameraBoundaryRadius, initialLevel, initalShip, initialZoneLevel, minDistanceShipIsland,
           minIslandAutoEntranceDistance, islandAutoEntranceAngle, islandAutoEntranceTime, minShipTapCollectDistance,
           minShipAutoCollectDistance, autoCollectDelay, joystickRadius, canDragJoystick, dialogSpamDelay,
           miniMapNavigators, miniMapScaleValue, miniMapCoverageRadius, minHarvestDistance, initialSC, initialHC,
           itemShopSlots, itemShopRefreshTime, itemShopResetCost, arenaSpawnPointId, initialWorldMapZoneId,
           visibleZonesOnWorldMap, worldMapPulseAnimationTick, worldMapUIScale, worldMapGroupZoneSpawnerShowtime,
           worldMapGroupZoneSpawnerTouchDistance, shipRespawnSCCost, enableShipRespawnSCCostShipLevel,
           quickTravelCharges, quickTravelChargeCooldown, infiniteQuickTravelUntilLevel, startMissionStepId,
           updateMissionDialogTime, holdSelectElapseTime, holdSelectUnlockLevel, sailReminderDelayTime,
           sailReminderMinMaxLevelActive, orderHintMaxShowTime, minFishingDistance, unlockTradeAtTavernAtShipLevel,
           thiefSystemCooldown, sideMissionCooldown, timerSpeedUpGobalHC, banditsInZoneLevel, minBanditCountPerZone,
           banditSpawnGroupId, banditResetTime, dynamicTradeIds, dynamicTradeMinShipLevel, dynamicTradeCoolodown,
           maxCloudAmount, cloudPrefabs, cloudAddPercHp, cloudMovementSpeed, cloudHPResetMaxDistance,
           cloudGridBorderOffset, enableCloudAtZone, HCtoSC, mercenarySCShipCollect, mercenaryHCShipCollect,
           mercenaryHCCollectCost, minCrackedShipTiles, enableCrackedShipTileShipLevel, crackedShipTileCooldown,
           shipIncreaseCrewSizeCost, shipMaxCrewSize, rescueEncounterGroupSpawners, rescueEncounterZoneEnable,
           rescueEncounterRefreshTime, pointInterestMinShipLevel, pointInterestMinMaxDistance,
           pointInterestMaxAvailable, pointInterestHUDDistance, fogSailCircleRadius, fogIslandCircleRadius,
           fogRedrawMinDistance, zoneInvisibleWallParticlesAmount, zoneAreaCloudParticlesAmount,
           zoneMapNextAreaUnlockVisbileAmount, sailReminderBlockersObjectTypeIds, resourceNodeMapping,
           shipDisplayNamePrefixs, shipDisplayNames, shipDisplayNameSufixs)
};

} // namespace saltmarrow
