#include "game/screens/widgets/TimerHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/utils/GameUtils.h"
#include "game/screens/shop/GemSpeedUp.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(TimerHUD)

void TimerHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    WidgetParts::Rebind(speedUpButton, {this, &TimerHUD::OnSpeedUp});
    speedUpCost->SetText(std::to_string(dataProvider->GetGameConfig()->timerSpeedUpGobalHC));
    timerText->SetText("");
    UpdateHUD();
}

// The button is offered only while the clock runs, since halving a clock that stands still would take the gems for
// nothing.
void TimerHUD::UpdateHUD()
{
    speedUpContainer->SetActive(HasRunningTimer(entity));
    if (entity.hasTimedCommand())
        timerText->SetText(GameUtils::GetFormattedTime(entity.timedCommand().remainingTime, true));
}

void TimerHUD::OnSpeedUp()
{
    SpeedUpTimerOf(entity, Object());
}

} // namespace saltmarrow
