#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/gui/IGUIController.h"

#include <memory>

namespace saltmarrow {

class DataBindingService;
class DatabaseService;
class GUIService;
class GenericConfirmationPanelSystem;

// The settings: music, privacy, the support mail and the user id.
class SettingsPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;

    void OnAppear() override;
    void OnDisappear() override;
    void OnRefresh() override;

private:
    void Open();
    void SwitchMusic(bool on);
    void WriteToSupport();

    Inject<GUIService> guiService;
    Inject<DatabaseService> database;
    Inject<DataBindingService> databinding;
    Inject<GenericConfirmationPanelSystem> confirmationPanel;
    // Gone with the panel's system, for what the desktop answers later.
    std::shared_ptr<char> alive = std::make_shared<char>();
};

} // namespace saltmarrow
