#pragma once

#include "engine/base/Error.h"
#include "game/framework/gui/GUIViews.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

// The root of every panel: it finds the panel's views by id, and tells its controllers when it comes and goes.
class GUIPanelView : public Behaviour {
public:
    Handle<GUIPanelView> AssignController(IGUIController* controller);
    Handle<GUIPanelView> RemoveController(IGUIController* controller);

    void OnRefresh();
    void OnAppear();
    void OnDisappear();

    // An unknown id logs an error and gives none; a view of another kind throws.
    Handle<IGUIView> GetView(std::string_view id) const;

    template <class T>
    Handle<T> GetView(std::string_view id) const
    {
        const Handle<IGUIView> view = GetView(id);
        if (view && !view.As<T>())
            Fail("The view \"{}\" is no {}", id, TypeName<T>());
        return view.As<T>();
    }

    // Short for the object of a view, and for adding a listener to a button view.
    ObjectRef ViewObject(std::string_view id) const { return GetView(id)->Object(); }
    void OnClick(std::string_view id, Action callback) const { GetView<GUIButtonView>(id)->AddListener(callback); }

protected:
    // An override calls this one first.
    void Awake() override;

private:
    void TellControllers(void (IGUIController::*moment)()) const;

    std::vector<IGUIController*> controllers;
    std::vector<Handle<IGUIView>> views;
};

} // namespace saltmarrow
