/*
 * Fills small widgets from the components of the entity they belong to. What is taken as fixed for
 * the owner, such as icons, names and the regeneration rate, is written once in Setup; counts,
 * timers, expedition state and fitting are read again from `entity` in UpdateHUD. Each Setup here
 * runs the base Setup before its own work.
 */
#include "game/screens/widgets/GridFactHUDs.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Constants.h"
#include "game/core/components/Components.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/save/CrewData.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(ObjectContainerHUD)
REGISTER_BEHAVIOUR(ResourcesHUD)
REGISTER_BEHAVIOUR(ObjectDescriptionHUD)
REGISTER_BEHAVIOUR(ExpeditionBuildingHUD)
REGISTER_BEHAVIOUR(ExtensionEquippedHUD)
REGISTER_BEHAVIOUR(HPRegenHUD)

void ObjectContainerHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    imageItem->SetSprite(ObjectIcons::OfGridObject(owner.objectContainer().containObject));
}

void ObjectContainerHUD::UpdateHUD()
{
    const ObjectContainerComponent& store = entity.objectContainer();
    if (entity.hasTimedCommand()) {
        const TimedCommandComponent& timer = entity.timedCommand();
        // The time left runs from maxTime down to 0, so the ends are given in that order: with a
        // maxTime of 10 and 4 left the fill is 0.6. A full store shows 1 whatever the timer says.
        // Without a timed command the filler keeps its last amount.
        filler->SetFillAmount(store.IsFull() ? 1 : InverseLerp(timer.maxTime, 0, timer.remainingTime));
    }
    textMax->Object()->SetActive(store.IsFull());
    shownAmount.Show(*textAmount, store.currentAmount);
}

void ResourcesHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    resource->SetSprite(ObjectIcons::OfGridObject(owner.objectContainer().containObject));
}

void ResourcesHUD::UpdateHUD()
{
    shownAmount.Show(*amount, entity.objectContainer().currentAmount);
}

void ObjectDescriptionHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    title->SetText(WidgetParts::ObjectName(owner.objectId()));
    description->SetText(WidgetParts::ObjectDescription(owner.objectId()));
}

void ExpeditionBuildingHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    const ExpeditionData& expedition = *owner.expeditionBuilding().expeditionData;
    uniqueItemImage->SetSprite(ObjectIcons::OfGridObject(expedition.uniqueRewardObjectId));
    // Chooses among the three state objects at once, so that they do not stand as they were until
    // the next update.
    UpdateHUD();
}

void ExpeditionBuildingHUD::UpdateHUD()
{
    using enum ExpeditionInProgressState;
    const auto entry = dataProvider->GetExpeditionProgressionData()->GetExpeditionInProgress(
        entity.expeditionBuilding().expeditionId());
    // No entry for this expedition counts as COLLECTED, so a building with nothing under way shows
    // `active`.
    const ExpeditionInProgressState state = entry ? entry->state : COLLECTED;
    active->SetActive(state == COLLECTED);
    inProgress->SetActive(state == IN_PROGRESS);
    completed->SetActive(state == COMPLETED);
}

void ExtensionEquippedHUD::UpdateHUD()
{
    // The pivot is read only from a grid that has cells; otherwise the entity is empty and the
    // object counts as not fitted. The pivot alone decides, whatever other cells the object
    // covers.
    const GameEntity cell = entity.hasGrid() && !entity.grid().cells.empty() ? entity.grid().pivot : GameEntity();
    const bool isFitted = cell && cell.typeId() == Constants::TILE_EXTENSION_ID;
    equipped->SetActive(isFitted);
    notEquipped->SetActive(!isFitted);
}

void HPRegenHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    text->SetText(fmt::format("+{} hp/sec", owner.hpRegeneration().hpPerSecond));
}

} // namespace saltmarrow
