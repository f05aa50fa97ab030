// FactoryEntity's recipes for what floats and flies at sea.
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tweens/Tween.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/framework/factory/EntityRecipe.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/tiled/TILED_DataProvider.h"

namespace saltmarrow {

using namespace EntityRecipe;

namespace {

// The same for whatever has stats, while acceleration and turn speed come from the row.
constexpr float kTurnAcceleration = 80;
constexpr float kTrailLingerSeconds = 10;
constexpr float kParticleSettleSeconds = 0.5f;

CommandComponent CommandsOf(const ZoneObjectData& data)
{
    return {.onSpawnCommand = data.onSpawnCommand,
            .onTapCommand = data.onTapCommand,
            .onDoubleTapCommand = data.onDoubleTapCommand,
            .onDestroyCommand = data.onDestroyCommand,
            .onTimeoutCommand = data.onTimeoutCommand,
            .onLevelLoadCommand = data.onLevelLoadCommand,
            .onShipCollectCommand = data.onShipCollectCommand};
}

// Describes the group but puts nobody in it. An empty new group does not destroy its spawner,
// because destroyIfGroupEmpty is looked at only when a member leaves.
GroupSpawnerComponent GroupOf(const ZoneObjectData& data)
{
    return {.type = data.groupSpawnerType,
            .initGroupSize = data.groupInitSize,
            .maxSize = data.groupMaxSize,
            .containedObjectId = data.singleGroupObjectId,
            .containedArrayObjectIds = data.arrayGroupObjectIds,
            .destroyIfGroupEmpty = data.destroyIfGroupEmpty};
}

// Stretches a view of one cell over many, and fills it with particles that soon stand still.
void Stretch(ObjectRef view, IntVector2 cells, int particlesPerCell)
{
    // The map's y runs along the view's z, so 20 by 1 cells turn a scale of (1, 1, 1) into (20, 1,
    // 1). This counts on the clean-up having reset the scale.
    view->SetLocalScale(view->LocalScale() * Vec3(cells.x, 1, cells.y));
    const Handle<ParticleSystem> particles = view->GetComponentInChildren<ParticleSystem>();
    // Burst and limit are equal, so that the whole amount can appear at once: 5 per cell over 20
    // by 1 cells makes 100. The view must contain a particle system.
    particles->burst = particles->maxParticles = particlesPerCell * cells.x * cells.y;
    // A pooled view has started already, with the numbers of its last use.
    particles->Stop();
    particles->Clear();
    particles->Play();
    // Tied to the view, so that cancelling the view's tweens on release also drops this pause.
    Tween::DelayedCall(view, kParticleSettleSeconds, [particles] { particles->Pause(); });
}

} // namespace

GameEntity FactoryEntity::CreateZoneObject(const std::string& objectId, const std::string& zoneLevelId,
                                           bool includeView)
{
    const Ptr<const ZoneObjectData> data = Require<ZoneObjectData>(objectId);
    const GameEntity entity = CreateObject(*data, data->level);
    const UnfinishedEntity unfinished(entity);
    // For a spawner this is the timer that OnMemberLeft switches on again when a place becomes
    // free.
    if (!data->onTimeoutCommand.empty())
        AddTimer(entity, data->groupSpawnTimeout, !data->disableTimeoutOnAwake);
    entity.SetPersistZoneObject(data->persistInZone);
    entity.SetIgnoreZoneCompletion(data->ignoreZoneCompletion);
    entity.SetMinimapNavigator(IsMinimapNavigator(data->typeId));
    if (data->groupSpawnerType != GroupSpawnerType::NONE)
        entity.AddGroupSpawner(GroupOf(*data));
    entity.AddCommand(CommandsOf(*data));
    entity.AddZoneObject({data->showOnMap});
    entity.SetFish(data->typeId == Constants::OBJECT_TYPE_FISH);

    const std::string zoneId = zoneLevelId.empty() ? dataProvider->GetPlayerData()->currentZoneLevelId : zoneLevelId;
    // Must come before the view, because AddZoneView asks for the stats to decide on state
    // effects. An object without a stats row gets no hit points, weapons or AI.
    if (const Ptr<const ZoneObjectStatsData> stats = dataProvider->GetZoneObjectStatsData(objectId))
        AddZoneStats(entity, *stats, zoneId);
    if (includeView) {
        AddZoneView(entity, zoneId);
        AddHUDData(entity);
        Announce(Constants::EVENT_ZONE_ENTITY_CREATION, entity);
    }
    return entity;
}

void FactoryEntity::AddZoneStats(GameEntity entity, const ZoneObjectStatsData& stats, const std::string& zoneId)
{
    const Ptr<PlayerData> player = dataProvider->GetPlayerData();
    const bool isPlayer = stats.movementType == Constants::ZONE_OBJECT_PLAYER_MOVEMENT;
    const float hpModifier = dataProvider->GetZoneHPModifier(zoneId);
    // The zone's modifier scales both the hit points and their cap. With a modifier of 1.5, 75 hp
    // under a cap of 100 gives 112.5, cut to 112, and 120 hp gives 150. The player's ship ignores
    // the modifier: 230 extended hp under a cap of 200 stays at 200.
    const float hp = std::trunc(isPlayer ? Clamp(player->maxShipExtendedHp(), 0, stats.hpCap)
                                         : Clamp(hpModifier * stats.hp, 0, hpModifier * stats.hpCap));

    // The player's extensions are added before the speed cap applies, so 8 plus 3 under a cap of
    // 10 gives 10. Acceleration has no cap. Current and maximum hit points start equal.
    entity.AddZoneObjectStats({
        .DisplayName = DrawShipName(),
        .movementType = stats.movementType,
        .acceleration = stats.acceleration + (isPlayer ? player->shipAccelerationExtension : 0),
        .turnAcceleration = kTurnAcceleration,
        .maxSpeed = Clamp(stats.maxSpeed + (isPlayer ? player->shipSpeedExtension : 0), 0, stats.maxSpeedCap),
        .maxTurnSpeed = stats.turnSpeed,
        .hp = hp,
        .maxHp = hp,
        .armor = stats.armor,
        .groupId = stats.groupId,
        .isPlayer = isPlayer,
    });
    // Only these two movement types get an AI, and it needs a first state to start from.
    if (stats.movementType == Constants::ZONE_OBJECT_AI_FLEE_MOVEMENT ||
        stats.movementType == Constants::ZONE_OBJECT_AI_FIGHTER_MOVEMENT)
        entity.AddAIShip({}).ChangeState(AIShipState::ROAMING);
    entity.SetDamageable(stats.isDamageable);
    // Unlike the hit points, the damage modifier of the zone applies to the player's listed
    // weapons too.
    TryAttachWeaponsTo(entity, stats.weaponList, dataProvider->GetZoneDamageModifier(zoneId));
}

std::string FactoryEntity::DrawShipName()
{
    const Ptr<const GameConfig> config = dataProvider->GetGameConfig();
    const std::string& name = Random::Pick(config->shipDisplayNames);
    // A name gets either a suffix or a prefix, never both and never neither: "Heron" becomes
    // "Heron Star" or "Old Heron".
    if (Random::Value() > 0.5f)
        return name + " " + Random::Pick(config->shipDisplayNameSufixs);
    return Random::Pick(config->shipDisplayNamePrefixs) + " " + name;
}

void FactoryEntity::AddZoneView(GameEntity entity, const std::string& zoneId)
{
    // The view comes first, since the steps below read it.
    AddPooledView(entity);
    AddRigidbody(entity);
    AddColliders<BoxCollider>(entity);
    StretchOverZone(entity, zoneId);
    // The smoke needs a pivot from the view's own component, so a plain view goes without state
    // effects.
    if (entity.hasZoneObjectStats() && entity.view().viewEngineComponent)
        entity.AddZoneObjectStateVFX({entity.GetPivot(Constants::VIEW_SMOKE_FX_PIVOT_KEY)});
}

void FactoryEntity::StretchOverZone(GameEntity entity, const std::string& zoneId)
{
    const Ptr<const GameConfig> config = dataProvider->GetGameConfig();
    // A function and not a value, so that the map is consulted only for walls. On a map of 40 by
    // 30, a horizontal wall covers 40 by 1 cells and a vertical one 1 by 30. Types not named below
    // keep their size.
    const auto mapSize = [&] { return tiledDataProvider->GetMapSize(database->GetAssetPath(zoneId)); };
    const ObjectRef view = entity.viewObject();
    if (entity.typeId() == Constants::ZONE_HORIZONTAL_INVISIBLE_WALL_OBJECT_TYPE_ID)
        Stretch(view, {mapSize().x, 1}, config->zoneInvisibleWallParticlesAmount);
    else if (entity.typeId() == Constants::ZONE_VERTICAL_INVISIBLE_WALL_OBJECT_TYPE_ID)
        Stretch(view, {1, mapSize().y}, config->zoneInvisibleWallParticlesAmount);
    else if (entity.typeId() == Constants::ZONE_CLOUD_OBJECT_TYPE_ID)
        Stretch(view, dataProvider->GetZoneMapCloudSize(zoneId, entity.objectId()),
                config->zoneAreaCloudParticlesAmount);
}

void FactoryEntity::TryAttachWeaponsTo(GameEntity entity, const std::vector<std::string>& weaponIds,
                                       float damageModifier)
{
    // Gathered in full before the entity is touched, so that an unknown id throws and leaves its
    // present weapons as they were. A list that is found complete replaces those weapons and does
    // not add to them.
    std::vector<Weapon> weapons;
    for (const std::string& id : weaponIds) {
        const Ptr<const WeaponStatsData> stats = dataProvider->GetWeaponStatsData(id);
        if (!stats)
            Fail("There is no WeaponStatsData \"{}\"", id);
        weapons.emplace_back(*stats, damageModifier);
    }
    if (!weapons.empty())
        entity.ReplaceWeapons({std::move(weapons)});
}

GameEntity FactoryEntity::CreateBullet(Vec3 shootPos, Vec3 targetPos, GameEntity shooter,
                                       const WeaponStatsData& weaponStats)
{
    const GameEntity bullet = CreateWithView(weaponStats.bulletPrefab);
    const UnfinishedEntity unfinished(bullet);
    // Must precede the trail, which copies its starting place from the bullet.
    bullet.SetPosition(shootPos);
    CreateBulletTrailEntity(bullet, weaponStats.bulletTrailPrefab);
    AddRigidbody(bullet);
    bullet.AddZoneObject({});
    AddColliders<BoxCollider>(bullet);
    // The previous position starts at the muzzle, so the first step is measured from where the
    // shot was fired.
    bullet.AddBullet({.shootPos = shootPos,
                      .previousPos = shootPos,
                      .targetPos = targetPos,
                      .shooter = shooter,
                      .weaponStats = weaponStats});
    // A weapon without a spawn effect is fine, as an empty id makes nothing. The returned entity
    // is not kept, so the effect's row needs a positive active time to end by itself.
    CreateVFX(weaponStats.spawnVfx, shootPos);
    return bullet;
}

void FactoryEntity::CreateBulletTrailEntity(GameEntity bullet, const std::string& templateKey)
{
    // An entity of its own, so that the bullet's clean-up does not switch off the trail's view
    // along with the bullet's.
    const GameEntity trail = CreateWithView(templateKey);
    trail.SetPosition(bullet.position());
    trail.AddEntityFollow({bullet, kTrailLingerSeconds});
}

GameEntity FactoryEntity::CreateCloud(const std::string& templateKey)
{
    // Taken before the entity is made, so that a missing template leaves no entity behind.
    const ObjectRef view = FactoryPool::GetPooled(database->GetAssetPath(templateKey));
    // The clean-up resets scale and rotation but not position, so a reused view would otherwise
    // appear where its last cloud stood.
    view->SetLocalPosition(Vec3(0));
    view->SetLocalScale(Vec3(1));
    const GameEntity cloud = CreateEntity();
    AddView(cloud, view);
    cloud.SetZoneCloud(true);
    return cloud;
}

} // namespace saltmarrow
