#pragma once

#include "engine/ecs/Systems.h"
#include "game/core/entities/GameEntity.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

// Keeps a follower, such as a bullet's trail, on what it follows, and lets it linger once that is destroyed.
class EntityFollowSystem final : public IInitializeSystem, public IExecuteSystem, public IEventListener<GameEntity> {
public:
    void Initialize() override;
    void Execute() override;
    void Receive(const std::string& eventId, const GameEntity& destroyed) override;
};

} // namespace saltmarrow
