#pragma once

#include "engine/di/Inject.h"
#include "game/core/Ptr.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/systems/AwakeStateSystem.h"

namespace saltmarrow {

class DataBindingService;
class DataProviderSystem;

// Completes the expeditions whose time has run out, and keeps the marks on the expedition button up to date.
class ExpeditionStateUpdateSystem final : public AwakeStateSystem, public IExecuteSystem {
public:
    void Execute() override;
    void UpdateExpeditionNotification();

protected:
    void Awake() override;

private:
    Inject<DataProviderSystem> dataProvider;
    Inject<DataBindingService> dataBinding;

    Ptr<ExpeditionProgressionData> expeditionProgressionData;
};

} // namespace saltmarrow
