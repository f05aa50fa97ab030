#pragma once

#include "engine/base/Delegate.h"
#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"

#include <string>

namespace saltmarrow {

class GUIPanelView;
class GUIService;

// Asks the player a question, and stops the game clock meanwhile. Either answer closes the panel before its action
// runs.
class GenericYesNoPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    // Replaces the question that is open, if any. Either action may be empty.
    void Setup(const std::string& title, const std::string& description, Action yesCallback, Action noCallback = {});
    void Close();

    void OnAppear() override;
    void OnDisappear() override;
    void OnRefresh() override;

private:
    void BindAnswer(const char* buttonId, Action callback);

    Inject<GUIService> guiService;
    Handle<GUIPanelView> view;
};

} // namespace saltmarrow
