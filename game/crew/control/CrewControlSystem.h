#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gesture/GestureHandlers.h"

namespace saltmarrow {

class CrewFSMProvider;
class DataBindingService;
class DataProviderSystem;
class DragSystem;
class FSMSystem;
class FactoryEntity;
class FactoryGUI;
class HUD_Service;
class SceneSystem;

// Turns the player's taps into orders for the crew, finds merges for idle members, and walks everybody to where their
// state wants them. It consumes no gesture.
class CrewControlSystem final : public AwakeStateSystem,
                                public IExecuteSystem,
                                public ITearDownSystem,
                                public ITouchHandler,
                                public IDragHandler,
                                public IEventListener<GameEntity> {
public:
    static constexpr char kHireTrigger[] = "crew_hire"; // for the tutorial

    void Initialize() override;
    void Execute() override { MoveCrew(); }
    void TearDown() override { UnsubscribeFromEvents(); }
    void Receive(const std::string& eventId, const GameEntity& value) override;

    bool HandleTouchDown(Vec2) override { return false; }
    bool HandleTouchUp(Vec2) override;
    bool HandleDoubleTouch(Vec2) override { return false; }
    bool HandleDragStart(Vec2) override;
    bool HandleDrag(Vec2) override { return false; }
    bool HandleDragEnd(Vec2) override { return false; }
    bool HandleDragCancel(Vec2) override { return false; }

    // Gives the job to the first idle member, or takes it from the member who has it.
    void SendToHarvest(GameEntity target);
    void ExecuteCrewAutoMerge();
    void ExecuteCrewAutoMerge(GameEntity entity);
    // For a member who has joined while the ship is full: they fly off to the crew button and leave the level.
    void SendAshore(GameEntity member);

    static bool IsTargetValid(GameEntity target);
    // A member other than `ignore` who has claimed one of the two.
    static GameEntity GetOtherCrewMerging(GameEntity fromMerge, GameEntity toMerge, GameEntity ignore);

    // While set, taps neither select nor unselect a member.
    bool lockCrewSelection = false;

protected:
    void Awake() override;

private:
    void SubscribeToEvents();
    void UnsubscribeFromEvents();
    void AddCrewFromIsland();
    void OnTap(GameEntity tapped);
    void UnselectAll();
    // What to tell the player, if anything.
    const char* AssignHarvest(GameEntity target);
    bool ClaimPair(GameEntity member, const std::string& objectId, std::vector<GameEntity>& ignore);
    static void MoveCrew();

    Inject<FSMSystem> fsmSystem;
    Inject<CrewFSMProvider> crewFsmProvider;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;
    Inject<FactoryGUI> factoryGUI;
    Inject<FactoryEntity> factoryEntity;
    Inject<DataBindingService> dataBinding;
    Inject<DragSystem> dragSystem;
    Inject<HUD_Service> hudService;

    Ptr<CrewData> crewData;
};

} // namespace saltmarrow
