#include "game/screens/hud/PlayerHUDSystem.h"

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/LevelData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/CrewData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/CanvasLayers.h"
#include "game/framework/gui/DrawnBoxes.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/islands/levels/GridLevelObjectsLoaderSystem.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/dialogs/GenericConfirmationPanelSystem.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/presenters/PirateLevelViewPresenter.h"
#include "game/sea/presenters/SmallPresenters.h"
#include "game/sea/worldmap/IslandViewPresenter.h"
#include "game/sea/worldmap/ZoneMapViewPresenter.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace saltmarrow {

using namespace Constants;

namespace {
constexpr int kFlyingTextsMadeAhead = 5;
// Half the room, in units of the frame, kept clear round what a lesson's finger points at.
constexpr float kPointedReach = 90;
} // namespace

void PlayerHUDSystem::Initialize()
{
    playerData = dataProvider->GetPlayerData();
    progressionData = dataProvider->GetProgressionData();
    crewData = dataProvider->GetCrewData();
    levelHud = guiService->GetPanelView(GUIPanels::kLevelHud);
    BindButtons();
    InitPresenters();
    Subscribe();
    CheckWorldMap();
}

void PlayerHUDSystem::BindButtons()
{
    const auto opens = [this](const char* state) { return Action([this, state] { guiService->ChangeState(state); }); };
    levelHud->OnClick("owned_blueprints", opens(GUIStates::kBlueprints));
    levelHud->OnClick("item_shop", opens(GUIStates::kShop));
    levelHud->OnClick("crew_selection", opens(GUIStates::kCrewSelection));
    levelHud->OnClick("pirate_blacklist", opens(GUIStates::kBlackList));
    levelHud->OnClick("crew_expedition", opens(GUIStates::kRunningExpeditions));
    levelHud->OnClick("goto_zone", [this] { Travel(playerData->currentZoneLevelId); });
    levelHud->OnClick("open_world_map", {this, &PlayerHUDSystem::OpenWorldMap});
    levelHud->OnClick("camp_island", {this, &PlayerHUDSystem::EnterCamp});
    levelHud->OnClick("exit_camp", {this, &PlayerHUDSystem::LeaveCamp});

    const Handle<GUIPanelView> zoneHud = guiService->GetPanelView(GUIPanels::kZoneHud);
    zoneHud->OnClick("open_world_map", {this, &PlayerHUDSystem::OpenWorldMap});
    zoneHud->OnClick("anchor", {this, &PlayerHUDSystem::GoAboard});
    guiService->GetPanelView(GUIPanels::kArenaHud)->OnClick("surrender", {this, &PlayerHUDSystem::AskToSurrender});
}

void PlayerHUDSystem::InitPresenters()
{
    objectInfo = levelHud->ViewObject("information_ui")->GetComponent<ObjectInfoViewPresenter>();
    objectInfo->Object()->SetActive(false);
    infoCardAtFoot = objectInfo->Object()->Rect().AnchoredPosition();

    pirateLevelView = guiService->OpenPanelView(GUIPanels::kPirateLevelHud)->GetComponent<PirateLevelViewPresenter>();
    pirateLevelView->Init();
    guiService->GetPanelView<ZoneMapViewPresenter>(GUIPanels::kWorldMap)->Init();
    guiService->GetPanelView<IslandViewPresenter>(GUIPanels::kIslandDetails)->Init();

    const Template flyingText(guiService->GetPanel(GUIPanels::kFlyingFeedback)->templatePath);
    PooledPresenter::InitPool<FlyingVfxViewPresenter>(serviceLocator->PoolService(), kFlyingTextsMadeAhead, flyingText,
                                                      guiService->Canvas());
}

