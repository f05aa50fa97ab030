/*
 * Draws the world map's clouds, islands, camp and refill timers and answers taps on them. The map
 * calls SetData on each icon it places; that stores ids and times and shows or hides the parts,
 * and later taps and Update calls work from what was stored. Islands and the camp share one quest
 * check and one tap handler, which opens the details panel. Pooled icons are used again for other
 * places, so SetData of clouds and islands sets each state part on or off instead of only
 * switching parts on.
 */
#include "game/sea/worldmap/ZoneMapIcons.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localization.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/save/MissionProgressionData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/worldmap/IslandViewPresenter.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ZoneMapCloudViewPresenter)
REGISTER_BEHAVIOUR(ZoneMapIslandViewPresenter)
REGISTER_BEHAVIOUR(ZoneMapCampViewPresenter)
REGISTER_BEHAVIOUR(ZoneMapTimerViewPresenter)

namespace {

bool HasQuestOn(IGameDataProvider& dataProvider, const std::string& levelId)
{
    // A quest counts only while its current step is still open; once that step is among the
    // completed ones, the mark goes at the next SetData.
    const MissionProgressionData& missions = *dataProvider.MissionProgressionData();
    return missions.currentMission && missions.currentMission->islandLevelLocation == levelId &&
           !Contains(missions.completedMissionSteps, missions.currentMissionStepId);
}

void OnIslandTapped(IGameServiceLocator& locator, const std::string& zoneId, const std::string& islandId,
                    bool isUnvisited)
{
    // The early return also keeps the tutorial from being notified when no panel opens.
    if (isUnvisited) {
        locator.UiService().FactoryGui->DisplayFloatingTextAtPointer(
            Localization::Translate("General/IslandUnvisited"));
        return;
    }
    TutorialService::Notify("move_next");
    IslandViewPresenter::Open(locator, zoneId, islandId);
}

} // namespace

void ZoneMapCloudViewPresenter::Awake()
{
    unlockButton->onClick.Add({this, &ZoneMapCloudViewPresenter::OnUnlock});
}

void ZoneMapCloudViewPresenter::SetData(const ZoneAreaInfo& zoneAreaInfo, Vec2 position, bool isLockedIconVisible)
{
    zoneId = zoneAreaInfo.ZoneLevelId;
    areaId = zoneAreaInfo.AreaId;
    lockState = zoneAreaInfo.LockState;
    unlockLevelText->SetText(std::to_string(zoneAreaInfo.UnlockPirateLevel));
    Object()->Rect().SetAnchoredPosition(position);
    lockedIcon->SetActive(isLockedIconVisible);
    lockedState->SetActive(lockState == ZoneAreaLockStateInfo::Locked);
    readyToUnlockState->SetActive(lockState == ZoneAreaLockStateInfo::ReadyToUnlock);
}

void ZoneMapCloudViewPresenter::OnUnlock()
{
    // A tap on a cloud that is still locked does nothing.
    if (lockState == ZoneAreaLockStateInfo::ReadyToUnlock)
        serviceLocator->CommandService().ExecuteCommand(UnlockZoneAreaCommand(zoneId, areaId));
}

void ZoneMapIslandViewPresenter::Awake()
{
    // The ids are read at the tap, not now, so one listener serves all later uses of the pooled
    // icon.
    islandButton->onClick.Add(this, [this] { OnIslandTapped(*serviceLocator, zoneId, islandId, isUnvisited); });
    serviceLocator->MessageBrokerService().Subscribe(this, &ZoneMapIslandViewPresenter::OnIslandDetailsPanelTutorial);
}

void ZoneMapIslandViewPresenter::OnIslandDetailsPanelTutorial(const IslandDetailsPanelTutorialEvent& message)
{
    islandButton->interactable = !message.IsLocked;
}

