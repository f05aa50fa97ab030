#pragma once

#include "engine/base/Math.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/SceneFwd.h"

#include <vector>

namespace saltmarrow {

class DatabaseService;
class SceneSystem;

// Draws the sea route: a line from each island of the zone to the next in level.
class IslandLineConnectorSystem final : public IInitializeSystem, public ITearDownSystem {
public:
    void Initialize() override { BuildLines(); }
    void TearDown() override;
    void RebuildLines();

private:
    void BuildLines();
    void AddLine(Vec3 from, Vec3 to);

    Inject<DatabaseService> database;
    Inject<SceneSystem> sceneSystem;
    std::vector<ObjectRef> lineConnectors;
};

} // namespace saltmarrow
