/*
 * Init finds the widget that each view stands for and the AddListener methods pass callbacks on to
 * it, so Init has to run first or the handle is still unset.
 */
#include "game/framework/gui/GUIViews.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/framework/tutorial/TutorialService.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(GUIButtonView)
REGISTER_BEHAVIOUR(GUIToggleView)
REGISTER_BEHAVIOUR(GUIRectView)

namespace {

void NotifyTutorial()
{
    TutorialService::Notify("move_next");
}

} // namespace

void GUIButtonView::Init()
{
    button = GetComponent<Button>();
    button->onClick.Add(&NotifyTutorial);
}

void GUIButtonView::AddListener(Action callback, bool reset)
{
    if (reset) {
        // Clear drops the tutorial's listener too, so it is added again, ahead of the new
        // callback.
        button->onClick.Clear();
        button->onClick.Add(&NotifyTutorial);
    }
    button->onClick.Add(std::move(callback));
}

void GUIToggleView::Init()
{
    toggle = GetComponent<Toggle>();
}

void GUIToggleView::AddListener(Delegate<void(bool)> callback)
{
    toggle->onValueChanged.Add(std::move(callback));
}

void GUIRectView::Init()
{
    rectTransform = Object();
}

} // namespace saltmarrow
