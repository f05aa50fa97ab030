#pragma once

#include "engine/di/Inject.h"
#include "game/framework/hud/HUD_Object.h"

namespace saltmarrow {

class Button;
class DataProviderSystem;
class Label;

// The time left on an object's timer, and the button that halves it for gems.
class TimerHUD final : public HUD_Object {
public:
    Handle<Label> timerText, speedUpCost;
    ObjectRef speedUpContainer;
    Handle<Button> speedUpButton;
    FIELDS_AFTER(HUD_Object, timerText, speedUpCost, speedUpContainer, speedUpButton)

    void Setup(const std::string& hudId, GameEntity owner) override;
    void UpdateHUD() override;
    void OnSpeedUp();

private:
    Inject<DataProviderSystem> dataProvider;
};

} // namespace saltmarrow
