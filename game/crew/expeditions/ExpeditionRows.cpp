/*
 * Fills the rows that the expedition panels list: crew cards, tier tabs and rewards. Each Init
 * sets the row's contents afresh, because rows come from a pool and may have shown something else
 * before. A card does not decide who is chosen: a press goes to CrewExpeditionPanelSystem, which
 * changes its list and then calls IsAssigned to set the mark.
 */
#include "game/crew/expeditions/ExpeditionRows.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/data/Records.h"
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CrewMemberCardExpedition)
REGISTER_BEHAVIOUR(CrewMemberCardExpeditionInProgress)
REGISTER_BEHAVIOUR(TierTabExpedition)
REGISTER_BEHAVIOUR(RewardExpedition)

void CrewMemberCardExpedition::Init(const std::string& id, std::int64_t uniqueId, bool isAssigned)
{
    Show({id, uniqueId});
    IsAssigned(isAssigned);
    isActiveCrewContainer->SetActive(dataProvider->GetCrewData()->IsCrewMemberActive(id, uniqueId));
    // Kept for OnSelect, which turns away a member who is out.
    isOnExpedition = dataProvider->GetExpeditionProgressionData()->IsCrewMemberOnExpedition(id, uniqueId);
    // This mark and the two buttons may be absent from a card; the active-crew mark above must be
    // there.
    if (isOnExpeditionContainer)
        isOnExpeditionContainer->SetActive(isOnExpedition);
    if (selectButton)
        WidgetParts::Rebind(selectButton, {this, &CrewMemberCardExpedition::OnSelect});
    if (infoButton)
        WidgetParts::Rebind(infoButton, {this, &CrewMemberCardExpedition::OpenInfo});
    CrewLooks::SetWorkerIcons(*crewMemberData, WorkerIconContainer);
}

void CrewMemberCardExpedition::IsAssigned(bool isAssigned)
{
    if (assigned)
        assigned->SetActive(isAssigned);
}

void CrewMemberCardExpedition::OnSelect()
{
    if (isOnExpedition)
        factoryGUI->DisplayFloatingTextAtPointer("Can't Select");
    else
        expeditionPanel->OnSelectCrew(member, true);
}

void CrewMemberCardExpeditionInProgress::Init(const std::string& id, std::int64_t uniqueId,
                                              const std::string& currentExpedition)
{
    Show({id, uniqueId});
    const auto expedition = dataProvider->GetExpeditionProgressionData()->GetExpeditionInProgress(currentExpedition);
    // With no record for the expedition the mark stays off; with one, it shows for a member
    // missing from the record's crew.
    isOnExpeditionContainer->SetActive(expedition && !Contains(expedition->crewMembers, member));
}

void TierTabExpedition::Init(int tierCount)
{
    // A tab begins inactive; the panel's UpdateTierList then lights the one at the current index.
    SetActive(false);
    text->SetText(fmt::format("Tier {}", tierCount));
}

void TierTabExpedition::SetActive(bool active)
{
    activeContainer->SetActive(active);
    deactiveContainer->SetActive(!active);
}

void RewardExpedition::Init(const std::string& objectId, int count)
{
    image->SetSprite(ObjectIcons::OfGridObject(objectId));
    amount->SetText(fmt::format("x{}", count));
}

void RewardExpedition::List(const std::string& lootId, const std::function<ObjectRef()>& addRow)
{
    const Ptr<const LootData> loot = Inject<DatabaseService>()->Get<LootData>(lootId);
    // An entry with a count of 0 makes no row. The caller's addRow settles the prefab and the
    // parent, so both panels can share this loop.
    for (const auto& [objectId, count] : loot->guaranteedObjectLoot) {
        if (count >= 1)
            addRow()->GetComponent<RewardExpedition>()->Init(objectId, count);
    }
}

} // namespace saltmarrow
