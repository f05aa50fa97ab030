/*
 * Fills one timeline entry from a mission step and answers its start button. Setup compares the
 * step with the player's progress to find out whether it is current, completed and unlocked, then
 * switches the widgets to match. A press starts the mission through MissionSystem if the step is
 * current, shows how to gain levels if it is locked, and otherwise does nothing.
 */
#include "game/crew/missions/MissionTab.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/core/entities/SceneSystem.h"
#include "game/crew/missions/MissionSystem.h"
#include "game/crew/missions/MissionTimelinePanelSystem.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(MissionTab)

void MissionTab::Setup(Ptr<const MissionData> step, bool isLastMission)
{
    // Stored first, because ShowLoops and ShowRewards read the step from here.
    missionData = step;
    const bool isCurrent = step->missionStepId == dataProvider->GetMissionProgressionData()->currentMissionStepId;
    const bool isCompleted = dataProvider->HasCompletedMissionStep(step->missionStepId);
    // Reaching the level is enough: a step with unlock level 4 opens at pirate level 4.
    const bool isUnlocked = dataProvider->GetProgressionData()->pirateLevel >= step->unlockShipLevel;

    missionName->SetText(step->missionName);
    missionDescription->SetText(step->missionDescription);
    shipUnlockLevel->SetText(std::to_string(step->unlockShipLevel));
    ShowLoops(isCurrent);
    ShowRewards(isCompleted);

    completedTick->SetActive(isCompleted);
    missionDescription->Object()->SetActive(!isCompleted);
    unlockContainer->SetActive(isUnlocked);
    lockedContainer->SetActive(!isUnlocked);
    connectorLine->SetActive(!isLastMission);
    lastMissionNotif->SetActive(isLastMission);
    completMissionBackground->SetActive(step->missionState == MissionState::COMPLETE);
    isCurrentContainer->SetActive(isCurrent);
    // The flags are captured as they are now, so the button acts on new progress only after
    // another Setup. Rebind suits a tab that is set up more than once.
    WidgetParts::Rebind(startMissionButton, [this, isUnlocked, isCurrent] { OnStart(isUnlocked, isCurrent); });
}

void MissionTab::ShowLoops(bool isCurrent)
{
    const int needed = missionData->stepLoops;
    // A step done in a single go needs no counter, and only the current step has a running count.
    const bool isCounting = isCurrent && needed > 1;
    missionLoops->Object()->SetActive(isCounting);
    if (!isCounting)
        return;
    // The count goes below 0 while the reward waits for room.
    const int left = std::max(dataProvider->GetMissionProgressionData()->currentMission->stepLoops, 0);
    // The progress record counts down while the label counts up: with 5 needed and 2 left it reads
    // 3/5, and with -1 left, raised to 0, it reads 5/5.
    missionLoops->SetText(fmt::format("{}/{}", needed - left, needed));
}

void MissionTab::ShowRewards(bool isCompleted)
{
    const auto command = database->Get<CommandData>(missionData->onCompleteCommand);
    // The gems come from the command run on completion, not from rewardId, so a step can show both
    // gems and a reward image. A step without a command shows no gems.
    gemRewarContainer->SetActive(!isCompleted && command && command->type == Constants::COMMAND_COLLECT_HC);

    const bool hasReward = !missionData->rewardId.empty();
    rewardImage->Object()->SetActive(hasReward);
    rewardBackground->SetActive(hasReward);
    noRewardBackground->SetActive(!hasReward);
    if (hasReward)
        rewardImage->SetSprite(ObjectIcons::OfGridObject(missionData->rewardId));
}

void MissionTab::OnStart(bool isUnlocked, bool isCurrent)
{
    // Tested first, so a locked step explains itself even when it is the current one.
    if (!isUnlocked)
        return ShowHowToLevelUp();
    if (isCurrent) {
        missionSystem->StartCurrentMission();
        // Sent only after the mission start has been asked for, and only for the current step.
        TutorialService::Notify("move_next");
    }
}

void MissionTab::ShowHowToLevelUp()
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    // On other kinds of level nothing happens and the timeline stays open.
    if (!level->isShip && !level->isIsland && !level->isTavern)
        return;
    timeline->Close();
    // Selecting the ship is an extra: the info panel below opens whether or not a ship is found.
    if (const GameEntity ship = sceneSystem->GetEntityWithTypeIdOnGrid(Constants::OBJECT_TYPE_SHIP))
        objectSelectorHUD->ShowSelectedHUDForEntity(ship, true, true);
    guiService->OpenPanelView(GUIPanels::kPirateLevelInfo);
}

} // namespace saltmarrow
