#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class CrewExpeditionPanelSystem;
class DataProviderSystem;
class InProgressExpeditionsPanelSystem;

// Answers a tap on an expedition building: with the expedition that is out, or else with the choice of a crew.
class ExpeditionBuildingSystem final : public IInitializeSystem, public IEventListener<GameEntity> {
public:
    void Initialize() override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

private:
    Inject<CrewExpeditionPanelSystem> expeditionPanel;
    Inject<InProgressExpeditionsPanelSystem> inProgressExpeditionsPanel;
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