void ZoneMapIslandViewPresenter::SetData(const std::string& zoneLevelId, const std::string& islandObjectId,
                                         Vec2 position, Sprite spriteIcon)
{
    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetailsFromZoneObjectId(islandObjectId);
    zoneId = zoneLevelId;
    islandId = islandObjectId;
    isUnvisited = dataProvider->LevelDataProvider().IsLevelUnvisited(level->id);
    Object()->Rect().SetAnchoredPosition(position);
    typeIcon->SetSprite(spriteIcon);
    islandNameText->SetText(Localization::Translate("Islands/" + level->id));
    islandNameText->Object()->SetActive(!isUnvisited);

    readyIn = TimeToReady(*level);
    ShowReady(readyIn == 0.0f);

    const bool hasQuest = HasQuestOn(*dataProvider, level->id);
    questState->SetActive(hasQuest);
    // A quest shows the island even before the first visit: an unvisited island with a quest gets
    // the island picture and the quest mark but no unvisited mark, while its name stays hidden.
    island->SetActive(hasQuest || !isUnvisited);
    unvisitedState->SetActive(!hasQuest && isUnvisited);

    const std::string& material = spriteIcon.Name();
    // The sprite's name decides the picture; a name with none of these beginnings leaves all four
    // hidden.
    woodIslandIcon->SetActive(material.starts_with("wood"));
    ropeIslandIcon->SetActive(material.starts_with("rope"));
    clothIslandIcon->SetActive(material.starts_with("cloth"));
    ironIslandIcon->SetActive(material.starts_with("iron"));
}

std::optional<float> ZoneMapIslandViewPresenter::TimeToReady(const LevelDetailsData& level) const
{
    const int pirateLevel = dataProvider->PirateLevelDataProvider().PirateLevel();
    std::optional<float> soonest;
    for (const LevelResourceInfo& info : dataProvider->LevelDataProvider().GetLevelResourceInfos(level.id)) {
        // Only things with an order and the island's main resources count; a cooldown on anything
        // else is ignored.
        const bool yields = info.HasOrder || Contains(level.islandMainResources, info.ResourceType);
        // A cloud that the player's level can unlock counts as ready whatever its timer says.
        if ((yields && info.CooldownTimer <= 0) || (info.IsCloud && info.UnlockLevel <= pirateLevel))
            return 0.0f;
        // The fallback lets the first timer stand in for the empty value: 90 and then 40 gives 40.
        if (yields)
            soonest = std::min(soonest.value_or(info.CooldownTimer), info.CooldownTimer);
    }
    return soonest;
}

void ZoneMapIslandViewPresenter::ShowReady(bool isReady)
{
    readyIcon->SetActive(isReady);
    timerIcon->SetActive(!isReady);
}

void ZoneMapIslandViewPresenter::Update()
{
    // An empty time compares as not above 0, so it is never dereferenced. Once set to 0 the time
    // fails the test as well, so the change to ready happens once.
    if (readyIn > 0.0f && (*readyIn -= Time::EngineDelta()) <= 0) {
        readyIn = 0.0f;
        ShowReady(true);
    }
}

void ZoneMapCampViewPresenter::Awake()
{
    campButton->onClick.Add(this, [this] {
        // Asked at the tap, so a visit since SetData counts; an island keeps the answer from its
        // last SetData.
        const bool isUnvisited = dataProvider->LevelDataProvider().IsLevelUnvisited(Constants::CAMP_LEVEL_ID);
        OnIslandTapped(*serviceLocator, zoneId, Constants::OBJECT_ID_CAMP, isUnvisited);
    });
}

void ZoneMapCampViewPresenter::SetData(const std::string& zoneLevelId, Vec2 position)
{
    zoneId = zoneLevelId;
    Object()->Rect().SetAnchoredPosition(position);
    const bool hasQuest = HasQuestOn(*dataProvider, Constants::CAMP_LEVEL_ID);
    questIndicator->SetActive(hasQuest);
    questHolder->SetActive(hasQuest);
}

void ZoneMapTimerViewPresenter::Awake()
{
    content->SetActive(false);
    button->onClick.Add(this, [this] { content->SetActive(!content->ActiveSelf()); });
}

void ZoneMapTimerViewPresenter::SetData(Vec2 position, float remainingTimerTime)
{
    Object()->Rect().SetAnchoredPosition(position);
    remainingTime = remainingTimerTime;
    timerText->SetText(GameUtils::GetFormattedTime(remainingTime, false));
}

void ZoneMapTimerViewPresenter::OnDespawn()
{
    // The next use of this pooled icon must start with its time hidden, and SetData does not touch
    // the content.
    content->SetActive(false);
    PooledPresenter::OnDespawn();
}

void ZoneMapTimerViewPresenter::Update()
{
    remainingTime -= Time::EngineDelta();
    // The icon is only hidden here, not despawned; the map does that when it clears its icons.
    if (remainingTime < 0)
        Object()->SetActive(false);
    else
        timerText->SetText(GameUtils::GetFormattedTime(remainingTime, false));
}

} // namespace saltmarrow
