#pragma once

#include "game/core/design/Table.h"

#include <string>
#include <vector>

// Design rows of missions, encounters and dialogs.
namespace saltmarrow {

enum class MissionState { NONE, START, UPDATE, COMPLETE };

// One step of the mission chain; table order is story order.
struct MissionData {
    std::string missionId;
    std::string missionStepId;
    int missionIndex = 0;
    std::string rewardId;
    std::string completeTrigger; // the output of the MISSION_TRIGGER command that completes the step
    int stepLoops = 0;
    std::string tutorialCutsceneTrigger;
    MissionState missionState = MissionState::NONE;
    std::string zoneLevelLocation;
    std::string islandLevelLocation;
    std::string triggerObject;
    std::string missionName;
    std::string missionDescription;
    std::string onCompleteCommand;
    int unlockShipLevel = 0;
    bool forceSpawnTriggerObject = false;
    std::string targetObjectId;

    FIELDS(missionId, missionStepId, missionIndex, rewardId, completeTrigger, stepLoops, tutorialCutsceneTrigger,
           missionState, zoneLevelLocation, islandLevelLocation, triggerObject, missionName, missionDescription,
           onCompleteCommand, unlockShipLevel, forceSpawnTriggerObject, targetObjectId)
};

using MissionDataRoot = Table<MissionData>;

struct SideMissionData {
    std::string missionId;
    int minShipLevel = 0;
    int maxShipLevel = 0; // -1: used when no other row fits the level
    std::string tutoralCutsceneTrigger;
    std::string gridObjectId;
    std::string spawnZoneObjectId;

    FIELDS(missionId, minShipLevel, maxShipLevel, tutoralCutsceneTrigger, gridObjectId, spawnZoneObjectId)
};

using SideMissionDataRoot = Table<SideMissionData>;

struct StarMission {
    std::string id;
    std::string tag; // at most one mission of a tag is active
    int minShipLevel = 0;
    std::string type;
    int amount = 0;
    std::string targetId;
    std::string targetImage;
    std::string targetZoneId;
    std::string reward;
    int completeHCcost = 0;
    float expireTime = 0;

    FIELDS(id, tag, minShipLevel, type, amount, targetId, targetImage, targetZoneId, reward, completeHCcost, expireTime)
};

using StarMissionRoot = Table<StarMission>;

// A rung of the arena ladder.
struct PirateBlackListData {
    std::string arenaLevelId;
    std::string opponentObjectId;
    std::string rewardId;
    std::string requiredMissionStepId;

    FIELDS(arenaLevelId, opponentObjectId, rewardId, requiredMissionStepId)
};

using PirateBlackListDataRoot = Table<PirateBlackListData>;

struct ThiefData {
    std::string id;
    int minShipLevel = 0;
    int maxShipLevel = 0; // -1: used when no other row fits the level
    std::vector<std::string> bonusItems;
    std::vector<std::string> stealItems;
    int stealAmount = 0;
    std::string chestObjectId;
    std::string prefab;
    std::string gridShipId;
    std::string zoneShipId;
    float moveSpeed = 0;

    FIELDS(id, minShipLevel, maxShipLevel, bonusItems, stealItems, stealAmount, chestObjectId, prefab, gridShipId,
           zoneShipId, moveSpeed)
};

using ThiefDataRoot = Table<ThiefData>;

enum class Side { RIGHT, LEFT };

// One line of a dialog.
struct DialogData {
    std::string characterName;
    std::string dialogId;
    std::string text;
    std::string characterImage;
    Side characterSide = Side::RIGHT;
    std::string tutorialTrigger;
    std::string onCompleteCommand;
    std::string onStartCommand;

    FIELDS(characterName, dialogId, text, characterImage, characterSide, tutorialTrigger, onCompleteCommand,
           onStartCommand)
};

using DialogDataRoot = Table<DialogData>;

} // namespace saltmarrow
