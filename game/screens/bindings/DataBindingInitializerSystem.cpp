/*
 * Registers the binding keys with the DataBindingService in one chain, so that each has a value of
 * the right type before play changes it. Later writes can go through the same AddData call, as the
 * respawn panel does with its cost. A new key therefore needs a constant, a line in this chain
 * and, if a system writes it, an entry in kWritten.
 */
#include "game/screens/bindings/DataBindingInitializerSystem.h"

#include "game/core/Constants.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/screens/bindings/BindingKeys.h"

namespace saltmarrow {

// A key that is also the parent of others comes before them.
void DataBindingInitializerSystem::Initialize()
{
    using namespace BindingKeys;
    // The first value also fixes what kind of value a key carries: "" for texts, false for flags,
    // 0.0f for the hull fraction and an empty handle for the active camera. The order matters for
    // kDialogCharacter and kGotoIsland, which stand ahead of their children.
    databinding->AddData(Constants::BINDING_PATH_CART_CAMERA, false)
        .AddData(kHudState, "level")
        .AddData(kIslandDetailsQuicktravelState, "")
        .AddData(kQuickTravelLeft, "")
        .AddData(kQuickTravelCooldown, "")
        .AddData(kCampBackEnable, false)
        .AddData(kRespawnCost, "")
        .AddData(kEconomySC, "")
        .AddData(kEconomyHC, "")
        .AddData(kItemShopRefreshTime, "")
        .AddData(kBanditsActive, false)
        .AddData(kBanditsRefreshTime, "")
        .AddData(kCrewActive, "")
        .AddData(kCrewMemberCollected, "")
        .AddData(kShipHpRegen, "")
        .AddData(kShipHpCurrentPerc, 0.0f)
        .AddData(kShipHpCurrentValue, "")
        .AddData(kShipLevel, "")
        .AddData(kZoneName, "")
        .AddData(kIslandName, "")
        .AddData(kArenaName, "")
        .AddData(kArenaVictoryRewardImage, "")
        .AddData(kBlueprintsNew, false)
        .AddData(kCrewNew, false)
        .AddData(kItemShopNew, false)
        .AddData(kWorldMapNew, false)
        .AddData(kAnchorNew, false)
        .AddData(kMissionNew, false)
        .AddData(kBossNew, false)
        .AddData(kDialogName, "")
        .AddData(kDialogText, "")
        .AddData(kDialogCharacter, "")
        .AddData(kDialogCharacterRight, false)
        .AddData(kDialogCharacterLeft, false)
        .AddData(kMissionRewardIcon, "")
        .AddData(kMissionStartName, "")
        .AddData(kMissionCompleteName, "")
        .AddData(kMissionCompleteRewardIcon, "")
        .AddData(kExpeditionCompleted, false)
        .AddData(kExpeditionInProgress, false)
        .AddData(kCampNew, false)
        .AddData(kGotoIsland, false)
        .AddData(kGotoIslandDisplayName, "")
        .AddData(kGotoIslandDescription, "")
        .AddData(kSettingsNimbrelId, "")
        .AddData(CameraKeys::kActive, Handle<Camera>());
}

} // namespace saltmarrow
