/*
 * Turns design rows into bare entities with an identity and a template path, to which the recipes
 * add views and components, and takes entities apart again when the game context announces their
 * destruction. Clean-up tells listeners first, then removes the HUD, and last resets the view for
 * its next user. For a zone object marked for destruction it also takes the unique id out of the
 * spawner that holds it. A spawner left empty by that may be destroyed in turn, which starts the
 * same clean-up for the spawner itself.
 */
#include "game/framework/factory/FactoryEntity.h"

#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Drawable.h"
#include "engine/tweens/Tween.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/core/Utils.h"
#include "game/framework/factory/EntityRecipe.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"

// The steps that all recipes share, effects, and the clean-up. The recipes of islands and of the sea are in
// FactoryEntityGrid.cpp and FactoryEntityZone.cpp.

namespace saltmarrow {

namespace {

constexpr float kArrivalFlashSeconds = 1;

// Leaves the view as its pool must hand it out again.
void ReleaseView(GameEntity entity)
{
    if (const ObjectRef view = entity.hasView() ? entity.viewObject() : ObjectRef()) {
        // Comes before the resets: a running tween would write over them, and a delayed call, such
        // as the one that pauses a stretched view's particles, would strike the view's next use.
        Tween::Cancel(view);
        // Stretch in FactoryEntityZone.cpp multiplies the scale it finds, so a leftover 20 would
        // become 400 on the next wall.
        view->SetLocalScale(Vec3(1));
        view->SetLocalRotation(kNoRotation);
        for (const Handle<Drawable>& part : view->GetComponentsInChildren<Drawable>(true))
            if (part->sortingLayer == Constants::SORTING_LAYER_DRAG)
                part->sortingLayer = Constants::SORTING_LAYER_DEFAULT;
        view->SetActive(false);
    }
    if (entity.hasFlasher2D())
        entity.flasher2D().SetOverlay(0);
    if (entity.hasUIFlasher())
        entity.uIFlasher().SetOverlay(0);
    if (entity.hasRigidbody() && entity.rigidbody().value)
        entity.rigidbody().value->SetVelocity(Vec3(0));
    if (entity.hasZoneObjectStateVFX())
        entity.zoneObjectStateVFX().Cleanup();
}

} // namespace

FactoryEntity::FactoryEntity()
{
    // The event also brings entities made elsewhere, such as FactoryGUI's floating texts, so the
    // clean-up tests for a component before it uses it.
    Contexts::sharedInstance().game.OnEntityWillBeDestroyed.Add({this, &FactoryEntity::CleanupEntity});
}

GameEntity FactoryEntity::CreateObject(const ObjectData& data, int level, std::int64_t uniqueId)
{
    // Looked up before the entity exists, so that a throw here leaves nothing to destroy.
    const std::string path = database->GetAssetPath(data.prefab);
    const GameEntity entity = CreateEntity();
    entity.AddObjectIdentity(
        {data.objectId, data.typeId, uniqueId == -1 ? Utils::GenerateUniqueId(*database) : uniqueId, level});
    entity.AddResource({path});
    return entity;
}

GameEntity FactoryEntity::CreateWithView(const std::string& templateKey)
{
    const GameEntity entity = CreateEntity();
    const UnfinishedEntity unfinished(entity);
    entity.AddResource({database->GetAssetPath(templateKey)});
    EntityRecipe::AddPooledView(entity);
    return entity;
}

void FactoryEntity::AddHUDData(GameEntity entity)
{
    if (const Ptr<const ObjectHUDData> huds = dataProvider->GetObjectHUDData(entity.objectId()))
        entity.AddObjectHUD({huds});
}

bool FactoryEntity::IsMinimapNavigator(const std::string& typeId)
{
    return !typeId.empty() && FindIf(dataProvider->GetGameConfig()->miniMapNavigators,
                                     [&](const auto& pair) { return pair.first == typeId; });
}

GameEntity FactoryEntity::CreateVFX(const std::string& vfxId, Vec3 position)
{
    if (vfxId.empty())
        return {};
    const Ptr<const VFXData> data = Require<VFXData>(vfxId);
    GameEntity entity;
    if (data->isGUI) {
        PlayGUIEffect(*data, position);
        entity = CreateEntity();
    } else {
        entity = CreateWithView(data->prefab);
        entity.view().HUDPivot = entity.viewObject();
        entity.SetPosition(position);
    }
    // Without a positive time the effect stays until other code destroys the returned entity. For
    // a GUI effect that entity has no view and only carries this countdown.
    if (data->activeTime > 0)
        entity.AddAutoDestroy({data->activeTime, data->ignoreTimescale});
    return entity;
}

void FactoryEntity::PlayGUIEffect(const VFXData& data, Vec3 position)
{
    // A target reads as panel.view: "hud.coins" gives "hud" and "coins", while "hud" or "a.b.c"
    // gives one or three parts and is skipped.
    if (const auto target = Split(data.moveToPanel, '.'); target.size() == 2)
        factoryGUI->AnimateFloatingUIWorldPos(data.prefab, position, target[0], target[1], data.activeTime);
    if (const auto target = Split(data.flashPanel, '.'); target.size() == 2) {
        // Holds the target by copy, as it runs after this method's own variable is gone.
        const Action flash = [this, target] {
            GameUtils::FlashUI(target[0], target[1], *guiService, kArrivalFlashSeconds);
        };
        GameUtils::DelayedCall(data.activeTime, flash, true);
    }
}

// Whatever the listeners do, the view goes back to its pool.
void FactoryEntity::CleanupEntity(GameEntity entity)
{
    Guard("Cleaning up an entity", [&] {
        if (entity.hasObjectIdentity())
            TutorialService::Notify("onDestroy?" + entity.objectId());
        TryDestroyZoneEntity(entity);
        EntityRecipe::Announce(Constants::EVENT_ENTITY_DESTRUCTION, entity);
    });
    Guard("Removing an entity's HUD", [&] { hudService->RemoveHUD(entity); });
    // Comes last, so that listeners and the HUD removal still find the view as it was in play.
    ReleaseView(entity);
}

void FactoryEntity::TryDestroyZoneEntity(GameEntity entity)
{
    if (!entity.hasZoneObject() || !entity.isDestroyZoneEntity())
        return;
    const Ptr<const LevelDetailsData> level =
        dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    if (!level || !level->isZone)
        return;

    entity.SetPersistZoneObject(false);
    entity.RemoveZoneObject();
    if (entity.hasBoxColliders())
        entity.boxColliders().SetActive(false);
    if (entity.hasAIShip())
        entity.RemoveAIShip();
    TryRemoveFromGroupSpawner(entity);
}

bool FactoryEntity::TryRemoveFromGroupSpawner(GameEntity entity)
{
    return entity.hasObjectIdentity() && TryRemoveFromGroupSpawner(entity.uniqueId());
}

bool FactoryEntity::TryRemoveFromGroupSpawner(std::int64_t uniqueId)
{
    // An id is taken from the first group that holds it. The loop must end there, because
    // OnMemberLeft may destroy the spawner and so change what is being walked through.
    for (GameEntity spawner : Entities(GameMatcher::GroupSpawner)) {
        if (spawner.groupSpawner().RemoveFromGroup(uniqueId)) {
            OnMemberLeft(spawner);
            return true;
        }
    }
    return false;
}

void FactoryEntity::OnMemberLeft(GameEntity spawner)
{
    // A free place starts the timer again. Only in a completed zone, and for a spawner that does
    // not ignore completion, is the timer removed for good.
    if (spawner.hasTimedCommand()) {
        const bool isZoneCompleted = Contains(dataProvider->GetProgressionData()->completedZoneLevels,
                                              dataProvider->GetPlayerData()->currentZoneLevelId);
        if (isZoneCompleted && !spawner.isIgnoreZoneCompletion())
            spawner.RemoveTimedCommand();
        else
            spawner.timedCommand().enabled = true;
    }

    // Read only before the command runs, since the command may destroy the spawner and this
    // component with it.
    const GroupSpawnerComponent& group = spawner.groupSpawner();
    if (!group.destroyIfGroupEmpty || !group.containedUniqueIds.empty())
        return;
    if (spawner.hasCommand())
        commandSystem->Execute({}, spawner.command().onDestroyCommand, spawner);
    // The command may have destroyed it.
    if (spawner && !spawner.isBeingDestroyed()) {
        // Must precede Destroy: the clean-up reads this mark, and without it TryDestroyZoneEntity
        // would return at once and leave the spawner's persistence on.
        spawner.SetDestroyZoneEntity(true);
        spawner.Destroy();
    }
}

} // namespace saltmarrow
