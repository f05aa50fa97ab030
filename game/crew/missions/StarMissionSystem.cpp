/*
 * Runs the life of star missions: it fills the free slots, counts reported progress, completes
 * missions, pays out rewards and replaces what has expired. Progress arrives through
 * TryUpdateStarMission, and a mission moves from active to completed to collected, or expires when
 * its time runs out. The list itself lives in the progression data. After a change to it the HUD
 * has to be refreshed, because its buttons are built from that list.
 */
#include "game/crew/missions/StarMissionSystem.h"

#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/commands/spawn/Spawning.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/missions/StarMissionHUDSystem.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/tutorial/TutorialService.h"

namespace saltmarrow {

namespace {

constexpr int kSlots = 3;
constexpr float kStarFlightSeconds = 1.5f;
constexpr float kButtonFlashSeconds = 1;

void Track(const char* type, const StarMission& row)
{
    AnalyticTracker::SendTaskEvent(type, row.id, row.reward, row.amount);
}

// An empty wish in the table accepts any reported value.
bool Accepts(const std::string& wanted, const std::string& reported)
{
    return wanted.empty() || wanted == reported;
}

} // namespace

void StarMissionSystem::Awake()
{
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_UPDATE_SHIP);
}

void StarMissionSystem::Initialize()
{
    AwakeStateSystem::Initialize();
    FillSlots();
    // Progress reported before this point is dropped by TryUpdateStarMission.
    enable = true;
}

void StarMissionSystem::Receive(const std::string&, const std::string&)
{
    FillSlots();
}

void StarMissionSystem::FillSlots()
{
    TryAddNewMissions();
    if (!Entries().empty())
        TutorialService::Notify("unlock_star_mission");
}

void StarMissionSystem::Execute()
{
    // Entries returns a copy of the list, so missions can be removed and added during the loop.
    // The shared pointers in the copy keep each entry alive until it ends.
    for (const auto& mission : Entries()) {
        // The time itself is not counted down here, only checked.
        if (mission->state == StarMissionState::ACTIVE && mission->remainingTime < kFloatEpsilon)
            TryAddNewMissions(ExpireStarMission(std::string(mission->id)));
    }
}

std::vector<std::shared_ptr<ActiveStarMission>> StarMissionSystem::Entries()
{
    return dataProvider->GetStarMissionProgressionData()->activeStarMissions;
}

std::vector<std::string> StarMissionSystem::GetCurrentActiveStarMissionTags()
{
    std::vector<std::string> tags;
    for (const auto& mission : Entries())
        tags.push_back(mission->tag);
    return tags;
}

void StarMissionSystem::TryAddNewMissions(std::vector<std::string> ignoreTag)
{
    // Tags already held are ignored along with those passed in, so a mission that has just expired
    // is not replaced by one with its own tag.
    std::ranges::copy(GetCurrentActiveStarMissionTags(), std::back_inserter(ignoreTag));
    StarMissionProgressionData& progress = *dataProvider->GetStarMissionProgressionData();
    // With one mission held, the loop runs for held = 1 and 2 and adds up to two. If no valid row
    // is left, the slots stay open until the next call.
    for (int held = progress.GetActiveStarMissionCount(); held < kSlots; ++held) {
        const auto row = dataProvider->GetValidStarMission(ignoreTag);
        if (!row)
            break;
        progress.AddStarMission(row->id, row->expireTime, row->tag, row->type);
        Track("start", *row);
        // Keeps the next pass from drawing the same tag again.
        ignoreTag.push_back(row->tag);
    }
    // Needed even if nothing was added, since the caller may have expired a mission whose button
    // must go.
    starMissionHUD->RefreshMissions(false);
}

std::vector<std::string> StarMissionSystem::ExpireStarMission(const std::string& missionId)
{
    const auto row = dataProvider->GetStarMission(missionId);
    dataProvider->GetStarMissionProgressionData()->ExpireStarMission(missionId);
    starMissionHUD->CloseMissionDetailsIfOpened(missionId);
    // The tag is returned for TryAddNewMissions to ignore. An id without a table row gives an
    // empty list.
    return row ? std::vector{row->tag} : std::vector<std::string>();
}

void StarMissionSystem::TryUpdateStarMission(const std::string& type, int amount, const std::string& targetId,
                                             Vec3 position)
{
    if (!enable)
        return;
    bool hasCompletedAny = false;
    // One report can advance several missions, if their type, target and zone all accept it.
    for (const auto& mission : Entries()) {
        if (mission->state != StarMissionState::ACTIVE || mission->type != type)
            continue;
        const auto row = dataProvider->GetStarMission(mission->id);
        if (!row || !Accepts(row->targetId, targetId) ||
            !Accepts(row->targetZoneId, dataProvider->GetPlayerData()->currentLevelId))
            continue;

        // Capped at the goal: 3 done plus 4 reported with a goal of 5 gives 5, not 7. This is what
        // lets the next line test for equality.
        mission->currentAmount = std::min(mission->currentAmount + amount, row->amount);
        if (mission->currentAmount == row->amount) {
            // No refresh yet, so the buttons stay in place while stars are sent to them; one
            // refresh follows after the loop.
            ForceCompleteStarMission(mission->id, false);
            hasCompletedAny = true;
        }
        FlyStarToButton(mission->id, position);
    }
    if (hasCompletedAny)
        starMissionHUD->RefreshMissions(false);
}

void StarMissionSystem::FlyStarToButton(const std::string& missionId, Vec3 position)
{
    factoryGui->AnimateFloatingUIWorldPos("prefab_floating_star_mission_fx", position,
                                          starMissionHUD->GetStartMissionHUDPosition(missionId), kStarFlightSeconds);
    // The buttons may be rebuilt while the star flies.
    const auto flash = [this, missionId] {
        if (const ObjectRef button = starMissionHUD->GetStartMissionHUDRectTr(missionId))
            GameUtils::FlashUI(button, kButtonFlashSeconds);
    };
    GameUtils::DelayedCall(kStarFlightSeconds, flash, true);
}

void StarMissionSystem::ForceCompleteStarMission(const std::string& missionId, bool refreshMissionHUD)
{
    const auto mission = dataProvider->GetStarMissionProgressionData()->GetStarMission(missionId);
    if (!mission || mission->state != StarMissionState::ACTIVE)
        return;
    mission->state = StarMissionState::COMPLETED;
    // The row is used without a check, so an active mission must still have its row in the table.
    Track("complete", *dataProvider->GetStarMission(missionId));
    if (refreshMissionHUD)
        starMissionHUD->RefreshMissions(true);
}

void StarMissionSystem::ForceCollectStarMission(const std::string& missionId)
{
    const auto mission = dataProvider->GetStarMissionProgressionData()->GetStarMission(missionId);
    if (!mission || mission->state != StarMissionState::COMPLETED)
        return;

    const auto row = dataProvider->GetStarMission(missionId);
    // Read while the button still exists; after the expiry below, the HUD would answer with the
    // zero vector.
    const Vec3 underButton =
        GameUtils::GetPlaneTouchPos(starMissionHUD->GetStartMissionHUDPosition(row->id), cameraService->activeCamera());
    commandSystem->Execute({}, SpawnOnGridRecord(row->reward), underButton, GameEntity());
    Track("collect", *row);
    // Collecting ends in the same way as running out of time: the mission is expired, its details
    // are closed and the slot is filled again.
    TryAddNewMissions(ExpireStarMission(row->id));
}

} // namespace saltmarrow
