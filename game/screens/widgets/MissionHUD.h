#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class DataProviderSystem;

// Marks the object that the current mission step waits for.
class MissionHUD final : public HUD_Object {
public:
    ObjectRef activeContainer;

    FIELDS_AFTER(HUD_Object, activeContainer)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;

private:
    bool IsAwaited();

    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
