// The panel "island_details_panel": what waits on an island, and quick travel to it.
#pragma once

#include "engine/di/Inject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

namespace saltmarrow {

class Button;
class GenericYesNoPanelSystem;
class IGameDataProvider;
class IGameServiceLocator;
class Label;
class LevelLoaderSystem;
class ScrollView;
class SpriteAtlasService;
struct LevelResourceInfo;
struct QuickTravelSpawnsInIslandTutorialEvent;

class IslandViewPresenter final : public Behaviour {
public:
    Handle<Button> quickTravelButton;
    Handle<Button> sailButton;
    Handle<Button> closeButton;
    ObjectRef currentLocationState;
    ObjectRef freeTravelInfo;
    ObjectRef emptyInfo;
    Handle<ScrollView> resourceList;
    Handle<Label> islandNameText;
    Handle<Label> travelChargesText;
    // The pattern from which the pooled rows of resourceList are made.
    Template resourceView;
    FIELDS(quickTravelButton, sailButton, closeButton, currentLocationState, freeTravelInfo, emptyInfo, resourceList,
           islandNameText, travelChargesText, resourceView)

    // Opens the panel on the island, given by its zone object id.
    static void Open(IGameServiceLocator& locator, const std::string& zoneId, const std::string& islandId);

    void Init();
    // May be called again on the open panel: it replaces the ids, the texts and all the rows.
    void SetData(const std::string& newZoneId, const std::string& newIslandId);

private:
    void Awake() override;
    void OnQuickTravelSpawnsInIsland(const QuickTravelSpawnsInIslandTutorialEvent& message);
    // Rows appear in the order of the calls.
    void AddRow(const LevelResourceInfo& resource);
    // The object must have design data, since its icon is looked up there.
    Sprite IconOf(const std::string& objectId);
    // With no charge left it offers a refill and travels nowhere.
    void OnQuickTravel();
    void OfferRecharge();
    void SailFrom(const std::string& levelId);

    Inject<LevelLoaderSystem> levelLoader;
    Inject<IGameServiceLocator> serviceLocator;
    Inject<IGameDataProvider> dataProvider;
    Inject<SpriteAtlasService> atlasService;
    Inject<GenericYesNoPanelSystem> yesNoPanelSystem;
    // The place on show, kept from SetData for the travel button, which acts later.
    std::string zoneId;
    std::string islandId;
    // When true, quick travel goes straight into the island's level; when false, it loads the zone
    // with the ship at that island.
    bool loadIsland = false;
};

} // namespace saltmarrow
