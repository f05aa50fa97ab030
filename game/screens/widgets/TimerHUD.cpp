#include "game/screens/widgets/TimerHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/text/Localization.h"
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

// A clock that stands still is not shown as one: a full heap waits for room, not for time.
void TimerHUD::UpdateHUD()
{
    const bool isRunning = HasRunningTimer(entity);
    const bool isFull = entity.hasObjectContainer() && entity.objectContainer().IsFull();
    speedUpContainer->SetActive(isRunning);
    const ObjectRef row = timerText->Object()->Parent();
    row->SetActive(isRunning || isFull);
    if (const ObjectRef clock = row->Find("Clock"))
        clock->SetActive(isRunning);
    if (isRunning)
        timerText->SetText(GameUtils::GetFormattedTime(entity.timedCommand().remainingTime, true));
    else if (isFull)
        timerText->SetText(Localization::Translate("General/Full"));
}

void TimerHUD::OnSpeedUp()
{
    SpeedUpTimerOf(entity, Object());
}

} // namespace saltmarrow
