/*
 * Counts a resource's timer down on screen. SetData fills the pooled row, and Update then lowers
 * the time until it runs out, when the finished icon, if there is one, replaces the first and the
 * timer is hidden.
 */
#include "game/sea/worldmap/IslandResourceViewPresenter.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/utils/GameUtils.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(IslandResourceViewPresenter)

void IslandResourceViewPresenter::SetData(float timer, Sprite icon, Sprite completeIcon)
{
    currentTimer = timer;
    timerCompleteIcon = std::move(completeIcon);
    iconImage->SetSprite(std::move(icon));
    timerContainer->SetActive(timer > 0);
    timeText->SetText(GameUtils::GetFormattedTime(timer, false));
}

void IslandResourceViewPresenter::Update()
{
    if (currentTimer > 0) {
        currentTimer -= Time::EngineDelta();
        timeText->SetText(GameUtils::GetFormattedTime(currentTimer, false));
    } else if (timerContainer->ActiveSelf()) {
        // Hiding the container below makes this swap happen only once.
        if (timerCompleteIcon)
            iconImage->SetSprite(timerCompleteIcon);
        timerContainer->SetActive(false);
    }
}

} // namespace saltmarrow
