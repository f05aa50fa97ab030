/*
 * Holds the small steps that spawn commands share: building a spawn record, reading its payload,
 * and showing or reporting the result. The functions keep no state of their own.
 */
#include "game/core/commands/spawn/Spawning.h"

#include "game/core/Constants.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/factory/FactoryGUI.h"

namespace saltmarrow {

CommandData SpawnOnGridRecord(std::string objectId)
{
    return {.type = Constants::COMMAND_SPAWN_ON_GRID, .output = std::move(objectId), .count = 1};
}

// The fallback stands in for an absent key alone; a key that holds an empty text returns that
// empty text.
std::string PayloadOr(const CommandData& record, const std::string& key, const std::string& fallback)
{
    return record.payload.contains(key) ? record.payload.at(key) : fallback;
}

void ShowNoSpace(FactoryGUI& factoryGUI, Vec3 worldPos)
{
    factoryGUI.DisplayFloatingTextWorldPos(kNoSpaceText, worldPos, "", kNoticeRise);
}

void PlayAppearAnimation(GameEntity entity)
{
    entity.TweenScale(Vec3(0), Vec3(1), kAppearSeconds, Ease::OutBack);
}

void ReportCreation(StarMissionSystem& starMissions, GameEntity entity, Vec3 position)
{
    // Copied before the first report, so the second does not ask the entity for its type again.
    const std::string typeId = entity.typeId();
    starMissions.TryUpdateStarMission(Constants::SM_CREATE_OBJECT, 1, entity.objectId(), position);
    starMissions.TryUpdateStarMission(Constants::SM_CREATE_TYPE, 1, typeId, position);
}

} // namespace saltmarrow
