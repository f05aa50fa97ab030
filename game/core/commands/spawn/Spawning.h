#pragma once

#include "game/core/design/CommandData.h"
#include "game/core/entities/GameEntity.h"

namespace saltmarrow {

// What the spawn commands, and those who run them, have in common.
class FactoryGUI;
class StarMissionSystem;

// A record that spawns one object on the grid, with the animation and the object's spawn command.
CommandData SpawnOnGridRecord(std::string objectId);
// The same, for one of several things that come in a row, so that they lie apart rather than in a heap: it goes to a
// free cell in view with room about it. One that comes from a panel, as a purchase or a reward does, goes near the
// middle of the view; one that comes out of a thing on the island, as loot out of a crate, goes near that thing.
CommandData SpawnApartOnGridRecord(std::string objectId);
inline constexpr char kPlacementKey[] = "placement";
inline constexpr char kPlaceApart[] = "apart";

std::string PayloadOr(const CommandData& record, const std::string& key, const std::string& fallback);

inline constexpr float kNoticeRise = 100; // pixels that a floating text climbs
inline constexpr char kNoSpaceText[] = "NO SPACE";
void ShowNoSpace(FactoryGUI& factoryGUI, Vec3 worldPos);

inline constexpr float kAppearSeconds = 0.5f;
// Grows from nothing.
void PlayAppearAnimation(GameEntity entity);

void ReportCreation(StarMissionSystem& starMissions, GameEntity entity, Vec3 position);

} // namespace saltmarrow