void PlayerHUDSystem::Subscribe()
{
    EventDispatcherService<std::string>::Subscribe(this, EVENT_LOAD_LEVEL);
    EventDispatcherService<GameEntity>::Subscribe(this, EVENT_ENTITY_TAP_DOWN);
    EventDispatcherService<GameEntity>::Subscribe(this, EVENT_ENTITY_DESTRUCTION);
    for (const char* drag : {EVENT_ENTITY_START_DRAG, EVENT_ENTITY_END_DRAG, EVENT_ENTITY_CANCEL_DRAG})
        EventDispatcherService<GameEntity>::Subscribe(this, drag);
    EventDispatcherService<NoValue>::Subscribe(this, EVENT_ENTITY_TAP_NOTHING);

    IMessageBrokerService& broker = serviceLocator->MessageBrokerService();
    broker.Subscribe(this, &PlayerHUDSystem::OnPirateXpUpdated);
    broker.Subscribe(this, &PlayerHUDSystem::OnZoneAreaUnlocked);
    broker.Subscribe(this, &PlayerHUDSystem::OnPirateLeveledUp);
}

// Also comes when the world map closes, for the level that is loaded already.
void PlayerHUDSystem::Receive(const std::string&, const std::string& levelId)
{
    const Ptr<const LevelDetailsData> level = dataProvider->GetLevelDetails(levelId);
    if (!level)
        return;
    if (level->isZone)
        SetupZone(levelId);
    else if (level->isArena)
        SetupArena(levelId);
    else if (level->isShip || level->isIsland)
        SetupLevel(levelId);
}

void PlayerHUDSystem::SetupZone(const std::string& levelId)
{
    guiService->ChangeState(GUIStates::kZoneHud);
    databinding->AddData(BindingKeys::kZoneName, Localization::Translate("Zones/" + levelId));
    Layout::Rebuild(guiService->GetPanelView(GUIPanels::kZoneHud)->Object());
}

void PlayerHUDSystem::SetupArena(const std::string& levelId)
{
    guiService->ChangeState(GUIStates::kArenaHud);
    databinding->AddData(BindingKeys::kArenaName, Localization::Translate("Arenas/" + levelId));
}

void PlayerHUDSystem::SetupLevel(const std::string& levelId)
{
    currentShipHp = -1;
    databinding->AddData(BindingKeys::kIslandName, Localization::Translate("Islands/" + levelId));
    databinding->AddData(BindingKeys::kAnchorNew, false);
    guiService->ChangeState(GUIStates::kLevelHud);

    const bool inCamp = levelId == CAMP_LEVEL_ID;
    databinding->AddData(BindingKeys::kHudState, inCamp ? "camp" : "level");
    if (!inCamp) {
        databinding->AddData(BindingKeys::kCampNew, gridObjectsLoader->DidAnyTimerCompleteForLevel(CAMP_LEVEL_ID));
        const bool knowsCamp = Contains(progressionData->visitedIslands, CAMP_LEVEL_ID) &&
                               Contains(playerData->enabledUI, "level_hud.camp_island");
        levelHud->ViewObject("camp_island")->SetActive(knowsCamp);
    }
    const bool hasWayBack = CameFromShip() || playerData->previousIslandLevelId != CAMP_LEVEL_ID;
    levelHud->ViewObject("exit_camp")->SetActive(inCamp && hasWayBack);
}

bool PlayerHUDSystem::CameFromShip() const
{
    const Ptr<const LevelDetailsData> previous =
        dataProvider->GetLevelDetails(playerData->previousLevelId.value_or(""));
    return previous && previous->isShip;
}

void PlayerHUDSystem::Receive(const std::string& eventId, const GameEntity& entity)
{
    if (eventId == EVENT_ENTITY_START_DRAG || eventId == EVENT_ENTITY_END_DRAG || eventId == EVENT_ENTITY_CANCEL_DRAG) {
        dragged = eventId == EVENT_ENTITY_START_DRAG ? entity : GameEntity();
        return;
    }
    if (!entity.hasObjectIdentity())
        return;
    if (eventId == EVENT_ENTITY_TAP_DOWN) {
        CloseObjectInfo();
        if (entity.hasGrid()) {
            infoOf = entity;
            objectInfo->Object()->SetActive(true);
            objectInfo->SetData(*database->Get<GridObjectDataExtension>(entity.objectId()), *spriteAtlas);
            PlaceObjectInfo(true);
        }
    } else if (entity.objectId() == objectInfo->ObjectId) {
        CloseObjectInfo();
    }
}

