#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/tutorial/TutorialActionHandler.h"

#include <functional>
#include <map>

namespace saltmarrow {

class CameraService;
class CommandSystem;
class CrewControlSystem;
class CrewFSMProvider;
class DataProviderSystem;
class DialogSystem;
class FactoryGUI;
class FSMSystem;
class GestureService;
class GridService;
class GUIButtonView;
class GUIService;
class HUD_Service;
class IGameServiceLocator;
class LevelPersistentSystem;
class ObjectSelectorHUDSystem;
class PathMarkerSystem;
class SceneSystem;
class ShipCameraSystem;

// Carries out the actions of tutorial steps on the game's services. An unknown keyword is ignored. An action whose
// argument is malformed, or names something that is not there, is logged, and the rest of its list still runs.
class TutorialActionHandlerSystem final : public TutorialActionHandler, public IEventListener<std::string> {
public:
    TutorialActionHandlerSystem();

    void HandleAwakeActions(const std::vector<std::string>& actions) override { HandleActions(actions); }
    void HandleStartActions(const std::vector<std::string>& actions) override { HandleActions(actions); }
    void HandleExitActions(const std::vector<std::string>& actions) override { HandleActions(actions); }
    void HandleActions(const std::vector<std::string>& actions);

    // Turns a drop on a cell into a tutorial trigger.
    void Receive(const std::string& eventId, const std::string& value) override;

    std::vector<GestureService*> gestureServices;

private:
    using Argument = const std::string&;

    void HandleAction(const std::string& action);

    // Two plain keywords that set one thing to true and to false.
    void AddSwitch(const char* onKeyword, const char* offKeyword, const std::function<void(bool)>& set);
    void AddGestureSwitch(const char* onKeyword, const char* offKeyword, void (*set)(GestureService&, bool));
    void AddGridActions();
    void AddControlActions();
    void AddCameraActions();
    void AddInterfaceActions();
    void AddFingerActions();
    void AddSeaActions();
    void AddStoryActions();

    template <class Message>
    void Publish(const Message& message);
    void LockSelection(bool lock);
    void SelectObject(Argument objectId);
    void MoveCameraTo(Vec3 position);
    void LookAtObject(Argument target);
    void FocusOn(GameEntity entity);
    void ZoomCamera(float zoom);
    Handle<GUIButtonView> ButtonView(Argument panelAndView);
    void SetStateButtonsUsable(bool usable);
    void PointFinger(Argument target);
    void SlideFingerOnScreen(Argument points);
    void SlideFinger(Argument targets);
    GameEntity FindSlideTarget(Argument target, Argument cellTypeId, const std::vector<GameEntity>& used);
    // An empty id is every island.
    void AllowEntrance(Argument islandObjectId, bool allow);

    Inject<GridService> gridService;
    Inject<CameraService> cameraService;
    Inject<ObjectSelectorHUDSystem> objectHUDSelector;
    Inject<LevelPersistentSystem> levelPersistent;
    Inject<SceneSystem> sceneSystem;
    Inject<GUIService> guiService;
    Inject<HUD_Service> hudService;
    Inject<FactoryGUI> factoryGui;
    Inject<PathMarkerSystem> pathMarkerSystem;
    Inject<CommandSystem> commandSystem;
    Inject<DialogSystem> dialogSystem;
    Inject<FSMSystem> fsmSystem;
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<CrewControlSystem> crewControlSystem;
    Inject<ShipCameraSystem> shipCameraSystem;
    Inject<DataProviderSystem> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;

    std::map<std::string, std::function<void()>> plainActions;
    std::map<std::string, std::function<void(Argument)>> argumentActions;
};

} // namespace saltmarrow
