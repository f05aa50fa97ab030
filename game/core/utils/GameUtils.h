#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/OrderedMap.h"
#include "game/core/Ptr.h"
#include "game/core/components/LootHolderComponent.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace saltmarrow {
class Camera;
class DatabaseService;
class DataProviderSystem;
class GridService;
class GUIService;
class LevelPersistentSystem;
class Routine;
class SceneSystem;
} // namespace saltmarrow

// Small functions that every part of the game uses.
namespace saltmarrow::GameUtils {

// What lies under a screen point

// A view that is `ignored`, such as that of the thing being dragged under the finger, is passed over.
ObjectRef GetInputTarget(Vec2 screenPos, Handle<Camera> camera, ObjectRef ignored = {});
GameEntity GetInputTarget(Vec2 screenPos, const SceneSystem& sceneSystem, Handle<Camera> camera,
                          ObjectRef ignored = {});
Vec3 GetPlaneTouchPos(Vec2 screenPos, Handle<Camera> camera);
// The grid cell under the point where the finger's ray meets the ground, or none.
GameEntity GetInputCellOnGrid(Vec2 screenPos, Handle<Camera> camera, const GridService& gridService);
// The entity that is hit or, failing that, the occupant of the cell there. With `forceOnGrid` a hit on anything but a
// grid object gives way to the cell's occupant too.
GameEntity GetInputTargetOnGrid(Vec2 screenPos, const SceneSystem& sceneSystem, Handle<Camera> camera,
                                GridService& gridService, bool forceOnGrid, ObjectRef ignored = {});
// The screen rectangle that the sprites of a view that are switched on fill; none when it shows none.
std::optional<Rect> GetScreenPicture(ObjectRef view, const Camera& camera);

// Drawing order. The entity forms do nothing without a view.

// Also sets every order to 0.
void SetSortingLayer(GameEntity entity, const std::string& layerName);
void SetSortingLayer(ObjectRef object, const std::string& layerName);
// The renderers get consecutive orders, in tree order.
void SetSpriteSortingOrder(GameEntity entity, int sortingOrder);
void SetSpriteSortingOrder(ObjectRef object, int sortingOrder);
void SetRendererSortingOrder(GameEntity entity, int sortingOrder);
void SetRendererSortingOrder(ObjectRef object, int sortingOrder);
int GetBaseSortingOrder(GameEntity entity);

// Tiled sprites and flashes

void SetMaterialTiling(ObjectRef object, Vec2 tiling, bool includeChild);
void SetMaterialOffset(ObjectRef object, Vec2 offset, bool includeChild);
// An axis that leaves [-1, 1] starts again at 0.
void AddOffsetMaterial(ObjectRef object, Vec2 amount, bool includeChild);

// `flashLerpLength` is the seconds that a full overlay takes to fade.
void Flash2D(GameEntity entity, float flashLerpLength);
void FlashUI(ObjectRef parent, float flashLerpLength);
void FlashUI(const std::string& panelId, const std::string& viewId, GUIService& guiService, float flashLerpLength);

// Delays

// On the real clock a time of 0 calls back at once; on the engine clock it takes a frame. The game clock plays no part.
void DelayedCall(float time, Action callback, bool ignoreTimeScale);
Routine WaitForRealSeconds(float time, Action callback);
Routine WaitForEngineSeconds(float time, Action callback);

// Values, times and prices

// An object of level n is worth 2^n in an order.
int Level2OrderValue(int level);
int OrderValue2Level(int orderValue);
// "59s", "1m 01s", "1h", "1h 01m 01s", "1d 1h 01m".
std::string GetFormattedTime(float time, bool showSeconds);
// Falls with the time left, from the price + 1 down to 1; 0 for an object without a timer.
int GetHCSpeedUpCost(GameEntity entity, const GridObjectDataExtension& gridObjectData);
int GetHCSpeedUpCost(GameEntity entity, const OrderListData& orderListData);
int GetHCCostForSC(int scCost, float HCtoSC);

// Loot

using LootList = std::vector<LootHolderComponent::Loot>;

bool DoesChestContainGuaranteedRewards(const LootData& lootData, DatabaseService& database,
                                       const ProgressionData& progressionData);
bool DoesChestContainChanceRewards(const LootData& lootData, DatabaseService& database,
                                   const ProgressionData& progressionData);
// The three lists below, in their order; nothing when the pirate level is too low for the row.
LootList BuildLootFromData(DatabaseService& database, const LootData& lootData, const ProgressionData& progressionData);
LootList BuildLootFromGuaranteedList(const LootData& lootData);
LootList BuildLootFromGuaranteedLootIds(DatabaseService& database, const ProgressionData& progressionData,
                                        const LootData& lootData);
LootList BuildLootFromChanceList(DatabaseService& database, const ProgressionData& progressionData,
                                 const LootData& lootData);

// Crew, levels and zones

// The accepted members' rows by unique id, lowest star level first. Without a list, of all hired members.
OrderedMap<std::int64_t, Ptr<const CrewMemberData>>
GetSortedCrewMembers(DatabaseService& database, const std::function<bool(const PlayerCrewMember&)>& predicate,
                     const std::vector<PlayerCrewMember>* playerCrewMembers = nullptr);
// The asset ids of the world-map icons of what stands on the island.
std::vector<std::string> GetIconsForIsland(const std::string& islandLevelId, DatabaseService& database);
int GetMapPiecesNeededUntilPreviousZone(DataProviderSystem& dataProvider, const std::string& currentZoneId);
bool IsZoneUnlocked(DataProviderSystem& dataProvider, const std::string& zoneId);
// Builds the level's first record when it has none.
Ptr<RuntimeLevelData> GetRuntimeLevelData(DatabaseService& database, LevelPersistentSystem& levelPersistent,
                                          const std::string& levelId);

// The frame rate

void CreateFPSCounter();
// "0" without a counter.
std::string GetFramesPerSecond();

} // namespace saltmarrow::GameUtils
