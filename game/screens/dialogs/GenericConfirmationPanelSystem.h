#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"

#include <string>

namespace saltmarrow {

class GUIPanelView;
class GUIService;

// Tells the player something, and stops the game clock meanwhile. The panel outlasts state changes.
class GenericConfirmationPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    // Sets the text and opens the panel.
    void Setup(const std::string& description);
    void SetDescription(const std::string& description);
    void Close();

    void OnAppear() override;
    void OnDisappear() override;
    void OnRefresh() override;

private:
    Inject<GUIService> guiService;
    Handle<GUIPanelView> view;
};

} // namespace saltmarrow