void PlayerHUDSystem::CloseObjectInfo()
{
    objectInfo->Object()->SetActive(false);
    infoOf = {};
    infoGaveWay = false;
}

namespace {

// The pictures and texts of the interface that stand beside the card, which it must not cover: not the things of the
// world, which the card may cover, nor a backdrop or a mask over most of the screen.
void AddInterfaceAbout(const SceneObject& branch, const SceneObject& card, std::vector<Rect>& boxes)
{
    if (&branch == &card || !branch.ActiveSelf() || branch.Name() == kWidgetLayer || branch.Name() == kFloatingLayer)
        return;
    bool holdsCard = false;
    for (const SceneObject* above = card.Parent().Get(); above && !holdsCard; above = above->Parent().Get())
        holdsCard = above == &branch;
    if (holdsCard) {
        for (const SceneObject* child : branch.ChildList())
            AddInterfaceAbout(*child, card, boxes);
        return;
    }
    const Rect drawn = DrawnBounds(branch);
    if (!drawn.IsEmpty() && drawn.width * drawn.height < 0.5f * Screen::Width() * Screen::Height())
        boxes.push_back(drawn);
}

// The buttons on the widgets of things, such as a stall's Sell, which a player must be able to press.
void AddWidgetButtons(SceneObject& canvas, std::vector<Rect>& boxes)
{
    const ObjectRef widgets = canvas.Find(kWidgetLayer);
    if (!widgets)
        return;
    for (const Handle<Button>& button : widgets->GetComponentsInChildren<Button>()) {
        if (const Rect drawn = DrawnBounds(*button->Object()); !drawn.IsEmpty())
            boxes.push_back(drawn);
    }
}

// The interface's own controls, such as Set sail, which the card never covers.
void AddControls(SceneObject& canvas, std::vector<Rect>& boxes)
{
    for (const Handle<Button>& button : canvas.GetComponentsInChildren<Button>()) {
        bool isOfTheWorld = false;
        for (const SceneObject* above = button->Object().Get(); above && !isOfTheWorld; above = above->Parent().Get())
            isOfTheWorld = above->Name() == kWidgetLayer || above->Name() == kFloatingLayer;
        if (const Rect drawn = DrawnBounds(*button->Object()); !isOfTheWorld && !drawn.IsEmpty())
            boxes.push_back(drawn);
    }
}

// The pictures of the things that a dragged thing may be going to: those that ask for it and its twins.
void AddTheWayOf(GameEntity dragged, const Camera& camera, const HUD_Service& huds, std::vector<Rect>& boxes)
{
    for (GameEntity thing : Entities(GameMatcher::AllOf(GameMatcher::View, GameMatcher::ObjectIdentity))) {
        if (!thing.hasGrid() || thing == dragged)
            continue;
        const Handle<HUD_Object> widget = huds.GetHUD(thing);
        const bool asksForIt = widget && thing.hasObjectHUD() && !thing.objectHUD().huds->orderListDropHUD.empty() &&
                               widget->id == thing.objectHUD().huds->orderListDropHUD;
        if (!asksForIt && thing.objectId() != dragged.objectId())
            continue;
        if (const std::optional<Rect> picture = GameUtils::GetScreenPicture(thing.viewObject(), camera))
            boxes.push_back(*picture);
    }
}

// How far the card must move sideways to stand clear of every box and inside `left` to `right`, as little as may be;
// none when no such place is in its row.
std::optional<float> ShiftClear(const Rect& card, const std::vector<Rect>& boxes, float left, float right)
{
    std::vector<float> shifts{0};
    for (const Rect& box : boxes) {
        shifts.push_back(box.x - card.Max().x - 1);
        shifts.push_back(box.Max().x - card.x + 1);
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    for (const float shift : shifts) {
        const Rect moved{card.x + shift, card.y, card.width, card.height};
        if (moved.x >= left && moved.Max().x <= right &&
            std::ranges::none_of(boxes, [&](const Rect& box) { return box.Overlaps(moved); }))
            return shift;
    }
    return std::nullopt;
}

} // namespace

// The card stands at the foot of the screen, clear of the thing it tells of, what lies about it (such as a stall's
// mat or what a crate lets out), the thing's own widget (its order, say) and the bars; else at the head, below the
// bars, or moved along either as far as it must. Where no place is clear of all, it may stand over what lies about the
// thing, and then over the thing; failing those, it stands higher or lower on the screen, just above what stands at the
// foot or below what hangs from the head. Only last does it cover an ambient part of the interface, such as the hint.
// It never covers the thing's widget, a control of the interface nor a button on the widget of another; while the
// thing is dragged, it keeps clear of it and of where it may be going where it can, and stands over that way rather
// than go while the thing is carried; and it gives way where it would have to.
void PlayerHUDSystem::PlaceObjectInfo(bool afresh)
{
    const GameEntity entity = infoOf;
    RectTransform& card = objectInfo->Object()->Rect();
    const Handle<Camera> camera = Camera::Active();
    if (!entity || !camera || !entity.hasView())
        return;
    const std::optional<Rect> picture = GameUtils::GetScreenPicture(entity.viewObject(), *camera);
    std::optional<Rect> widget;
    // With room about it, since a widget may bob and grow as it pops up.
    const float scale = float(Screen::Height()) / SCREEN_HEIGHT;
    const float margin = 16 * scale;
    if (const Handle<HUD_Object> hud = hudService->GetHUD(entity)) {
        if (const Rect drawn = DrawnBounds(*hud->Object()); !drawn.IsEmpty())
            widget = Rect::FromCorners(drawn.Min() - Vec2(margin), drawn.Max() + Vec2(margin));
    }
    // Measured as drawn, since the card grows to fit its texts.
    if (afresh)
        Layout::Rebuild(objectInfo->Object());
    const Rect drawn = DrawnBounds(*objectInfo->Object());
    std::vector<Rect> keepClear;
    if (widget)
        keepClear.push_back(*widget);
    AddInterfaceAbout(*guiService->Canvas(), *objectInfo->Object(), keepClear);
    // What a lesson's finger points at stays in sight, where there is room.
    if (const std::optional<Vec2> pointed = factoryGui->PointedAt()) {
        const Vec2 reach(kPointedReach * scale);
        keepClear.push_back(Rect::FromCorners(*pointed - reach, *pointed + reach));
    }
    std::vector<Rect> buttons;
    AddWidgetButtons(*guiService->Canvas(), buttons);
    keepClear.insert(keepClear.end(), buttons.begin(), buttons.end());
    std::vector<Rect> controls;
    AddControls(*guiService->Canvas(), controls);
    std::vector<Rect> way;
    if (dragged && dragged == entity && picture) {
        way.push_back(Rect::FromCorners(picture->Min() - Vec2(margin), picture->Max() + Vec2(margin)));
        AddTheWayOf(dragged, *camera, *hudService, way);
        keepClear.insert(keepClear.end(), way.begin(), way.end());
    }
    const Vec2 window(Screen::Width(), Screen::Height());
    if (!afresh && !infoGaveWay && !(picture && picture->Overlaps(drawn)) && window == infoPlacedIn &&
        std::ranges::none_of(keepClear, [&](const Rect& box) { return box.Overlaps(drawn); }))
        return;
    infoPlacedIn = window;
    if (!drawn.IsEmpty())
        infoCardHalf = Vec2(drawn.width, drawn.height) * 0.5f;
    // Last, over an ambient part of the interface such as the hint, rather than not at all.
    std::vector<std::vector<Rect>> tiers(3, keepClear);
    tiers.push_back(buttons);
    tiers.back().insert(tiers.back().end(), controls.begin(), controls.end());
    if (widget)
        tiers.back().push_back(*widget);
    if (picture) {
        const float cellBreadth = Distance(Vec2(camera->WorldToScreenPoint(entity.position())),
                                           Vec2(camera->WorldToScreenPoint(entity.position() + Vec3(1, 0, 0))));
        tiers[0].push_back(Rect::FromCorners(picture->Min() - Vec2(cellBreadth), picture->Max() + Vec2(cellBreadth)));
        tiers[1].push_back(*picture);
    }

    const Vec2 half = infoCardHalf;
    struct Row {
        float anchorY;
        Vec2 place;  // in units of the frame, from the anchor
        Vec2 middle; // on the screen
    };
    const std::vector<Row> edges = {
        {0, infoCardAtFoot, {Screen::Width() * 0.5f + infoCardAtFoot.x * scale, infoCardAtFoot.y * scale}},
        {1,
         kInfoCardAtHead,
         {Screen::Width() * 0.5f + kInfoCardAtHead.x * scale, Screen::Height() + kInfoCardAtHead.y * scale}},
    };
    // Just above or below each thing of the interface that it keeps clear of, the nearest to the foot or the head
    // first.
    std::vector<Row> between;
    for (const Rect& box : keepClear) {
        for (const float y : {box.Max().y + margin + half.y, box.y - margin - half.y}) {
            if (y - half.y < margin || y + half.y > Screen::Height() - margin)
                continue;
            const Vec2 middle(edges[0].middle.x, y);
            between.push_back({0, Vec2(infoCardAtFoot.x, y / scale), middle});
        }
    }
    const auto fromEdge = [&](const Row& row) {
        return std::min(std::abs(row.middle.y - edges[0].middle.y), std::abs(row.middle.y - edges[1].middle.y));
    };
    std::ranges::stable_sort(between, {}, fromEdge);
    std::vector<Row> all = edges;
    all.insert(all.end(), between.begin(), between.end());
    // The edges in every tier but the last first, then the rows between; the last tier anywhere.
    std::vector<std::pair<const std::vector<Rect>*, const std::vector<Row>*>> tries;
    for (std::size_t tier = 0; tier + 1 < tiers.size(); ++tier)
        tries.emplace_back(&tiers[tier], &edges);
    for (std::size_t tier = 0; tier + 1 < tiers.size(); ++tier)
        tries.emplace_back(&tiers[tier], &between);
    tries.emplace_back(&tiers.back(), &all);
    for (const auto& [boxes, rows] : tries) {
        const Row* best = nullptr;
        float bestShift = 0;
        for (const Row& row : *rows) {
            // Of the rows between, the first that has room.
            if (best && rows == &between)
                break;
            const std::optional<float> shift = ShiftClear(Rect::FromCorners(row.middle - half, row.middle + half),
                                                          *boxes, margin, Screen::Width() - margin);
            if (shift && (!best || std::abs(*shift) < std::abs(bestShift))) {
                best = &row;
                bestShift = *shift;
            }
        }
        if (best) {
            card.SetAnchors(Vec2(0.5f, best->anchorY), Vec2(0.5f, best->anchorY));
            card.SetAnchoredPosition(best->place + Vec2(bestShift / scale, 0));
            objectInfo->Object()->SetActive(true);
            infoGaveWay = false;
            return;
        }
    }
    objectInfo->Object()->SetActive(false);
    infoGaveWay = true;
}

void PlayerHUDSystem::Receive(const std::string&, const NoValue&)
{
    CloseObjectInfo();
}

void PlayerHUDSystem::Travel(const std::string& levelId)
{
    levelLoader->LoadLevelWithLoadingScreen(levelId);
}

void PlayerHUDSystem::EnterCamp()
{
    databinding->AddData(BindingKeys::kCampBackEnable, true);
    Travel(CAMP_LEVEL_ID);
}

void PlayerHUDSystem::LeaveCamp()
{
    Travel(CameFromShip() ? *playerData->previousLevelId : playerData->previousIslandLevelId);
}

void PlayerHUDSystem::OpenWorldMap()
{
    if (!RefuseUnderAttack())
        guiService->ChangeState(GUIStates::kWorldMap);
}

void PlayerHUDSystem::GoAboard()
{
    if (!RefuseUnderAttack())
        Travel(playerData->currentShipLevelId);
}

bool PlayerHUDSystem::RefuseUnderAttack()
{
    const bool underAttack = sceneSystem->IsPlayerShipUnderAttack();
    if (underAttack)
        confirmationPanel->Setup("Cannot enter if under attack");
    return underAttack;
}

void PlayerHUDSystem::AskToSurrender()
{
    yesNoPanel->Setup("You want to surrender?", "Your current fight will not be saved", [this] {
        AnalyticTracker::SendArenaEvent("surrender", playerData->currentLevelId);
        Travel(playerData->previousIslandLevelId);
    });
}

void PlayerHUDSystem::Execute()
{
    // The card may have been put away with its panel, or its object gone.
    if (infoOf && (objectInfo->Object()->ActiveSelf() || infoGaveWay))
        PlaceObjectInfo(false);
    else
        infoOf = {};
    RefreshPirateLevel();
    RefreshCrew();
    RefreshShipHp();
}

void PlayerHUDSystem::RefreshPirateLevel()
{
    if (shipLevel == progressionData->pirateLevel)
        return;
    shipLevel = progressionData->pirateLevel;
    databinding->AddData(BindingKeys::kShipLevel, std::to_string(shipLevel));
}

void PlayerHUDSystem::RefreshCrew()
{
    const int active = Count(crewData->activeCrewMembers);
    const int available = Count(crewData->availableCrewMembers);
    if (active == activeCrewMemberCount && available == availableCrewMemberCount &&
        shipCrewSize == crewData->shipCrewSize)
        return;
    activeCrewMemberCount = active;
    availableCrewMemberCount = available;
    shipCrewSize = crewData->shipCrewSize;
    databinding->AddData(BindingKeys::kCrewActive, fmt::format("{}/{}", active, shipCrewSize));
}

void PlayerHUDSystem::RefreshShipHp()
{
    const float maxHp = playerData->maxShipExtendedHp();
    if (playerData->currentShipHp == currentShipHp && maxHp == maxShipHp)
        return;
    currentShipHp = playerData->currentShipHp;
    maxShipHp = maxHp;
    databinding->AddData(BindingKeys::kShipHpCurrentValue,
                         fmt::format("{}/{}", std::lround(currentShipHp), std::lround(maxHp)));
    databinding->AddData(BindingKeys::kShipHpCurrentPerc, maxHp > 0 ? currentShipHp / maxHp : 0.0f);
}

void PlayerHUDSystem::CheckWorldMap()
{
    const IZoneDataProvider& zones = gameData->ZoneDataProvider();
    const bool canUnlock =
        std::ranges::any_of(zones.GetZoneAreaInfoList(zones.CurrentZoneId()), [](const ZoneAreaInfo& area) {
            return area.LockState == ZoneAreaLockStateInfo::ReadyToUnlock;
        });
    databinding->AddData(BindingKeys::kWorldMapNew, canUnlock);
}

// The bar moves only when the text arrives, and to the values of this moment.
void PlayerHUDSystem::OnPirateXpUpdated(const PirateXpUpdatedEvent& event)
{
    const int level = gameData->PirateLevelDataProvider().PirateLevel();
    const int xp = gameData->PirateLevelDataProvider().PirateXp();
    const Handle<FlyingVfxViewPresenter> text = serviceLocator->PoolService().Spawn<FlyingVfxViewPresenter>();
    text->Object()->SetPosition(event.XpPositionSource);
    text->SetData(fmt::format("{}xp", event.XpAdded), pirateLevelView->VfxPosition(), [this, text, level, xp] {
        serviceLocator->PoolService().Despawn(text);
        pirateLevelView->SetData(level, xp);
    });
}

void PlayerHUDSystem::OnPirateLeveledUp(const PirateLeveledUpEvent& event)
{
    CheckWorldMap();
    guiService->OpenPanelView(GUIPanels::kPirateLevelUp)
        ->GetComponent<PirateLevelUpViewPresenter>()
        ->SetData(event.NewLevel);
}

void PlayerHUDSystem::OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent&)
{
    CheckWorldMap();
}

} // namespace saltmarrow
