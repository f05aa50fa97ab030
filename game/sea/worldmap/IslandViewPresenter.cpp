/*
 * Fills the island details panel and carries out quick travel from it. Open shows the panel and
 * hands it a zone and an island, which SetData stores and draws, with one pooled row for each
 * resource that is not a cloud. The travel button works later from those stored ids, so SetData
 * must have run before it is pressed. Travel then loads either the island itself or, through
 * SailFrom, the zone around it, depending on a flag that a tutorial message sets.
 */
#include "game/sea/worldmap/IslandViewPresenter.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
#include "engine/tweens/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/core/design/CommandData.h"
#include "game/core/design/GameConfig.h"
#include "game/core/design/ObjectData.h"
#include "game/core/save/PlayerData.h"
#include "game/core/time/GameTimeSystem.h"
#include "game/core/utils/GameUtils.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/gui/SpriteAtlasService.h"
#include "game/islands/levels/LevelLoaderSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/sea/logic/GameCommands.h"
#include "game/sea/logic/IGameLogic.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/worldmap/IslandResourceViewPresenter.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(IslandViewPresenter)

namespace {

constexpr int kPooledRows = 20;
// Long enough for the loading screen to be drawn.
constexpr float kLoadingPause = 0.1f;

} // namespace

void IslandViewPresenter::Open(IGameServiceLocator& locator, const std::string& zoneId, const std::string& islandId)
{
    locator.UiService()
        .OpenPanelView(GUIPanels::kIslandDetails)
        ->GetComponent<IslandViewPresenter>()
        ->SetData(zoneId, islandId);
}

void IslandViewPresenter::Awake()
{
    closeButton->onClick.Add(this, [this] { serviceLocator->UiService().ClosePanelView(GUIPanels::kIslandDetails); });
    quickTravelButton->onClick.Add({this, &IslandViewPresenter::OnQuickTravel});
}

void IslandViewPresenter::Init()
{
    // SetData spawns its rows from this pool, so Init has to run before the panel is first filled.
    PooledPresenter::InitPool<IslandResourceViewPresenter>(serviceLocator->PoolService(), kPooledRows, resourceView,
                                                           resourceList->content);
    serviceLocator->MessageBrokerService().Subscribe(this, &IslandViewPresenter::OnQuickTravelSpawnsInIsland);
}

void IslandViewPresenter::OnQuickTravelSpawnsInIsland(const QuickTravelSpawnsInIslandTutorialEvent& message)
{
    // The choice holds for each later quick travel until another message changes it.
    loadIsland = message.IsOn;
}

void IslandViewPresenter::SetData(const std::string& newZoneId, const std::string& newIslandId)
{
    const ZoneQuickTravelInfo travel = dataProvider->ZoneDataProvider().GetQuickTravelInfo();
    const std::string levelId = dataProvider->GetLevelDetailsFromZoneObjectId(newIslandId)->id;
    const std::vector<LevelResourceInfo> resources = dataProvider->LevelDataProvider().GetLevelResourceInfos(levelId);
    zoneId = newZoneId;
    islandId = newIslandId;

    islandNameText->SetText(Localization::Translate("Islands/" + levelId));
    travelChargesText->SetText(fmt::format("{}/{}", travel.TravelCharges, travel.MaxTravelCharges));
    travelChargesText->Object()->SetActive(!travel.IsFreeTravelAvailable);
    freeTravelInfo->SetActive(travel.IsFreeTravelAvailable);

    // There is no travelling to the level the player is already in, so the button gives way to the
    // location mark.
    const bool isHere = levelId == dataProvider->LevelDataProvider().CurrentLevelId();
    emptyInfo->SetActive(resources.empty());
    currentLocationState->SetActive(isHere);
    quickTravelButton->Object()->SetActive(!isHere);
    sailButton->Object()->SetActive(false);

    // Rows of the island shown before go back first; otherwise they would stay in the list beside
    // the new ones.
    serviceLocator->PoolService().DespawnAll<IslandResourceViewPresenter>();
    for (const LevelResourceInfo& resource : resources) {
        if (!resource.IsCloud)
            AddRow(resource);
    }
    Layout::Rebuild(resourceList->content);
    // A y of 1 is the top of the list. The rebuild comes first so that the position is set against
    // the height of the new rows.
    resourceList->SetNormalizedPosition({0, 1});
}

void IslandViewPresenter::AddRow(const LevelResourceInfo& resource)
{
    const auto row = serviceLocator->PoolService().Spawn<IslandResourceViewPresenter>();
    // A pooled row may come back at any place among its siblings, so moving it to the end keeps
    // the rows in the order of the resources.
    row->Object()->SetAsLastSibling();
    const Sprite icon = IconOf(resource.ResourceId);
    // Types outside the mapping get no second icon, so theirs stays when the timer ends.
    if (!Contains(dataProvider->GameConfig()->resourceNodeMapping, resource.ResourceType))
        return row->SetData(resource.CooldownTimer, icon);

    const auto node = dataProvider->GetData<GridObjectDataExtension>(resource.ResourceId);
    const Sprite yield = IconOf(dataProvider->GetData<CommandData>(node->onTimeoutCommand)->output);
    // With 30 s left the row starts with the node's icon and changes to the yield at zero. With 0
    // s left it must start with the yield, because SetData hides the timer and Update then never
    // swaps the icon.
    row->SetData(resource.CooldownTimer, resource.CooldownTimer > 0 ? icon : yield, yield);
}

Sprite IslandViewPresenter::IconOf(const std::string& objectId)
{
    return atlasService->GetSprite(dataProvider->GetData<GridObjectDataExtension>(objectId)->icon);
}

void IslandViewPresenter::OnQuickTravel()
{
    if (dataProvider->ZoneDataProvider().GetQuickTravelInfo().TravelCharges < 1)
        return OfferRecharge();

    serviceLocator->CommandService().ExecuteCommand(QuickTravelCommand(islandId));
    dataProvider->PlayerData()->currentZoneLevelId = zoneId;
    const std::string levelId = dataProvider->GetLevelDetailsFromZoneObjectId(islandId)->id;
    if (loadIsland)
        levelLoader->LoadLevelWithLoadingScreen(levelId, true, {});
    else
        SailFrom(levelId);
}

void IslandViewPresenter::OfferRecharge()
{
    // The dialog restarts game time when it closes, although the map is still open.
    const Action recharge = [this] {
        GameTimeSystem::Stop();
        serviceLocator->CommandService().ExecuteCommand(RechargeQuickTravelChargesCommand());
    };
    yesNoPanelSystem->Setup("Not enough quick-travel charges!", "Do you want to watch a video Ad to refill ?",
                            recharge.OwnedBy(this), &GameTimeSystem::Stop);
}

// Loads the zone as if the player had just left that island, which puts the ship in its port.
void IslandViewPresenter::SailFrom(const std::string& levelId)
{
    serviceLocator->UiService().ChangeState(GUIStates::kLoading);
    // The zone id is copied because another SetData may change the member before the pause is
    // over.
    Tween::DelayedCall(this, kLoadingPause, [this, levelId, zone = zoneId] {
        levelLoader->UnloadAndSaveLevel(true);
        // Set after the unload, so that the old level is still the current one while it is saved.
        dataProvider->PlayerData()->currentLevelId = levelId;
        GameUtils::DelayedCall(kLoadingPause, Action([this, zone] { levelLoader->LoadLevel(zone); }).OwnedBy(this),
                               true);
    }).IgnoreTimeScale();
}

} // namespace saltmarrow
