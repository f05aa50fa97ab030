#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;
class GUIPanelView;
class GUIService;
class GenericConfirmationPanelSystem;
class LevelLoaderSystem;
class PlayerShipSpawnerSystem;

// Comes up when the player's ship sinks, and offers a repair on the spot or a limp back to the last island.
class PlayerShipRespawnPanelSystem final : public IInitializeSystem,
                                           public IGUIController,
                                           public IEventListener<GameEntity> {
public:
    // Of its full hull, what a ship that sank has when it is back on the water.
    static constexpr float kHpShareAfterSinking = 0.15f;

    void Initialize() override;
    void Receive(const std::string& eventId, const GameEntity& entity) override;

    void OnAppear() override;
    void OnDisappear() override {}
    void OnRefresh() override { OnAppear(); }

private:
    bool IsFree() const;
    void RespawnHere();
    void ReturnToIsland();

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<DataBindingService> databinding;
    Inject<GenericConfirmationPanelSystem> confirmationPanel;
    Inject<LevelLoaderSystem> levelLoader;
    Inject<PlayerShipSpawnerSystem> shipSpawner;
    Handle<GUIPanelView> view;
};

} // namespace saltmarrow
