#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneFwd.h"
#include "game/framework/core/EventDispatcherService.h"

namespace saltmarrow {

class DataProviderSystem;
class DatabaseService;
class TILED_DataProvider;

// Shows the background of each level that is loaded; a zone's lies under the middle of its map.
class BackgroundSelectorSystem final : public IInitializeSystem, public IEventListener<std::string> {
public:
    void Initialize() override;
    void Receive(const std::string& eventId, const std::string& levelId) override;

private:
    Inject<DatabaseService> database;
    Inject<DataProviderSystem> dataProvider;
    Inject<TILED_DataProvider> tiledDataProvider;
    ObjectRef background;
};

} // namespace saltmarrow
