// One thing on an island, with its timer, in the island details panel.
#pragma once

#include "engine/render/Sprite.h"
#include "game/sea/presenters/PooledPresenter.h"

namespace saltmarrow {

class Image;
class Label;

class IslandResourceViewPresenter final : public PooledPresenter {
public:
    Handle<Image> iconImage;
    ObjectRef timerContainer;
    Handle<Label> timeText;
    FIELDS(iconImage, timerContainer, timeText)

    // `completeIcon` takes the icon's place when the timer runs out.
    void SetData(float timer, Sprite icon, Sprite completeIcon = {});

private:
    void Update() override;

    float currentTimer = 0;
    Sprite timerCompleteIcon;
};

} // namespace saltmarrow
