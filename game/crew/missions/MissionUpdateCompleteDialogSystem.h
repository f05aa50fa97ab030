#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gui/IGUIController.h"

namespace saltmarrow {

class DataProviderSystem;
class GUIService;

// Closes the three short banners that follow a mission step, after a while or when the level changes.
class MissionUpdateCompleteDialogSystem final : public IInitializeSystem,
                                                public IExecuteSystem,
                                                public IGUIController,
                                                public IEventListener<std::string> {
public:
    static constexpr char kStartedDialog[] = "mission_started_dialog";
    static constexpr char kUpdatedDialog[] = "mission_updated_dialog";
    static constexpr char kCompletedDialog[] = "mission_completed_dialog";

    void Initialize() override;
    void Execute() override;
    void Receive(const std::string& eventId, const std::string& value) override;

    void OnAppear() override;
    void OnRefresh() override { elapseTime = 0; }
    void OnDisappear() override { update = false; }

    void CloseMissionPanels();

private:
    static constexpr const char* kDialogs[] = {kUpdatedDialog, kCompletedDialog, kStartedDialog};

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;

    float elapseTime = 0;
    bool update = false;
};

} // namespace saltmarrow
