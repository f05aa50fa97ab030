/*
 * Shows the zone map and keeps it in step with the player's progress. OnAppear stops game time,
 * saves the current level and calls OnRefresh, which reads the zone's sizes and lists afresh and
 * redraws clouds, ship, islands and other objects in turn. The same redraw follows when an area is
 * unlocked. Icons come from pools that Init creates, so Init must run first, and the old icons are
 * cleared before each redraw. ToMap turns world positions into icon positions, and ScrollTo brings
 * an icon to the middle of the view.
 */
#include "game/sea/worldmap/ZoneMapViewPresenter.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Constants.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ZoneObjectData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/factory/FactoryPool.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/worldmap/IslandViewPresenter.h"
#include "game/sea/worldmap/ZoneMapIcons.h"
#include "game/sea/zones/ZoneLevelObjectsLoaderSystem.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ZoneMapViewPresenter)
REGISTER_BEHAVIOUR(ZoneMapInfoViewPresenter)

namespace {

constexpr int kPooledIcons = 20;
constexpr float kScrollSeconds = 0.2f;
// Open water round the zone, in canvas units, so that the name of an island at its edge can be scrolled clear of the
// frame and the compass.
constexpr float kChartRim = 260;

// Lower clouds overlap higher ones.
void Stack(std::vector<ObjectRef> clouds)
{
    // The key puts the highest cloud first: y 100 and y -50 give -100 and 50, so the second comes
    // later and is drawn on top. At equal height the one further left comes first.
    std::ranges::stable_sort(clouds, {}, [](ObjectRef cloud) {
        const Vec2 position = cloud->Rect().AnchoredPosition();
        return std::pair(-position.y, position.x);
    });
    for (int i = 0; i < Count(clouds); ++i)
        clouds[i]->SetSiblingIndex(i + 1);
}

} // namespace

void ZoneMapViewPresenter::Awake()
{
    GetComponent<GUIPanelView>()->AssignController(this);
    closeButton->onClick.Add({this, &ZoneMapViewPresenter::Close});
    sailButton->onClick.Add(this, [this] { serviceLocator->UiService().ChangeState(GUIStates::kZoneHud); });
    interrogationButton->onClick.Add(this,
                                     [this] { serviceLocator->UiService().OpenPanelView(GUIPanels::kWorldMapInfo); });
}

void ZoneMapViewPresenter::Init()
{
    // A second run would set up the pools and subscriptions twice.
    if (std::exchange(initialized, true))
        Fail("The ZoneMapViewPresenter was already initialized");

    IPoolService& pools = serviceLocator->PoolService();
    PooledPresenter::InitPool<ZoneMapIslandViewPresenter>(pools, kPooledIcons, islandRef, scrollView->content);
    PooledPresenter::InitPool<ZoneMapCloudViewPresenter>(pools, kPooledIcons, cloudRef, scrollView->content);
    PooledPresenter::InitPool<ZoneMapTimerViewPresenter>(pools, kPooledIcons, timerRef, scrollView->content);
    // Done after the pools have been set up in the same content, so that the ship is drawn over
    // their icons.
    playerShip->SetAsLastSibling();
    camp->Object()->SetActive(false);
    ClearIcons();

    serviceLocator->MessageBrokerService().Subscribe(this, &ZoneMapViewPresenter::OnFocusOnIsland);
    serviceLocator->MessageBrokerService().Subscribe(this, &ZoneMapViewPresenter::OnOpenIslandDetails);
}

void ZoneMapViewPresenter::SetScrollingState(bool unlocked)
{
    scrollView->interactable = unlocked;
}

void ZoneMapViewPresenter::OnAppear()
{
    // Cleared before OnRefresh, because DrawClouds sets it when it scrolls to an area that can be
    // unlocked; only without one does the view go to the ship.
    focusedOnArea = false;
    GameTimeSystem::Stop();
    newAreaFeedback->SetActive(false);
    // A panel that is kept across a state change appears again without having disappeared.
    serviceLocator->MessageBrokerService().Unsubscribe(this, &ZoneMapViewPresenter::OnZoneAreaUnlocked);
    serviceLocator->MessageBrokerService().Subscribe(this, &ZoneMapViewPresenter::OnZoneAreaUnlocked);

    // The map is drawn from the zone's record, so that must be up to date.
    levelPersistent->SavePlayerCurrentLevel(false, true);
    OnRefresh();
    if (!focusedOnArea)
        ScrollTo(playerShip, false);
}

void ZoneMapViewPresenter::OnDisappear()
{
    GameTimeSystem::Reset();
    serviceLocator->MessageBrokerService().Unsubscribe(this, &ZoneMapViewPresenter::OnZoneAreaUnlocked);
}

