/*
 * Counts down a delay from the game config and then activates a HUD object, as long as the pirate
 * level lies within a configured range. Execute runs the countdown and checks what may hold the
 * reminder back, while Reset hides it and starts the wait again; Initialize and the subscribed
 * events lead to Reset. Reset reads the config, the progression record and the HUD object that
 * Awake fetches, so Awake has to run first.
 */
#include "game/sea/guidance/SailReminderSystem.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/Constants.h"
#include "game/core/components/OrderListComponent.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/PlayerData.h"
#include "game/framework/gui/GUIPanelView.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"

#include <algorithm>

namespace saltmarrow {

void SailReminderSystem::Awake()
{
    gameConfig = dataProvider->GetGameConfig();
    progressionData = dataProvider->GetProgressionData();
    const Handle<GUIPanelView> hud = guiService->GetPanelView(GUIPanels::kLevelHud);
    reminder = hud->ViewObject("sail_reminder");
    sailButton = hud->ViewObject("goto_zone");
}

void SailReminderSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    Reset();
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_TAP_UP);
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_START_DRAG);
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_UPDATE_SHIP);
}

void SailReminderSystem::TearDown()
{
    EventDispatcherService<GameEntity>::Unsubscribe(this);
    EventDispatcherService<std::string>::Unsubscribe(this);
    // Forgetting the ship makes the next readiness check look it up again instead of using a
    // handle from before the teardown.
    playerShip = {};
}

void SailReminderSystem::Receive(const std::string&, const GameEntity& touched)
{
    // While the level is out of range, taps and drags do not get through to Reset, so they cannot
    // bring the level up to date; the string event and Initialize can.
    if (touched && fulfillsDisplayRequisites)
        Reset();
}

void SailReminderSystem::Reset()
{
    displayReminder = false;
    reminder->SetActive(false);
    reminderTime = gameConfig->sailReminderDelayTime;
    const IntRange levels = gameConfig->sailReminderMinMaxLevelActive;
    // Both ends count: with a range of 3 to 6, levels 3 and 6 qualify and level 7 does not.
    fulfillsDisplayRequisites =
        levels.min <= progressionData->pirateLevel && progressionData->pirateLevel <= levels.max;
}

void SailReminderSystem::Execute()
{
    if (!fulfillsDisplayRequisites || displayReminder)
        return;

    // Time passes even while a blocker is present, so a wait that ran out meanwhile lets the
    // reminder appear on the first unblocked frame that passes the other checks.
    reminderTime -= Time::EngineDelta();
    if (IsBlocked())
        return;

    // This goes out on each frame that gets past the blockers until the reminder shows, even with
    // time left, because it precedes the countdown check.
    TutorialService::Notify("sail_reminder_unblocked");
    if (TutorialService::IsTutorialActive() || !sailButton->ActiveInHierarchy() || reminderTime > 0)
        return;
    // It stays until the next reset.
    reminder->SetActive(true);
    displayReminder = true;
}

bool SailReminderSystem::IsBlocked()
{
    const auto isPresent = [this](const std::string& typeId) {
        return sceneSystem->GetEntityWithTypeId(typeId).isEnabled();
    };
    // A ship that is ready for its upgrade overrides the blockers. Its state is looked up only
    // once a blocker is found enabled.
    return std::ranges::any_of(gameConfig->sailReminderBlockersObjectTypeIds, isPresent) && !IsShipReadyForUpgrade();
}

bool SailReminderSystem::IsShipReadyForUpgrade()
{
    // An empty handle is not kept as an answer: the search repeats on the next call until a ship
    // is found.
    if (!playerShip)
        playerShip = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP);
    return playerShip.hasOrderList() && playerShip.orderList().Filled() && playerShip.orderList().hasPurchased;
}

} // namespace saltmarrow
