/*
 * Declares the controller that the three banners share, with the single timer that decides when
 * they close.
 */
#pragma once

#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/framework/core/EventDispatcherService.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/GUIPanels.h"

namespace saltmarrow {

class DataProviderSystem;
class GUIService;

// Closes the three short banners that follow a mission step, after a while or when the level changes.
class MissionUpdateCompleteDialogSystem final : public IInitializeSystem,
                                                public IExecuteSystem,
                                                public IGUIController,
                                                public IEventListener<std::string> {
public:
    void Initialize() override;
    void Execute() override;
    void Receive(const std::string& eventId, const std::string& value) override;

    void OnAppear() override;
    // A refresh gives the banner its full time again, without touching update.
    void OnRefresh() override { elapseTime = 0; }
    void OnDisappear() override { update = false; }

    // Closes the three panels together, whichever of them is open.
    void CloseMissionPanels();

private:
    static constexpr const char* kDialogs[] = {GUIPanels::kMissionUpdated, GUIPanels::kMissionCompleted,
                                               GUIPanels::kMissionStarted};

    Inject<DataProviderSystem> dataProvider;
    Inject<GUIService> guiService;

    // Seconds of real time since the last appearance or refresh.
    float elapseTime = 0;
    // True between OnAppear and OnDisappear; Execute counts only then.
    bool update = false;
};

} // namespace saltmarrow
