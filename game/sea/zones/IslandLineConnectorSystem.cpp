/*
 * Lays a pooled line between each pair of neighbours in the islands sorted by level, and remembers
 * the lines so that TearDown can switch them off. A rebuild tears down first, or the old lines
 * would stay among the new.
 */
#include "game/sea/zones/IslandLineConnectorSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/entities/SceneSystem.h"
#include "game/framework/factory/FactoryPool.h"

#include <algorithm>

namespace saltmarrow {

namespace {

// The line's template is 1 / 3.1 units long.
constexpr float kScalePerUnit = 3.1f;

int LevelOf(GameEntity island)
{
    return island.objectIdentity().level;
}

} // namespace

void IslandLineConnectorSystem::TearDown()
{
    for (ObjectRef line : std::exchange(lineConnectors, {}))
        line->SetActive(false);
}

void IslandLineConnectorSystem::RebuildLines()
{
    TearDown();
    BuildLines();
}

void IslandLineConnectorSystem::BuildLines()
{
    std::vector<GameEntity> islands = sceneSystem->GetAllEntitiesWithType(Constants::OBJECT_TYPE_ISLAND);
    // Islands of equal level keep the order in which the scene gave them.
    std::ranges::stable_sort(islands, {}, LevelOf);
    for (std::size_t i = 0; i + 1 < islands.size(); ++i) {
        // Negative levels sort to the front, so testing the first island of a pair is enough.
        // Levels -1, 1, 2 and 3 give two lines, 1 to 2 and 2 to 3.
        if (LevelOf(islands[i]) >= 0)
            AddLine(islands[i].position(), islands[i + 1].position());
    }
}

void IslandLineConnectorSystem::AddLine(Vec3 from, Vec3 to)
{
    const Vec3 span = to - from;
    const ObjectRef line = FactoryPool::GetPooled(database->GetAssetPath(Constants::PREFAB_ISLAND_LINE_CONNECTOR));
    line->SetPosition(from + span / 2.0f);
    line->SetRotation(AngleAxis(SignedAngle(-kRight, span, kUp), kUp));
    // A span of 10 units needs a length scale of 31. The other two scales stay as they are.
    line->SetLocalScale({Magnitude(span) * kScalePerUnit, line->LocalScale().y, line->LocalScale().z});
    lineConnectors.push_back(line);
}

} // namespace saltmarrow