void ZoneMapViewPresenter::OnRefresh()
{
    const std::string zoneId = dataProvider->ZoneDataProvider().CurrentZoneId();
    // Both sizes must be set before anything is drawn, as ToMap uses them for each position.
    mapSize = dataProvider->ZoneDataProvider().GetZoneMapUiSize(zoneId);
    worldSize = dataProvider->ZoneDataProvider().GetZoneWorldSize(zoneId);
    // The rim is added on both sides, so a map of 1000 by 800 gets a content of 1520 by 1320.
    // Icons keep their positions, which are measured from the middle.
    scrollView->content->Rect().SetSize(mapSize + Vec2(2 * kChartRim));

    zoneLevelObjectsLoader->UpdateZoneObjects(zoneId);
    ClearIcons();
    DrawClouds(zoneId);
    DrawPlayerAndIslands(zoneId);
    DrawZoneObjects(zoneId);
}

void ZoneMapViewPresenter::Close()
{
    serviceLocator->UiService().ChangeState(GUIStates::kLevelHud);
    // Has the HUD set itself up again for the level that the player is in.
    EventDispatcherService<std::string>::Dispatch(Constants::EVENT_LOAD_LEVEL,
                                                  dataProvider->LevelDataProvider().CurrentLevelId());
}

void ZoneMapViewPresenter::OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& message)
{
    zoneLevelObjectsLoader->OnZoneAreaUnlockedEvent(message.ZoneId, message.AreaId);
    OnRefresh();
    StartRoutine(ShowNewAreaFeedback());
}

Routine ZoneMapViewPresenter::ShowNewAreaFeedback()
{
    newAreaFeedback->SetActive(true);
    co_await WaitSeconds{timeFeedbackVisible};
    newAreaFeedback->SetActive(false);
}

void ZoneMapViewPresenter::OnFocusOnIsland(const FocusZoneMapOnIslandTutorialEvent& message)
{
    // Checked first, because the [] below would add an empty entry for an unknown id.
    if (!islandViewPresenters.contains(message.IslandZoneObjectId))
        Fail("The world map shows no island '{}'", message.IslandZoneObjectId);
    ScrollTo(islandViewPresenters[message.IslandZoneObjectId], true);
}

void ZoneMapViewPresenter::OnOpenIslandDetails(const OpenIslandDetailsPanelTutorialEvent& message)
{
    IslandViewPresenter::Open(*serviceLocator, message.ZoneId, message.IslandZoneObjectId);
}

void ZoneMapViewPresenter::ClearIcons()
{
    // These icons come from FactoryPool, so the DespawnAll calls below do not cover them. The
    // exchange leaves the list empty for the next draw.
    for (ObjectRef icon : std::exchange(mapIcons, {}))
        icon->SetActive(false);
    islandViewPresenters.clear();
    // The camp has no pooled icon; this entry lets OnFocusOnIsland find it like an island.
    islandViewPresenters[Constants::OBJECT_ID_CAMP] = camp->Object();
    serviceLocator->PoolService().DespawnAll<ZoneMapTimerViewPresenter>();
    serviceLocator->PoolService().DespawnAll<ZoneMapIslandViewPresenter>();
    serviceLocator->PoolService().DespawnAll<ZoneMapCloudViewPresenter>();
}

// Only the next few levels are shown on the locked clouds, to leave something to discover.
void ZoneMapViewPresenter::DrawClouds(const std::string& zoneId)
{
    std::vector<ZoneAreaInfo> areas = dataProvider->ZoneDataProvider().GetZoneAreaInfoList(zoneId);
    std::erase_if(areas, [](const ZoneAreaInfo& area) { return area.LockState == ZoneAreaLockStateInfo::Unlocked; });
    // The count of locked levels below needs ascending order, since it compares each area only
    // with the one before it.
    std::ranges::stable_sort(areas, {}, &ZoneAreaInfo::UnlockPirateLevel);

    std::vector<ObjectRef> clouds;
    int lockedLevels = 0;
    int previousLevel = 0;
    for (const ZoneAreaInfo& area : areas) {
        const auto cloud = serviceLocator->PoolService().Spawn<ZoneMapCloudViewPresenter>();
        // The count is read before this area is added to it: with an amount of 2 and locked levels
        // 4, 6 and 8 it stands at 0, 1 and 2, so the first two clouds show the icon.
        cloud->SetData(area, ToMap(area.Position),
                       lockedLevels < dataProvider->GameConfig()->zoneMapNextAreaUnlockVisbileAmount);
        clouds.push_back(cloud->Object());
        // If several areas pass this test, each ScrollTo cancels the one before, so the view ends
        // at the last of them.
        if (lockedLevels == 0 && area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock) {
            focusedOnArea = true;
            ScrollTo(cloud->Object(), true);
        }
        if (area.LockState == ZoneAreaLockStateInfo::Locked && area.UnlockPirateLevel != previousLevel)
            ++lockedLevels;
        previousLevel = area.UnlockPirateLevel;
    }
    Stack(std::move(clouds));
}

