/*
 * Fills two tables in the constructor, one of plain keywords and one of keywords with an argument,
 * and carries out a step's actions by looking them up there. An entry turns to its service when
 * the action runs, so it works on the grid, panels and entities of that moment. Arguments are
 * texts with their own separators, which Piece takes apart. A target that is gone ends as a
 * warning, and each action is guarded on its own, so one that fails does not stop the rest. Drops
 * onto cells come in through Receive and go out as tutorial triggers.
 */
#include "game/framework/tutorial/TutorialActionHandlerSystem.h"

#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/ui/Button.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/Records.h"
#include "game/core/entities/Contexts.h"
#include "game/core/entities/GameMatcher.h"
#include "game/core/entities/SceneSystem.h"
#include "game/crew/control/CrewControlSystem.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/missions/DialogSystem.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/framework/camera/CameraService.h"
#include "game/framework/camera/ShipCameraSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gesture/GestureService.h"
#include "game/framework/gui/GUIService.h"
#include "game/framework/hud/HUD_Service.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/islands/grid/GridService.h"
#include "game/islands/levels/LevelPersistentSystem.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/sea/IslandHUD.h"
#include "game/screens/selection/ObjectSelectorHUDSystem.h"
#include "game/sea/guidance/PathMarkerSystem.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/worldmap/ZoneMapViewPresenter.h"

