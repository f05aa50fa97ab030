#include "game/screens/hud/PlayerHUDSystem.h"

#include "engine/base/Lists.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/LevelData.h"
#include "game/core/design/ObjectData.h"
#include "game/core/entities/SceneSystem.h"
#include "game/core/save/CrewData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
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

#include <cmath>
#include <optional>

namespace saltmarrow {

using namespace Constants;

namespace {
constexpr int kFlyingTextsMadeAhead = 5;
}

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
    if (!entity.hasObjectIdentity())
        return;
    if (eventId == EVENT_ENTITY_TAP_DOWN) {
        objectInfo->Object()->SetActive(entity.hasGrid());
        if (entity.hasGrid()) {
            objectInfo->SetData(*database->Get<GridObjectDataExtension>(entity.objectId()), *spriteAtlas);
            PlaceObjectInfo(entity);
        }
    } else if (entity.objectId() == objectInfo->ObjectId) {
        objectInfo->Object()->SetActive(false);
    }
}

// The card stands at the foot of the screen unless it would cover the thing it tells of, or what lies about it, such
// as a stall's mat or what a crate lets out; then it goes to the head of the screen, below the bars.
void PlayerHUDSystem::PlaceObjectInfo(GameEntity entity)
{
    RectTransform& card = objectInfo->Object()->Rect();
    const Handle<Camera> camera = Camera::Active();
    const std::optional<Rect> picture =
        camera && entity.hasView() ? GameUtils::GetScreenPicture(entity.viewObject(), *camera) : std::nullopt;
    bool atHead = false;
    if (picture) {
        const float scale = float(Screen::Height()) / SCREEN_HEIGHT;
        const Vec2 middle(Screen::Width() * 0.5f + infoCardAtFoot.x * scale, infoCardAtFoot.y * scale);
        const Vec2 half = card.Size() * 0.5f * scale;
        const float cellBreadth = Distance(Vec2(camera->WorldToScreenPoint(entity.position())),
                                           Vec2(camera->WorldToScreenPoint(entity.position() + Vec3(1, 0, 0))));
        const Rect about = Rect::FromCorners(picture->Min() - Vec2(cellBreadth), picture->Max() + Vec2(cellBreadth));
        atHead = about.Overlaps(Rect::FromCorners(middle - half, middle + half));
    }
    card.SetAnchors(Vec2(0.5f, atHead ? 1 : 0), Vec2(0.5f, atHead ? 1 : 0));
    card.SetAnchoredPosition(atHead ? kInfoCardAtHead : infoCardAtFoot);
}

void PlayerHUDSystem::Receive(const std::string&, const NoValue&)
{
    objectInfo->Object()->SetActive(false);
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