void ZoneMapViewPresenter::DrawPlayerAndIslands(const std::string& zoneId)
{
    const IZoneDataProvider& zones = dataProvider->ZoneDataProvider();
    const auto here = dataProvider->GetLevelDetails(dataProvider->LevelDataProvider().CurrentLevelId());
    // Outside an island the ship stands at its own position; on one, the loop below puts it on
    // that island's spot instead.
    if (!here->isIsland)
        playerShip->Rect().SetAnchoredPosition(ToMap(zones.PlayerShipPosition()));

    for (const ZoneIslandEntityInfo& island : zones.GetZoneIslandEntityInfoList(zoneId)) {
        const Vec2 position = ToMap(island.Position);
        if (island.EntityId == here->zoneObjectId)
            playerShip->Rect().SetAnchoredPosition(position);
        if (island.IsCamp) {
            camp->Object()->SetActive(true);
            camp->SetData(zoneId, position);
            continue;
        }
        const auto icon = serviceLocator->PoolService().Spawn<ZoneMapIslandViewPresenter>();
        islandViewPresenters[island.EntityId] = icon->Object();
        const Sprite sprite = atlasService->GetSprite(dataProvider->GetData<ZoneObjectData>(island.EntityId)->icon);
        icon->SetData(zoneId, island.EntityId, position, sprite);
    }
}

void ZoneMapViewPresenter::DrawZoneObjects(const std::string& zoneId)
{
    for (const ZoneEntityInfo& object : dataProvider->ZoneDataProvider().GetZoneEntityInfoList(zoneId)) {
        const std::string& mapIcon = dataProvider->GetData<ZoneObjectData>(object.EntityId)->mapIcon;
        // A cooldown comes before the map icon, so an object with both shows only the timer, and
        // one with neither is left off the map.
        if (object.CooldownTime > 0) {
            serviceLocator->PoolService().Spawn<ZoneMapTimerViewPresenter>()->SetData(ToMap(object.Position),
                                                                                      object.CooldownTime);
        } else if (!mapIcon.empty()) {
            const ObjectRef icon =
                FactoryPool::GetPooled(dataProvider->GetData<std::string>(mapIcon), scrollView->content);
            // As first sibling the icon is drawn beneath the others, clouds included.
            icon->SetAsFirstSibling();
            icon->Rect().SetAnchoredPosition(ToMap(object.Position));
            icon->SetLocalScale(Vec3(1));
            mapIcons.push_back(icon);
        }
    }
}

// The zone hangs from its upper left corner, and the map is anchored at its middle.
Vec2 ZoneMapViewPresenter::ToMap(Vec3 worldPosition) const
{
    // For a map of 1000 by 800 and a world of 200 by 160, x 50 and z -40 give (0.25, -0.25), then
    // (-0.25, 0.25) and at last (-250, 200). The world size must not be 0 on either axis.
    return mapSize * (Vec2(worldPosition.x, worldPosition.z) / worldSize + Vec2(-0.5f, 0.5f));
}

void ZoneMapViewPresenter::ScrollTo(ObjectRef icon, bool tweened)
{
    const ObjectRef content = scrollView->content;
    // The content moves opposite to the icon: one at (-250, 200) needs the content at (250, -200)
    // to sit in the middle.
    const Vec2 target = -icon->Rect().AnchoredPosition();
    // A glide left from a drag, or an earlier scroll, would otherwise pull the content away from
    // the target.
    scrollView->StopMovement();
    Tween::Cancel(content);
    if (!tweened)
        return content->Rect().SetAnchoredPosition(target);
    // Ignores the time scale because OnAppear has stopped game time.
    Tween::Value(content, Vec3(content->Rect().AnchoredPosition(), 0), Vec3(target, 0), kScrollSeconds,
                 [content](Vec3 position) { content->Rect().SetAnchoredPosition(Vec2(position)); })
        .IgnoreTimeScale();
}

void ZoneMapInfoViewPresenter::Awake()
{
    // Closes this panel alone, without the state change that leaving the map takes.
    closeButton->onClick.Add(this, [this] { serviceLocator->UiService().ClosePanelView(GUIPanels::kWorldMapInfo); });
}

} // namespace saltmarrow
