/*
 * Takes floating objects out of the zone and books them as cargo. All refusals come before the
 * first change, so a refused tap leaves both cargo and object untouched. On success the order is
 * cargo, removal from the zone, text, base head, flight and base tail. The thief variant swaps in
 * the thief's chest as the cargo and hands the work to the ordinary collect command.
 */
#include "game/core/commands/ship/CollectFromZoneCommands.h"

#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/StarMissionSystem.h"
#include "game/framework/core/LogWrapper.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryEntity.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

namespace {

constexpr float kFlightSeconds = 0.4f;
// As a plain floating text rises, in pixels.
constexpr float kCollectedRise = 100;

// The tween is not the view's own, so that the squash of a tap cannot cancel it and leave the object behind.
void FlyAboard(GameEntity object, Vec3 shipPosition)
{
    // With its colliders off, the object cannot be hit or tapped during the flight.
    if (object.hasBoxColliders())
        object.boxColliders().SetActive(false);

    const auto move = [object](Vec3 position) {
        // The view can disappear before the flight ends, and the position is then left alone.
        if (object.hasView())
            object.SetPosition(position);
    };
    // The target is where the ship was at the tap; the flight does not follow a moving ship. It
    // ignores the time scale, so it also finishes while the game is slowed or paused.
    Tween::Value(Owner::Process(), object.position(), shipPosition, kFlightSeconds, move)
        .SetEase(Ease::InBack)
        .IgnoreTimeScale()
        .OnComplete([object] {
            object.SetDestroyZoneEntity(true);
            if (object)
                object.Destroy();
        });
}

} // namespace

void CollectFromZoneCommand::ExecuteBodyCommand(const CommandRun& run)
{
    const GameEntity ship = sceneSystem->GetPlayerShip();
    // A collected object has lost its zone component, so a second tap during its flight ends here.
    if (!run.trigger.hasZoneObject() || !ship)
        return;

    const Vec3 shipPosition = ship.position();
    const Handle<Camera> camera = Camera::Active();
    // A refusal stands clear of the thing it is about, which the player may tap again.
    const std::optional<Rect> tapped =
        camera && run.trigger.hasView() ? GameUtils::GetScreenPicture(run.trigger.viewObject(), *camera) : std::nullopt;
    if (Distance(shipPosition, run.trigger.position()) > dataProvider->GetGameConfig()->minShipTapCollectDistance) {
        factoryGUI->DisplayFloatingTextWorldPos("TOO FAR", run.executePos, {}, kCollectedRise, tapped);
        return;
    }
    // The whole load must fit: with 2 free cells, a count of 3 is refused and nothing is taken.
    if (dataProvider->GetPlayerData()->nonOccupiedShipCellsCount < run.commandData.count) {
        factoryGUI->DisplayFloatingTextWorldPos("NO SPACE ON SHIP", run.executePos, {}, kCollectedRise, tapped);
        return;
    }

    Stow(run);
    TakeOutOfZone(run.trigger);
    // Over the hull it would hide the ship it is about, and what comes next about it.
    factoryGUI->DisplayFloatingTextWorldPos(
        "COLLECTED", run.executePos, {}, kCollectedRise,
        camera && ship.hasView() ? GameUtils::GetScreenPicture(ship.viewObject(), *camera) : std::nullopt);
    BaseCommand::ExecuteHeadCommand(run);
    // The base head has just run and may have used up the trigger, so its view is checked again.
    if (run.trigger.hasView())
        FlyAboard(run.trigger, shipPosition);
    // The override of the tail is empty, so the base tail is reached through this call and a
    // refused tap does not run it.
    ExecuteCustomTailCommand(run);
}

// Adds one list entry and uses one free cell per piece, so a count of 2 stores the id twice and
// lowers the free cells by 2. The star missions count 1 per haul, whatever the count, and go by
// the trigger's id and type, not by the stored output.
void CollectFromZoneCommand::Stow(const CommandRun& run)
{
    dataBinding->AddData(BindingKeys::kAnchorNew, true);
    PlayerData& player = *dataProvider->GetPlayerData();
    for (int i = 0; i < run.commandData.count; ++i) {
        player.collectedObjectsFromZone.push_back(run.commandData.output);
        --player.nonOccupiedShipCellsCount;
    }
    starMissionSystem->TryUpdateStarMission(Constants::SM_ZONE_COLLECT_OBJECT, 1, run.trigger.objectId(),
                                            run.executePos);
    starMissionSystem->TryUpdateStarMission(Constants::SM_ZONE_COLLECT_TYPE, 1, run.trigger.typeId(), run.executePos);
}

void CollectFromZoneCommand::TakeOutOfZone(GameEntity object)
{
    object.SetPersistZoneObject(false);
    object.RemoveZoneObject();
    factoryEntity->TryRemoveFromGroupSpawner(object);
    hudService->RemoveHUD(object);
}

void CollecThiefChestFromZoneCommand::ExecuteBodyCommand(const CommandRun& run)
{
    if (!run.trigger.hasZoneObject() || !run.trigger.hasThiefZoneObject())
        return;

    const std::int64_t thiefId = run.trigger.thiefZoneObject().uniqueId;
    // Fetched before the collect command runs, because the trigger may not survive it.
    const Ptr<ActiveThief> thief = dataProvider->GetThievesSaveData()->GetActiveThief(thiefId);
    if (!thief) {
        LogWrapper::Warning("[CollecThiefChestFromZoneCommand] The thief {0} is no longer active", thiefId);
        return;
    }

    // The cargo comes from the thief's own data; the output of the incoming command is not used.
    const CommandData collect{.type = Constants::COMMAND_COLLECT_FROM_ZONE,
                              .destroyTrigger = run.commandData.destroyTrigger,
                              .output = dataProvider->GetThiefData(thief->thiefId)->chestObjectId,
                              .count = run.commandData.count};
    commandSystem->Execute(run.callback, collect, run.trigger);
    // Success is read from the trigger: TakeOutOfZone removes the zone component, while a refusal
    // such as "TOO FAR" leaves it in place. In that case chestId stays unchanged.
    const bool isCollected = !run.trigger.hasZoneObject();
    if (isCollected)
        thief->chestId = collect.output;
}

} // namespace saltmarrow
