#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class DataProviderSystem;
class GUIService;
class SceneSystem;

// Nudges an idle beginner to set sail once there is nothing left to do ashore, and keeps the way to sea out of sight
// while the story speaks.
class SailReminderSystem final : public AwakeStateSystem,
                                 public IExecuteSystem,
                                 public ITearDownSystem,
                                 public IEventListener<GameEntity>,
                                 public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void TearDown() override;
    void Receive(const std::string& eventId, const GameEntity& touched) override;
    void Receive(const std::string&, const std::string&) override { Reset(); }

private:
    void Awake() override;
    void Reset();
    bool IsBlocked();
    bool IsShipReadyForUpgrade();

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<SceneSystem> sceneSystem;

    ObjectRef reminder;
    ObjectRef sailButton;
    Ptr<const GameConfig> gameConfig;
    Ptr<ProgressionData> progressionData;
    GameEntity playerShip; // the hull on the grid
    bool fulfillsDisplayRequisites = false;
    bool displayReminder = false;
    float reminderTime = 0;
};

} // namespace saltmarrow
