/*
 * Swaps the backdrop when a level-load event arrives. The one on show is switched off first, then
 * the new level's prefab is taken from the pool, reset and placed, at the origin unless the level
 * is a zone.
 */
#include "game/sea/zones/BackgroundSelectorSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/LevelData.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/tiled/TILED_DataProvider.h"

namespace saltmarrow {

void BackgroundSelectorSystem::Initialize()
{
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_LOAD_LEVEL);
}

void BackgroundSelectorSystem::Receive(const std::string&, const std::string& levelId)
{
    // The member is emptied before the early returns below, so a level without a backdrop leaves
    // none on show and no old reference behind.
    if (const ObjectRef shown = std::exchange(background, {}))
        shown->SetActive(false);

    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetails(levelId);
    if (!level || level->backgroundPrefab.empty())
        return;

    Vec3 position(0);
    if (level->isZone) {
        const IntVector2 size = tiledDataProvider->GetMapSize(database->GetAssetPath(levelId));
        const Vec2 tile = dataProvider->GetGameConfig()->cartGridSettings.cellSpacing;
        // Rows run towards negative z. A map of 40 by 20 tiles, each 2 by 2, has its middle at
        // (40, 0, -20).
        position = Vec3(size.x * tile.x, 0, -size.y * tile.y) * 0.5f;
    }
    background = FactoryPool::GetPooled(database->GetAssetPath(level->backgroundPrefab));
    // A pooled object can still carry the transform of an earlier use, so rotation, scale and
    // position are all set.
    background->SetLocalRotation(kNoRotation);
    background->SetLocalScale(Vec3(1));
    background->SetPosition(position);
}

} // namespace saltmarrow
