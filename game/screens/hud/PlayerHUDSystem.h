#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/Ptr.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class FactoryGUI;
class GUIPanelView;
class GUIService;
class GenericConfirmationPanelSystem;
class GenericYesNoPanelSystem;
class GridLevelObjectsLoaderSystem;
class HUD_Service;
class IGameDataProvider;
class IGameServiceLocator;
class LevelLoaderSystem;
class PirateLevelViewPresenter;
class SceneSystem;
struct CrewData;
struct PirateLeveledUpEvent;
struct PirateXpUpdatedEvent;
struct PlayerData;
struct ProgressionData;
struct ZoneAreaUnlockedEvent;

class DatabaseService;
class ObjectInfoViewPresenter;
class SpriteAtlasService;

// Runs the HUDs of islands, zones and the arena: their buttons, the figures they show, and which of them is up.
class PlayerHUDSystem final : public IInitializeSystem,
                              public IExecuteSystem,
                              public IEventListener<std::string>,
                              public IEventListener<GameEntity>,
                              public IEventListener<NoValue> {
public:
    void Initialize() override;
    void Execute() override;

    void Receive(const std::string& eventId, const std::string& levelId) override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;
    void Receive(const std::string& eventId, const NoValue&) override;

private:
    void BindButtons();
    void InitPresenters();
    void Subscribe();

    void SetupZone(const std::string& levelId);
    void SetupArena(const std::string& levelId);
    void SetupLevel(const std::string& levelId);
    bool CameFromShip() const;

    void Travel(const std::string& levelId);
    // Afresh after a tap; later only when the card has come to stand on what it tells of, or had to give way.
    void PlaceObjectInfo(bool afresh);
    void CloseObjectInfo();
    void EnterCamp();
    void LeaveCamp();
    void OpenWorldMap();
    void GoAboard();
    bool RefuseUnderAttack();
    void AskToSurrender();

    void RefreshPirateLevel();
    void RefreshCrew();
    void RefreshShipHp();
    void CheckWorldMap();

    void OnPirateXpUpdated(const PirateXpUpdatedEvent& event);
    void OnPirateLeveledUp(const PirateLeveledUpEvent& event);
    void OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& event);

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<DataBindingService> databinding;
    Inject<SpriteAtlasService> spriteAtlas;
    Inject<SceneSystem> sceneSystem;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<GridLevelObjectsLoaderSystem> gridObjectsLoader;
    Inject<HUD_Service> hudService;
    Inject<FactoryGUI> factoryGui;
    Inject<GenericConfirmationPanelSystem> confirmationPanel;
    Inject<GenericYesNoPanelSystem> yesNoPanel;
    Inject<IGameDataProvider> gameData;
    Inject<IGameServiceLocator> serviceLocator;

    Ptr<PlayerData> playerData;
    Ptr<ProgressionData> progressionData;
    Ptr<CrewData> crewData;
    Handle<GUIPanelView> levelHud;
    Handle<PirateLevelViewPresenter> pirateLevelView;
    Handle<ObjectInfoViewPresenter> objectInfo;
    // The object the card tells of, while it is open or has given way to that object's own widget.
    GameEntity infoOf;
    bool infoGaveWay = false;
    // The thing under the finger while a drag is under way.
    GameEntity dragged;
    // Half the card's size on the screen, as last drawn.
    Vec2 infoCardHalf{0};
    // The window's size when it was placed, which a move along its row holds for.
    Vec2 infoPlacedIn{0};
    // Where the object's card stands, from the foot of the screen, as its template puts it.
    Vec2 infoCardAtFoot{0};
    // From the head of the screen: below the bars and the level's name.
    static constexpr Vec2 kInfoCardAtHead{80, -250};

    // What the bindings show now.
    int shipLevel = -1;
    int activeCrewMemberCount = -1;
    int availableCrewMemberCount = 0;
    int shipCrewSize = 0;
    float currentShipHp = 0;
    float maxShipHp = 0;
};

} // namespace saltmarrow
