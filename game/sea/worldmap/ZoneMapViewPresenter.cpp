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
// An end of the chart this near the window's edge, as a fraction of the window, is brought wholly into sight.
constexpr float kNearEnd = 0.25f;

// So that an island by the end is not cut in two by the frame. What was in the middle stays in sight.
void ShowNearEnds(ScrollView& window)
{
    window.KeepWithinBounds();
    const Vec2 shown = window.Object()->Rect().Size();
    const Vec2 hidden = window.content->Rect().Size() - shown;
    Vec2 at = window.NormalizedPosition();
    for (const int axis : {0, 1}) {
        if (hidden[axis] <= 0)
            continue;
        const float slack = kNearEnd * shown[axis] / hidden[axis];
        if (at[axis] < slack)
            at[axis] = 0;
        else if (at[axis] > 1 - slack)
            at[axis] = 1;
    }
    window.SetNormalizedPosition(at);
}

// What an island and its name cover on the screen.
Vec2 Span(ObjectRef island)
{
    const Rect land = island->Rect().WorldRect();
    Vec2 span{land.Min().x, land.Max().x};
    if (const ObjectRef name = island->Find("Name"); name && name->ActiveInHierarchy()) {
        const Rect label = name->Rect().WorldRect();
        span = {std::min(span.x, label.Min().x), std::max(span.y, label.Max().x)};
    }
    return span;
}

// Moves the chart a little sideways, so that neither side of the window cuts an island in two: the least distance that
// brings the island wholly into sight or out of it, and that the chart's ends allow.
void KeepIslandsWhole(ScrollView& window, const OrderedMap<std::string, ObjectRef>& islands)
{
    const Rect shown = window.Object()->Rect().WorldRect();
    std::vector<float> moves;
    for (const auto& [id, island] : islands) {
        if (!island || !island->ActiveInHierarchy())
            continue;
        const Vec2 span = Span(island);
        for (const float edge : {shown.Min().x, shown.Max().x}) {
            if (span.x < edge && edge < span.y) {
                if (!moves.empty())
                    return;
                moves = {edge - span.x, edge - span.y};
            }
        }
    }
    std::ranges::sort(moves, {}, [](float move) { return std::abs(move); });
    RectTransform& chart = window.content->Rect();
    const Vec2 start = chart.AnchoredPosition();
    const float unitsPerPixel = window.Object()->Rect().Size().x / shown.width;
    for (const float move : moves) {
        if (std::abs(move) > kNearEnd * shown.width)
            break;
        const Vec2 wanted = start + Vec2(move * unitsPerPixel, 0);
        chart.SetAnchoredPosition(wanted);
        window.KeepWithinBounds();
        if (Distance(chart.AnchoredPosition(), wanted) < 1)
            return;
    }
    chart.SetAnchoredPosition(start);
}

// Lower clouds overlap higher ones.
void Stack(std::vector<ObjectRef> clouds)
{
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
    if (std::exchange(initialized, true))
        Fail("The ZoneMapViewPresenter was already initialized");

    IPoolService& pools = serviceLocator->PoolService();
    PooledPresenter::InitPool<ZoneMapIslandViewPresenter>(pools, kPooledIcons, islandRef, scrollView->content);
    PooledPresenter::InitPool<ZoneMapCloudViewPresenter>(pools, kPooledIcons, cloudRef, scrollView->content);
    PooledPresenter::InitPool<ZoneMapTimerViewPresenter>(pools, kPooledIcons, timerRef, scrollView->content);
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
    mapSize = dataProvider->ZoneDataProvider().GetZoneMapUiSize(zoneId);
    worldSize = dataProvider->ZoneDataProvider().GetZoneWorldSize(zoneId);
    scrollView->content->Rect().SetSize(mapSize);

    zoneLevelObjectsLoader->UpdateZoneObjects(zoneId);
    ClearIcons();
    DrawClouds(zoneId);
    DrawPlayerAndIslands(zoneId);
    DrawZoneObjects(zoneId);
    // Once the islands stand where they belong, so that the scroll can keep them whole.
    if (const ObjectRef area = std::exchange(areaToShow, nullptr))
        ScrollTo(area, true);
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
    for (ObjectRef icon : std::exchange(mapIcons, {}))
        icon->SetActive(false);
    islandViewPresenters.clear();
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
    std::ranges::stable_sort(areas, {}, &ZoneAreaInfo::UnlockPirateLevel);

    std::vector<ObjectRef> clouds;
    int lockedLevels = 0;
    int previousLevel = 0;
    for (const ZoneAreaInfo& area : areas) {
        const auto cloud = serviceLocator->PoolService().Spawn<ZoneMapCloudViewPresenter>();
        cloud->SetData(area, ToMap(area.Position),
                       lockedLevels < dataProvider->GameConfig()->zoneMapNextAreaUnlockVisbileAmount);
        clouds.push_back(cloud->Object());
        if (lockedLevels == 0 && area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock) {
            focusedOnArea = true;
            areaToShow = cloud->Object();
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
        if (object.CooldownTime > 0) {
            serviceLocator->PoolService().Spawn<ZoneMapTimerViewPresenter>()->SetData(ToMap(object.Position),
                                                                                      object.CooldownTime);
        } else if (!mapIcon.empty()) {
            const ObjectRef icon =
                FactoryPool::GetPooled(dataProvider->GetData<std::string>(mapIcon), scrollView->content);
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
    return mapSize * (Vec2(worldPosition.x, worldPosition.z) / worldSize + Vec2(-0.5f, 0.5f));
}

void ZoneMapViewPresenter::ScrollTo(ObjectRef icon, bool tweened)
{
    const ObjectRef content = scrollView->content;
    const Vec2 from = content->Rect().AnchoredPosition();
    scrollView->StopMovement();
    Tween::Cancel(content);
    content->Rect().SetAnchoredPosition(-icon->Rect().AnchoredPosition());
    ShowNearEnds(*scrollView);
    KeepIslandsWhole(*scrollView, islandViewPresenters);
    if (!tweened)
        return;
    const Vec2 target = content->Rect().AnchoredPosition();
    content->Rect().SetAnchoredPosition(from);
    Tween::Value(content, Vec3(from, 0), Vec3(target, 0), kScrollSeconds, [content](Vec3 position) {
        content->Rect().SetAnchoredPosition(Vec2(position));
    }).IgnoreTimeScale();
}

void ZoneMapInfoViewPresenter::Awake()
{
    closeButton->onClick.Add(this, [this] { serviceLocator->UiService().ClosePanelView(GUIPanels::kWorldMapInfo); });
}

} // namespace saltmarrow
