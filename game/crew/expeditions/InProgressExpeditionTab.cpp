/*
 * Shows one expedition's record and acts on it. Init looks up the record and builds the rows;
 * Update then follows the record's state, so the handlers change the record and leave the
 * containers to Update. Collecting spawns a crate, loads it with the tier's loot through a
 * callback, marks the record collected and hands the crew back to the ship. Restarting only opens
 * the crew choice for the same expedition.
 */
#include "game/crew/expeditions/InProgressExpeditionTab.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"
#include "game/crew/expeditions/ExpeditionRows.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/islands/grid/GridService.h"
#include "game/screens/shop/GemSpeedUp.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

using enum ExpeditionInProgressState;

REGISTER_BEHAVIOUR(InProgressExpeditionTab)

void InProgressExpeditionTab::Init(const std::string& expeditionId)
{
    expeditionData = dataProvider->GetExpeditionData(expeditionId);
    expeditionInProgress = dataProvider->GetExpeditionProgressionData()->GetExpeditionInProgress(expeditionId);
    expeditionTitle->SetText(expeditionData->title);
    speedUpCostText->SetText(std::to_string(dataProvider->GetGameConfig()->timerSpeedUpGobalHC));
    // Run at once, so that `state` is set for the test below, which leaves out rewards already
    // collected.
    Update();

    if (state != COLLECTED)
        RewardExpedition::List(LootId(), [this] { return FactoryPool::GetPooled(rewardPrefab, rewardsContainer); });
    for (const PlayerCrewMember& member : expeditionInProgress->crewMembers) {
        const ObjectRef card = FactoryPool::GetPooled(crewMemberCardPrefab, assignedCrewScrollContainer);
        card->GetComponent<CrewMemberCardExpeditionInProgress>()->Init(member.id, member.uniqueId, expeditionId);
    }
    uniqueItemImage->SetSprite(ObjectIcons::OfGridObject(expeditionData->uniqueRewardObjectId));

    WidgetParts::Rebind(collectButton, {this, &InProgressExpeditionTab::OnCollect});
    WidgetParts::Rebind(restartButton, {this, &InProgressExpeditionTab::OnRestart});
    WidgetParts::Rebind(speedUpButton, {this, &InProgressExpeditionTab::OnSpeedUp});
}

void InProgressExpeditionTab::Update()
{
    if (!expeditionInProgress)
        return;
    ChangeStateTo(expeditionInProgress->state);
    UpdateStateTime();
}

void InProgressExpeditionTab::ChangeStateTo(ExpeditionInProgressState newState)
{
    // Does nothing while the state stays the same. An empty `state` equals no real one, so the
    // first call after a reset sets all three containers.
    if (std::exchange(state, newState) == newState)
        return;
    inProgressContainer->SetActive(newState == IN_PROGRESS);
    collectContainer->SetActive(newState == COMPLETED);
    restartContainer->SetActive(newState == COLLECTED);
}

void InProgressExpeditionTab::UpdateStateTime()
{
    if (state == IN_PROGRESS)
        timeText->SetText(GameUtils::GetFormattedTime(expeditionInProgress->currentTime, true));
}

void InProgressExpeditionTab::Reset(bool resetState)
{
    // OnDisable forgets the state, so that the next use of the tab sets its containers afresh.
    // OnCollect keeps it, as the tab may stay in view and Update notices the change to COLLECTED
    // by itself.
    if (resetState)
        state.reset();
    // When the whole tab is being destroyed, its parts may have gone first.
    for (const ObjectRef& list : {rewardsContainer, assignedCrewScrollContainer}) {
        if (list)
            WidgetParts::ReleaseChildren(list);
    }
}

void InProgressExpeditionTab::OnSpeedUp()
{
    // The state is not touched here: ExpeditionStateUpdateSystem completes the expedition once its
    // time is below 0, and Update then shows it.
    SpeedUpForGems(expeditionInProgress->currentTime, speedUpButton->Object(), expeditionData->id, "halve_timer");
}

void InProgressExpeditionTab::OnCollect()
{
    const auto crate = database->Get<GridObjectDataExtension>(Constants::OBJECT_ID_CRATE_EXPEDITION);
    // Checked before anything changes, so that a full grid leaves loot and crew to be collected
    // later.
    if (!gridService->HasFreeSpace(crate->positionOnTypeCells, crate->footprintData))
        return factoryGUI->DisplayFloatingTextAtPointer(kNoSpaceText);

    commandSystem->Execute([this](const CommandCallback& callback) { PopulateCrateWithRewards(callback); },
                           SpawnOnGridRecord(crate->objectId), cameraService->position(), GameEntity());
    expeditionInProgress->state = COLLECTED;
    // The exchange empties the record's crew list as it hands the members over, so a tab set up
    // later from this record makes no cards for them.
    crewObjectLoader->SpawnCrewMembersOnShip(std::exchange(expeditionInProgress->crewMembers, {}));
    Reset(false);
    // The crate's arrival may have started something that closed the panel.
    if (Object()->ActiveInHierarchy())
        CrewFreezer::FreezeAll();
    factoryGUI->DisplayFloatingTextAtPointer("COLLECTED");
}

void InProgressExpeditionTab::PopulateCrateWithRewards(const CommandCallback& callback)
{
    // The loot is assigned to the spawned entity, so without one there is nothing to fill.
    if (callback.spawned)
        commandSystem->Execute({}, CommandData{.type = Constants::COMMAND_ASSIGN_LOOT, .output = LootId()},
                               callback.spawned);
}

const std::string& InProgressExpeditionTab::LootId() const
{
    // The index was stored when the expedition set out, so the loot is that of the tier reached
    // then.
    return expeditionData->tierLoots.at(expeditionInProgress->rewardIndex);
}

void InProgressExpeditionTab::OnRestart()
{
    expeditionPanel->Open(expeditionData->id);
}

} // namespace saltmarrow
