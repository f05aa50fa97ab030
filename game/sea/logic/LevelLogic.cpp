/*
 * Describes levels from their saved records and maps. GetLevelResourceInfos starts from the save
 * if there is one and otherwise from the map's grid, then adds the level id and the cloud data in
 * a second pass that serves both cases. Timers in a save are as old as the save, so they are
 * reduced by the time that has passed since.
 */
#include "game/sea/logic/LevelLogic.h"

#include "engine/base/Lists.h"
#include "game/core/save/PlayerData.h"
#include "game/core/save/RuntimeLevelData.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/sea/logic/IGameLogic.h"

namespace saltmarrow {

namespace {

LevelResourceInfo DescribeSaved(const RuntimeGridObjectData& object, float secondsSinceSave)
{
    using States = OrderListComponent::States;
    const bool hasOrderList = object.orderList && !object.orderList->empty();
    LevelResourceInfo info{.ResourceId = object.id, .ResourceType = object.typeId};
    if (hasOrderList && object.currentOrderState == States::UNDER_COMPLETION) {
        info.HasOrder = true;
        // With 90 seconds left at the save and 30 gone since, 60 remain. After 120 seconds the
        // result is -30, which readers take as run out, so it needs no clamping.
        info.CooldownTimer = object.completionTime - secondsSinceSave;
    } else if (!hasOrderList || object.currentOrderState == States::COMPLETE_READY) {
        // This branch covers objects without orders and those whose order is complete; both use
        // the object's general timer. An order in another state falls through and keeps the
        // defaults, no order and -1.
        info.HasOrder = hasOrderList;
        info.CooldownTimer = object.timedCommEnabled ? object.remainingTime - secondsSinceSave : -1;
    }
    return info;
}

} // namespace

std::string LevelLogic::CurrentLevelId() const
{
    return gameLogic.PlayerData()->currentLevelId;
}

bool LevelLogic::IsLevelUnvisited(const std::string& levelId) const
{
    // A level that unlocks without a visit never counts as unvisited, whatever the visited list
    // says. The id must have level details, since the result is dereferenced directly.
    return !gameLogic.GetLevelDetails(levelId)->unlockWithoutVisiting &&
           !Contains(gameLogic.ProgressionData()->visitedIslands, levelId);
}

std::vector<LevelResourceInfo> LevelLogic::GetLevelResourceInfos(const std::string& levelId) const
{
    const TiledLevelData grid = gameLogic.GetGridObjects(levelId);
    std::vector<LevelResourceInfo> infos;
    if (const Ptr<RuntimeLevelData> saved = gameLogic.TryGetRunTimeLevelData(levelId)) {
        // Taken once, so the timers of all objects refer to the same moment.
        const float elapsed = SecondsSinceSaved(*saved);
        for (const auto& object : saved->runtimeGridObjects)
            infos.push_back(DescribeSaved(*object, elapsed));
    } else {
        for (const auto& [cell, objectId] : grid.objectDictionary)
            infos.push_back({.ResourceId = objectId});
    }

    for (LevelResourceInfo& info : infos) {
        info.LevelId = levelId;
        // Clouds are recognised by their id in the map, also for objects from a save. For the rest
        // UnlockLevel stays at -1.
        info.IsCloud = FindIf(grid.cloudDictionary, [&](const auto& cloud) { return cloud.second == info.ResourceId; });
        if (info.IsCloud)
            info.UnlockLevel = gameLogic.GetCloudData(info.ResourceId)->unlockAtShipLevel;
    }
    return infos;
}

} // namespace saltmarrow
