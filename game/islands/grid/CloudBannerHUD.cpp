/*
 * Shows over a cloud a locked or an unlocked view, chosen by the gap between the level the cloud
 * needs and the player's pirate level. Setup works this out once and subscribes to two messages; a
 * level-up or a tutorial event that enables the banner then works it out again, until Disable ends
 * the subscriptions. A click on the button goes to Confirm, which asks CloudSystem for the cloud's
 * group or, while the level falls short, brings up the ship's HUD.
 */
#include "game/islands/grid/CloudBannerHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/LevelData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/islands/grid/CloudSystem.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/logic/Messages.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CloudBannerHUD)

namespace {

// A cloud this many levels away shows nothing yet.
constexpr int kFarLevels = 6;

} // namespace

void CloudBannerHUD::Awake()
{
    HUD_Object::Awake();
    confirmButton->onClick.Add({this, &CloudBannerHUD::Confirm});
}

void CloudBannerHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    if (entity.hasCloud())
        requiredLevel->SetText(std::to_string(entity.cloud().data->unlockAtShipLevel));
    UpdateLockState();
    serviceLocator->MessageBrokerService().Subscribe(this, &CloudBannerHUD::OnPirateLeveledUp);
    serviceLocator->MessageBrokerService().Subscribe(this, &CloudBannerHUD::OnToggledByTutorial);
}

void CloudBannerHUD::Disable()
{
    serviceLocator->MessageBrokerService().UnsubscribeAll(this);
    HUD_Object::Disable();
}

void CloudBannerHUD::OnToggledByTutorial(const ToggleCloudBannerHudTutorialEvent& event)
{
    if (event.IsEnabled) {
        UpdateLockState();
        return;
    }
    locked->SetActive(false);
    unlocked->SetActive(false);
}

int CloudBannerHUD::LevelsToGo()
{
    return entity.cloud().data->unlockAtShipLevel - dataProvider->GetProgressionData()->pirateLevel;
}

void CloudBannerHUD::UpdateLockState()
{
    if (!entity.hasCloud())
        return;
    const int gap = LevelsToGo();
    // For a cloud that opens at level 10, pirate level 4 gives a gap of 6 and shows nothing,
    // levels 5 to 9 show the locked view with the button, and level 10 shows the unlocked one.
    locked->SetActive(gap > 0 && gap < kFarLevels);
    unlocked->SetActive(gap <= 0);
    confirmButton->Object()->SetActive(gap < kFarLevels);
}

void CloudBannerHUD::Confirm()
{
    if (!entity.hasCloud())
        return;
    if (LevelsToGo() <= 0)
        cloudSystem->TryUnlockCloud(entity.cloud().data->groupTag);
    else if (const GameEntity ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP))
        objectSelectorHUD->ShowSelectedHUDForEntity(ship, true, true);
}

} // namespace saltmarrow