namespace saltmarrow {

namespace {

constexpr float kCameraSeconds = 1;
constexpr float kPointAngle = 0;
constexpr float kSlideAngle = -45;

// The piece at that place; empty when there are not that many.
std::string Piece(const std::string& text, char separator, int index)
{
    // Piece("lookAt?crate", '?', 1) is "crate", and index 2 of the same text is "". Callers use
    // the empty result to tell that a part was left out.
    const std::vector<std::string> pieces = Split(text, separator);
    return index < Count(pieces) ? pieces[index] : "";
}

float Number(const std::string& text)
{
    // Text that is no number is a mistake in the table and fails the action, unlike a target that
    // is gone.
    const std::optional<float> number = ParseFloat(text);
    if (!number)
        Fail("\"{}\" is no number", text);
    return *number;
}

bool HasTwoNumbers(const std::string& point)
{
    // Tests just that both parts are there: "3_" is refused here, while "a_b" passes and then
    // fails in Number.
    return !Piece(point, '_', 0).empty() && !Piece(point, '_', 1).empty();
}

Vec2 Point(const std::string& text)
{
    return {Number(Piece(text, '_', 0)), Number(Piece(text, '_', 1))};
}

// No fault: while a step waits out its delay, the player may use the object up or leave the level.
struct TargetIsGone {};

GameEntity Existing(GameEntity entity)
{
    if (!entity)
        throw TargetIsGone();
    return entity;
}

// A cell itself, or the cells under an object.
void UnlockCellsOf(GameEntity entity)
{
    if (entity.hasCell())
        entity.cell().lockCell = false;
    // The cells of a grid come back into this function as entities, where the test above unlocks
    // them.
    if (entity.hasGrid())
        std::ranges::for_each(entity.grid().cells, UnlockCellsOf);
}

} // namespace

TutorialActionHandlerSystem::TutorialActionHandlerSystem()
{
    // Keywords are written into the tables by assignment, so of two entries with the same keyword
    // in one table the later one would replace the earlier without notice.
    EventDispatcherService<std::string>::Subscribe(this, Constants::EVENT_ENTITY_DROP_TO_CELL);
    AddGridActions();
    AddControlActions();
    AddCameraActions();
    AddInterfaceActions();
    AddFingerActions();
    AddSeaActions();
    AddStoryActions();
}

void TutorialActionHandlerSystem::Receive(const std::string&, const std::string& value)
{
    // A drop with the value "sand" notifies "droppedOnTileType?sand". ActiveTutorial compares the
    // whole text, so a step's successTrigger must include the part before the "?".
    TutorialService::Notify("droppedOnTileType?" + value);
}

void TutorialActionHandlerSystem::HandleActions(const std::vector<std::string>& actions)
{
    for (const std::string& action : actions) {
        Guard("The tutorial action " + action, [&] {
            try {
                HandleAction(action);
            } catch (const TargetIsGone&) {
                Log::Warning(fmt::format("The tutorial action {} finds no such object on this level", action));
            }
        });
    }
}

void TutorialActionHandlerSystem::HandleAction(const std::string& action)
{
    // The whole text is looked up first, so a plain keyword with an argument behind it does not
    // match here.
    if (const auto plain = plainActions.find(action); plain != plainActions.end())
        return plain->second();
    // The argument ends at a second "?": "notifyTutorial?a?b" passes on "a".
    const std::string argument = Piece(action, '?', 1);
    const auto withArgument = argumentActions.find(Piece(action, '?', 0));
    // An unknown keyword, or one whose argument is missing, does nothing and logs nothing. Each
    // handler gets every list, so keywords may belong to another one.
    if (withArgument != argumentActions.end() && !argument.empty())
        withArgument->second(argument);
}

void TutorialActionHandlerSystem::AddSwitch(const char* onKeyword, const char* offKeyword,
                                            const std::function<void(bool)>& set)
{
    // The first keyword passes true, whatever it says: "disableShipCamera" stands first because
    // the field it sets is `disable`, and "unlockPersistence" because it turns saving on.
    plainActions[onKeyword] = [set] { set(true); };
    plainActions[offKeyword] = [set] { set(false); };
}

void TutorialActionHandlerSystem::AddGestureSwitch(const char* onKeyword, const char* offKeyword,
                                                   void (*set)(GestureService&, bool))
{
    // `set` is a plain function pointer, so the lambdas given here cannot capture. It is applied
    // to all gesture services in the list.
    AddSwitch(onKeyword, offKeyword, [this, set](bool on) {
        for (GestureService* gestures : gestureServices)
            set(*gestures, on);
    });
}

void TutorialActionHandlerSystem::AddGridActions()
{
    // Without a grid, as on a level that has none, there is nothing to lock.
    AddSwitch("lockGrid", "unlockGrid", [this](bool lock) {
        if (const Ptr<GridData> grid = gridService->grid())
            for (const auto& [place, cell] : grid->cells)
                cell.cell().lockCell = lock;
    });
    argumentActions["unlockCell"] = [this](Argument place) {
        if (!HasTwoNumbers(place))
            return;
        // "3_4" is the cell (3, 4), and fractions are cut off, so "3.7_4.2" is the same cell. A
        // place with no cell counts as a target that is gone.
        const Vec2 cell = Point(place);
        UnlockCellsOf(Existing(gridService->GetCell(TruncToInt(cell.x), TruncToInt(cell.y))));
    };
    AddSwitch("unlockPersistence", "lockPersistence", [this](bool on) { levelPersistent->enablePersistence = on; });
    plainActions["forceSaveGame"] = [this] {
        // Must be on before the save is asked for, even if an earlier action locked it. It is not
        // put back here, so saving stays enabled afterwards.
        levelPersistent->enablePersistence = true;
        levelPersistent->SavePlayerCurrentLevel(true, true);
    };
}

void TutorialActionHandlerSystem::AddControlActions()
{
    AddGestureSwitch("enableGestures", "disableGestures",
                     [](GestureService& on, bool enable) { on.EnableAll(enable); });
    AddGestureSwitch("enablePinch", "disablePinch", [](GestureService& on, bool enable) { on.enablePinch = enable; });
    // Holding and tapping down are switched together by the one keyword.
    AddGestureSwitch("enableGestureHold", "disableGestureHold",
                     [](GestureService& on, bool enable) { on.enableHold = on.enableTapDown = enable; });
    AddSwitch("crewFreeze", "crewUnfreeze", [this](bool freeze) {
        fsmSystem->SendEvent(freeze ? Constants::STATE_EVENT_CREW_FREEZE : Constants::STATE_EVENT_CREW_UNFREEZE,
                             *crewFsmProvider, true);
    });
    AddSwitch("lockSelectedHUD", "unlockSelectedHUD", [this](bool lock) { LockSelection(lock); });
    argumentActions["selectObjectHUD"] = [this](Argument objectId) { SelectObject(objectId); };
}

void TutorialActionHandlerSystem::LockSelection(bool lock)
{
    objectHUDSelector->lockSelection = lock;
    // Letting go resets the HUD of all entities, so that what a tutorial had selected does not
    // stay shown. Locking leaves the present selection as it is.
    if (!lock)
        objectHUDSelector->ResetHUDForAllEntities();
    crewControlSystem->lockCrewSelection = lock;
}

void TutorialActionHandlerSystem::SelectObject(Argument objectId)
{
    const GameEntity entity = Existing(sceneSystem->GetEntityWithObjectId(objectId));
    objectHUDSelector->ShowSelectedHUDForEntity(entity, false, false);
    // A crew member with a state machine must also be told of its selection; for other objects the
    // HUD is enough.
    if (entity.hasFSM() && entity.hasCrewMember())
        fsmSystem->SendEvent(entity, Constants::STATE_EVENT_CREW_SELECT, *crewFsmProvider);
}

void TutorialActionHandlerSystem::AddCameraActions()
{
    AddSwitch("lockCamera", "unlockCamera", [this](bool lock) { cameraService->lockCamera = lock; });
    AddSwitch("ignoreCameraBoundaries", "considerCameraBoundaries",
              [this](bool ignore) { cameraService->ignoreBoundaries = ignore; });
    AddSwitch("disableShipCamera", "enableShipCamera", [this](bool disable) { shipCameraSystem->disable = disable; });
    // Adds the configured offset to the ship's pivot, so that the height comes from the offset
    // too, while "lookAtPos" keeps the camera's height.
    plainActions["lookAtPlayerShip"] = [this] {
        const Vec3 offset = dataProvider->GetGameConfig()->cartCameraPosOffset;
        MoveCameraTo(Existing(sceneSystem->GetPlayerShip()).HUDPivot() + offset);
    };
    argumentActions["lookAt"] = [this](Argument target) { LookAtObject(target); };
    argumentActions["lookAtType"] = [this](Argument typeId) { FocusOn(sceneSystem->GetEntityWithTypeId(typeId)); };
    argumentActions["lookAtPos"] = [this](Argument place) {
        // The second number is the world's z: "10_20" moves to x 10 and z 20 at the present
        // height.
        if (HasTwoNumbers(place))
            MoveCameraTo({Point(place).x, cameraService->position().y, Point(place).y});
    };
    argumentActions["setCameraZoom"] = [this](Argument zoom) { ZoomCamera(Number(zoom)); };
}

// Leaves the camera unlocked.
void TutorialActionHandlerSystem::MoveCameraTo(Vec3 position)
{
    // Unlocked before the move is asked for. A tutorial that wants the camera held still
    // afterwards must lock it again with "lockCamera".
    cameraService->lockCamera = false;
    cameraService->LerpPosition(position, kCameraSeconds);
}

void TutorialActionHandlerSystem::LookAtObject(Argument target)
{
    const std::string objectId = Piece(target, ':', 0);
    const std::string cellTypeId = Piece(target, ':', 1);
    // "crate:sand" finds a crate that stands on a cell of type sand, and "crate" alone goes by the
    // object id.
    FocusOn(cellTypeId.empty() ? sceneSystem->GetEntityWithObjectId(objectId)
                               : sceneSystem->GetEntityWithObjectIdOnGrid(objectId, cellTypeId, {}));
}

void TutorialActionHandlerSystem::FocusOn(GameEntity entity)
{
    const auto level = dataProvider->GetLevelDetails(dataProvider->GetPlayerData()->currentLevelId);
    // On an island or ship the camera slides over the ground at its own height, and the cells
    // under the target are unlocked so that the player can use it. A missing target is reported by
    // Existing.
    if (level->isIsland || level->isShip) {
        const Vec3 pivot = Existing(entity).HUDPivot();
        MoveCameraTo({pivot.x, cameraService->position().y, pivot.z});
        if (entity.hasGrid())
            UnlockCellsOf(entity);
    } else if ((level->isZone || level->isArena) && entity.hasView()) {
        MoveCameraTo(entity.position() + Vec3(dataProvider->GetGameConfig()->cartCameraPosOffset));
    }
}

void TutorialActionHandlerSystem::ZoomCamera(float zoom)
{
    // The lock is off just while the zoom is started and then returns to what it was, unlike in
    // MoveCameraTo, which leaves it off.
    const bool wasLocked = std::exchange(cameraService->lockCamera, false);
    cameraService->LerpZoom(zoom, kCameraSeconds);
    cameraService->lockCamera = wasLocked;
}

void TutorialActionHandlerSystem::AddInterfaceActions()
{
    // Buttons are controlled in two ways: the enable and disable keywords set whether a button
    // reacts, and the activate and deactivate ones set whether its object is active at all.
    AddSwitch("enableAllUIButtons", "disableAllUIButtons", [this](bool usable) { SetStateButtonsUsable(usable); });
    argumentActions["enableButton"] = [this](Argument view) { ButtonView(view)->button->interactable = true; };
    argumentActions["disableButton"] = [this](Argument view) { ButtonView(view)->button->interactable = false; };
    argumentActions["activateUIButton"] = [this](Argument view) { ButtonView(view)->Object()->SetActive(true); };
    argumentActions["deactivateUIButton"] = [this](Argument view) { ButtonView(view)->Object()->SetActive(false); };
    argumentActions["openGUIPanel"] = [this](Argument panelId) { guiService->OpenPanelView(panelId, false); };
    AddSwitch("enableHints", "disableHints", [this](bool on) { Publish(HintsTutorialEvent{.IsEnabled = on}); });
    AddSwitch("enableCloudBannerHud", "disableCloudBannerHud",
              [this](bool on) { Publish(ToggleCloudBannerHudTutorialEvent{.IsEnabled = on}); });
}

template <class Message>
void TutorialActionHandlerSystem::Publish(const Message& message)
{
    // The template's body is in this source file, so calls to it must stay here as well; another
    // source file could not instantiate it.
    serviceLocator->MessageBrokerService().Publish(message);
}

Handle<GUIButtonView> TutorialActionHandlerSystem::ButtonView(Argument panelAndView)
{
    // "shop.buy" is the view "buy" of the panel "shop".
    return guiService->GetPanelView(Piece(panelAndView, '.', 0))->GetView<GUIButtonView>(Piece(panelAndView, '.', 1));
}

void TutorialActionHandlerSystem::SetStateButtonsUsable(bool usable)
{
    // Works on the buttons that are there now, and keeps no record of how they stood: enabling all
    // also enables one that "disableButton" had turned off, and a panel that becomes active later
    // is not touched.
    for (const std::string& panelId : guiService->stateActivePanels())
        for (const Handle<Button>& button :
             guiService->GetPanelView(panelId)->Object()->GetComponentsInChildren<Button>(true))
            button->interactable = usable;
}

void TutorialActionHandlerSystem::AddFingerActions()
{
    plainActions["disablePointFinger"] = [this] { factoryGui->DisablePointerFinger(); };
    plainActions["disableSlideFinger"] = [this] { factoryGui->DisableSliderFinger(); };
    argumentActions["pointFinger"] = [this](Argument target) { PointFinger(target); };
    argumentActions["pointFingerScreen"] = [this](Argument place) {
        // Text without a "_" cannot be a point and is passed over.
        if (Contains(place, '_'))
            factoryGui->PointFingerToScreenPos(Point(place), kPointAngle);
    };
    argumentActions["slideFingerScreen"] = [this](Argument points) { SlideFingerOnScreen(points); };
    argumentActions["slideFinger"] = [this](Argument targets) { SlideFinger(targets); };
}

// "panel.view", or an object id.
void TutorialActionHandlerSystem::PointFinger(Argument target)
{
    // The dot alone decides, so an object id with a dot in it would be taken for a panel and a
    // view.
    if (Contains(target, '.'))
        factoryGui->PointFingerToUIElement(Piece(target, '.', 0), Piece(target, '.', 1), kPointAngle);
    else
        factoryGui->PointFingerToWorldPos(Existing(sceneSystem->GetEntityWithObjectId(target)).HUDPivot(), kPointAngle);
}

// "x_y:x_y", from the middle of the reference frame.
void TutorialActionHandlerSystem::SlideFingerOnScreen(Argument points)
{
    // In a frame of 1000 x 600 the middle is (500, 300), and "-100_50:100_50" slides from (400,
    // 350) to (600, 350).
    const Vec2 middle = Vec2(Constants::SCREEN_WIDTH, Constants::SCREEN_HEIGHT) / 2.0f;
    std::vector<Vec2> way;
    for (const std::string& point : SplitNonEmpty(points, ":"))
        way.push_back(middle + Point(point));
    factoryGui->SlideFingerToScreenPos(way, kSlideAngle);
}

// "target-target:cell type". The targets' cells are unlocked, so that the player can do what the finger shows.
void TutorialActionHandlerSystem::SlideFinger(Argument targets)
{
    // Remembers the objects already on the way, so that "crate-crate" leads from one crate to
    // another and not back to the same one.
    std::vector<GameEntity> used;
    std::vector<Vec3> way;
    for (const std::string& piece : Split(targets, '-')) {
        // The cell type is read from the whole text and holds for all object targets, so it must
        // stand at the very end: "crate-barrel:sand" asks for both on sand. In "crate:sand-barrel"
        // it would read "sand-barrel". An object that is not found is left out of the way, and the
        // slide goes on with the others.
        if (const GameEntity target = FindSlideTarget(Piece(piece, ':', 0), Piece(targets, ':', 1), used)) {
            UnlockCellsOf(target);
            used.push_back(target);
            way.push_back(target.position());
        }
    }
    factoryGui->SlideFingerToWorldPos(way, kSlideAngle);
}

// "tile=cell type", or an object id.
GameEntity TutorialActionHandlerSystem::FindSlideTarget(Argument target, Argument cellTypeId,
                                                        const std::vector<GameEntity>& used)
{
    const bool wantsTile = target.starts_with("tile=");
    if (wantsTile) {
        // Deck cells share their type with the hull.
        const std::vector<GameEntity> cells = gridService->GetAllCellsWithTypeId(Piece(target, '=', 1));
        // A missing tile ends the whole action as a target that is gone, while a missing object is
        // just skipped by the caller. `used` and the cell type play no part for tiles.
        return Existing(cells.empty() ? GameEntity() : cells.front());
    }
    for (GameEntity entity : sceneSystem->GetAllEntitiesWithObjectId(target)) {
        const GameEntity pivot = entity.hasGrid() ? entity.grid().pivot : GameEntity();
        // The cell type is compared with the object's pivot cell. An object without a grid or
        // pivot has nothing to compare and is accepted.
        if (!Contains(used, entity) && (!pivot || cellTypeId.empty() || pivot.typeId() == cellTypeId))
            return entity;
    }
    return {};
}

void TutorialActionHandlerSystem::AddSeaActions()
{
    // The empty id stands for all islands in AllowEntrance.
    AddSwitch("enableEntranceInIsland", "disableEntranceInIsland", [this](bool allow) { AllowEntrance("", allow); });
    argumentActions["enableIsland"] = [this](Argument objectId) { AllowEntrance(objectId, true); };
    argumentActions["disableIsland"] = [this](Argument objectId) { AllowEntrance(objectId, false); };
    plainActions["disablePathMarker"] = [this] { pathMarkerSystem->TearDown(); };
    argumentActions["drawPathInZoneTo"] = [this](Argument objectIds) {
        // The former path is removed first, so that a new one does not add to it. "a-b" asks for a
        // path to the objects a and b.
        pathMarkerSystem->TearDown();
        pathMarkerSystem->DrawPathTo(SplitNonEmpty(objectIds, "-"));
    };

    AddSwitch("enableWorldMapScroll", "disableWorldMapScroll", [this](bool on) {
        guiService->GetPanelView<ZoneMapViewPresenter>(GUIPanels::kWorldMap)->SetScrollingState(on);
    });
    // The message says "locked", so the disabling keyword comes first and sends true.
    AddSwitch("disableIslandLevelDetails", "enableIslandLevelDetails",
              [this](bool lock) { Publish(IslandDetailsPanelTutorialEvent{.IsLocked = lock}); });
    AddSwitch("enableQuickTravelSpawnsInIsland", "disableQuickTravelSpawnsInIsland",
              [this](bool on) { Publish(QuickTravelSpawnsInIslandTutorialEvent{.IsOn = on}); });
    argumentActions["lookAtZoneMapIsland"] = [this](Argument island) {
        Publish(FocusZoneMapOnIslandTutorialEvent{.IslandZoneObjectId = island});
    };
    argumentActions["openIslandDetailsPanel"] = [this](Argument ids) {
        // "north-crab" opens the island object "crab" in the zone "north". A further "-" would cut
        // the second id short, so neither id may contain one.
        Publish(OpenIslandDetailsPanelTutorialEvent{.ZoneId = Piece(ids, '-', 0),
                                                    .IslandZoneObjectId = Piece(ids, '-', 1)});
    };
}

void TutorialActionHandlerSystem::AllowEntrance(Argument islandObjectId, bool allow)
{
    for (GameEntity entity : Entities(GameMatcher::ObjectHUD)) {
        // Entities whose HUD is missing or of another kind come out null here and are passed over.
        // The setting goes to the HUDs that exist now, so one created later does not get it.
        const Handle<IslandHUD> hud = hudService->GetHUD(entity).As<IslandHUD>();
        if (hud && (islandObjectId.empty() || entity.objectId() == islandObjectId))
            hud->SetCanEnterLevel(allow);
    }
}

void TutorialActionHandlerSystem::AddStoryActions()
{
    // Sent from a start action, this can meet the success trigger of the very step that runs it,
    // since that step is already waiting.
    argumentActions["notifyTutorial"] = [](Argument trigger) { TutorialService::Notify(trigger); };
    // May end the tutorial whose list is being run. The rest of that list is still carried out,
    // since the loop in HandleActions does not ask whether the tutorial goes on.
    argumentActions["forceCompleteTutorial"] = [](Argument id) { TutorialService::ForceCompleteTutorial(id); };
    // The command runs with no entity of its own, so it should be one that does not need any.
    argumentActions["callCommand"] = [this](Argument id) { commandSystem->Execute({}, id, GameEntity()); };
    argumentActions["startDialog"] = [this](Argument id) { dialogSystem->StartDialog(id); };
}

} // namespace saltmarrow
