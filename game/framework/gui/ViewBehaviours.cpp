/*
 * Each behaviour here works from a single callback: sizes and tips are set anew at every enabling,
 * while the animation offset is set in Start and the analytics listeners are added in Awake.
 */
#include "game/framework/gui/ViewBehaviours.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/framework/core/ExtensionMethods.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(UISpriteResizer)
REGISTER_BEHAVIOUR(RandomTipPicker)
REGISTER_BEHAVIOUR(AnimatorRandomStart)
REGISTER_BEHAVIOUR(AnalyticsButtonView)
REGISTER_BEHAVIOUR(AnalyticsToggleView)
REGISTER_BEHAVIOUR(NonDrawingGraphicView)

void UISpriteResizer::OnEnable()
{
    // Zero is a real size; only a negative one, such as the default, is skipped.
    if (width >= 0)
        ExtensionMethods::SetWidth(Object(), width);
    if (height >= 0)
        ExtensionMethods::SetHeight(Object(), height);
}

void RandomTipPicker::OnEnable()
{
    const TipMap& tip = Random::Pick(tips);
    tipImage->SetSprite(tip.sprite);
    tipTextBox->SetText(tip.text);
}

void AnimatorRandomStart::Start()
{
    GetComponent<Animator>()->SetNormalizedTime(Random::Value());
}

void AnalyticsButtonView::Awake()
{
    if (!button)
        button = GetComponent<Button>();
    // The names are read through `this` at each click, not copied here, so a later change of them
    // shows in the next event.
    button->onClick.Add(this, [this] { AnalyticTracker::SendUiEvent(buttonName, screenName); });
}

void AnalyticsToggleView::Awake()
{
    if (!button)
        button = GetComponent<Toggle>();
    button->onValueChanged.Add(this, [this](bool) { AnalyticTracker::SendUiEvent(buttonName, screenName); });
}

} // namespace saltmarrow
