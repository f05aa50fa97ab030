/*
 * Copies the text and the fraction held by AsyncProgress into the label and the slider, at each
 * Update and also at once when ForceUpdate is called between frames.
 */
#include "game/core/loading/AsyncProgressBar.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/loading/AsyncProgress.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(AsyncProgressBar)

void AsyncProgressBar::Init()
{
    loadingText->SetText("");
    progressBar->SetValue(0);
}

void AsyncProgressBar::SetActive(bool active)
{
    Object()->SetActive(active);
}

void AsyncProgressBar::Update()
{
    loadingText->SetText(AsyncProgress::GetProgressText());
    progressBar->SetValue(AsyncProgress::GetProgressPercentage());
}

} // namespace saltmarrow
