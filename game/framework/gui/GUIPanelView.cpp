/*
 * Collects the views below the panel as it wakes, and later passes each refresh, appearance and
 * disappearance on to the assigned controllers, in the order of assignment. The controllers are
 * plain pointers that the panel does not own, so one must be removed before it is destroyed.
 */
#include "game/framework/gui/GUIPanelView.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "game/framework/core/LogWrapper.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(GUIPanelView)

void GUIPanelView::Awake()
{
    views = Object()->GetComponentsInChildren<IGUIView>(true);
    for (Handle<IGUIView> view : views)
        view->Object()->SetActive(view->AwakeEnabled());
    // A second loop, so that each view's object is already switched on or off when the first Init
    // runs.
    for (Handle<IGUIView> view : views)
        view->Init();
}

Handle<GUIPanelView> GUIPanelView::AssignController(IGUIController* controller)
{
    if (!Contains(controllers, controller))
        controllers.push_back(controller);
    return this;
}

Handle<GUIPanelView> GUIPanelView::RemoveController(IGUIController* controller)
{
    RemoveFirst(controllers, controller);
    return this;
}

void GUIPanelView::OnRefresh()
{
    TellControllers(&IGUIController::OnRefresh);
}

void GUIPanelView::OnAppear()
{
    Object()->SetActive(true);
    TellControllers(&IGUIController::OnAppear);
}

void GUIPanelView::OnDisappear()
{
    // The reverse of OnAppear, so controllers are told while the object is still on.
    TellControllers(&IGUIController::OnDisappear);
    Object()->SetActive(false);
}

// A controller's failure is logged, so that it cannot leave a state change half done.
void GUIPanelView::TellControllers(void (IGUIController::*moment)()) const
{
    // Walks a copy, since a controller may assign or remove one as it is told.
    for (IGUIController* controller : std::vector(controllers))
        Guard(Object()->Name(), [&] { (controller->*moment)(); });
}

Handle<IGUIView> GUIPanelView::GetView(std::string_view id) const
{
    if (const auto* view = FindIf(views, [&](Handle<IGUIView> each) { return each && each->GetId() == id; }))
        return *view;
    LogWrapper::Error("[{0}] Requested view is null: {1}", "Services.Core.GUI.GUIPanelView", id);
    return nullptr;
}

} // namespace saltmarrow
