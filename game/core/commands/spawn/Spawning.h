#pragma once

#include "game/core/design/CommandData.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

// What the spawn commands, and those who run them, have in common.
class FactoryGUI;
class StarMissionSystem;

// A record that spawns one object on the grid, with the animation and the object's spawn command.
CommandData SpawnOnGridRecord(std::string objectId);

std::string PayloadOr(const CommandData& record, const std::string& key, const std::string& fallback);

inline constexpr float kNoticeRise = 100; // pixels that a floating text climbs
inline constexpr char kNoSpaceText[] = "NO SPACE";
void ShowNoSpace(FactoryGUI& factoryGUI, Vec3 worldPos);

inline constexpr float kAppearSeconds = 0.5f;
// Grows from nothing.
void PlayAppearAnimation(GameEntity entity);

void ReportCreation(StarMissionSystem& starMissions, GameEntity entity, Vec3 position);

} // namespace saltmarrow
