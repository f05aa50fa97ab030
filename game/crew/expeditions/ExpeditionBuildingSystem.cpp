/*
 * Subscribes to single and double taps on entities and answers both alike, by opening one of two
 * panels for the building's expedition.
 */
#include "game/crew/expeditions/ExpeditionBuildingSystem.h"

#include "game/core/Constants.h"
#include "game/core/components/GridComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"
#include "game/crew/expeditions/InProgressExpeditionsPanelSystem.h"

namespace saltmarrow {

void ExpeditionBuildingSystem::Initialize()
{
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_TAP_UP);
    EventDispatcherService<GameEntity>::Subscribe(this, Constants::EVENT_ENTITY_DOUBLE_TAP);
}

void ExpeditionBuildingSystem::Receive(const std::string&, const GameEntity& entity)
{
    if (!entity.hasObjectIdentity() || !entity.hasExpeditionBuilding())
        return;
    const std::string& id = entity.expeditionBuilding().expeditionId();
    const Ptr<ExpeditionInProgress> expedition =
        dataProvider->GetExpeditionProgressionData()->GetExpeditionInProgress(id);
    // A collected expedition can still have its record, so the state is tested too. Like an
    // expedition with no record, it leads to the choice of a new crew.
    if (expedition && expedition->state != ExpeditionInProgressState::COLLECTED)
        inProgressExpeditionsPanel->Open(id);
    else
        expeditionPanel->Open(id);
}

} // namespace saltmarrow
