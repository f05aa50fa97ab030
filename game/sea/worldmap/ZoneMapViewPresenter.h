// The world map: the current zone from above, with its islands and its locked areas. Game time stops while it is open.
#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/di/Inject.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class Button;
class IGameDataProvider;
class IGameServiceLocator;
class LevelPersistentSystem;
class ScrollView;
class SpriteAtlasService;
class ZoneLevelObjectsLoaderSystem;
class ZoneMapCampViewPresenter;
struct FocusZoneMapOnIslandTutorialEvent;
struct OpenIslandDetailsPanelTutorialEvent;
struct ZoneAreaUnlockedEvent;

// One object is both the scene behaviour that holds the widgets and the GUI controller that is
// told to refresh, appear and disappear, so both sets of calls work on the same state.
class ZoneMapViewPresenter final : public Behaviour, public IGUIController {
public:
    Handle<ZoneMapCampViewPresenter> camp;
    Template timerRef;
    Template islandRef;
    Template cloudRef;
    ObjectRef playerShip;
    Handle<Button> closeButton;
    Handle<Button> sailButton;
    Handle<Button> interrogationButton;
    ObjectRef newAreaFeedback;
    Handle<ScrollView> scrollView;
    float timeFeedbackVisible = 2;
    // Repeats the public members declared above and leaves out the private state and the injected
    // services. A public member added above is not covered until it is named here too.
    FIELDS(camp, timerRef, islandRef, cloudRef, playerShip, closeButton, sailButton, interrogationButton,
           newAreaFeedback, scrollView, timeFeedbackVisible)

    // A second call throws.
    void Init();
    void SetScrollingState(bool unlocked);

    void OnRefresh() override;
    void OnAppear() override;
    void OnDisappear() override;

private:
    void Awake() override;
    void Close();
    void OnZoneAreaUnlocked(const ZoneAreaUnlockedEvent& message);
    void OnFocusOnIsland(const FocusZoneMapOnIslandTutorialEvent& message);
    void OnOpenIslandDetails(const OpenIslandDetailsPanelTutorialEvent& message);
    // A routine rather than a plain method, so it can run on over several frames while the map
    // stays usable.
    Routine ShowNewAreaFeedback();

    void ClearIcons();
    void DrawClouds(const std::string& zoneId);
    void DrawPlayerAndIslands(const std::string& zoneId);
    void DrawZoneObjects(const std::string& zoneId);
    Vec2 ToMap(Vec3 worldPosition) const;
    void ScrollTo(ObjectRef icon, bool tweened);

    Inject<LevelPersistentSystem> levelPersistent;
    Inject<ZoneLevelObjectsLoaderSystem> zoneLevelObjectsLoader;
    Inject<SpriteAtlasService> atlasService;
    Inject<IGameDataProvider> dataProvider;
    Inject<IGameServiceLocator> serviceLocator;
    std::vector<ObjectRef> mapIcons;
    // Keyed by string, so one island's view can be looked up directly, while mapIcons is a plain
    // list without keys.
    OrderedMap<std::string, ObjectRef> islandViewPresenters;
    // Both sizes start at one rather than zero, so a ratio of the two is defined even before real
    // sizes are set.
    Vec2 mapSize{1};
    Vec2 worldSize{1};
    // Init may run once for an object, which takes a memory that outlasts the call.
    bool initialized = false;
    bool focusedOnArea = false;
};

// The map's help panel.
class ZoneMapInfoViewPresenter final : public Behaviour {
public:
    Handle<Button> closeButton;
    FIELDS(closeButton)

private:
    void Awake() override;

    Inject<IGameServiceLocator> serviceLocator;
};

} // namespace saltmarrow
