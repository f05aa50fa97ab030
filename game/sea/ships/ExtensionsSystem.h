/*
 * Both Receive methods ignore what the event carries and lead to the same full recount, so it
 * doesn't matter which of the two events reports a change.
 */
#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/entities/GameEntity.h"
#include "game/core/systems/AwakeStateSystem.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class DataProviderSystem;

// Sums the bonuses of the objects on the ship's extension cells into the player's record.
class ExtensionsSystem final : public AwakeStateSystem,
                               public ITearDownSystem,
                               public IEventListener<std::string>,
                               public IEventListener<GameEntity> {
public:
    void Initialize() override;
    void TearDown() override;
    void Receive(const std::string&, const std::string&) override { UpdateExtensions(); }
    void Receive(const std::string&, const GameEntity&) override { UpdateExtensions(); }

    // Replaces the totals, so an extra call changes nothing by itself.
    void UpdateExtensions();

private:
    void Awake() override;

    Inject<DataProviderSystem> dataProvider;
    // Null until Awake has run; a recount does nothing while it is.
    Ptr<PlayerData> playerData;
};

} // namespace saltmarrow
