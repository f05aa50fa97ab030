/*
 * Fills a pooled card for one crew member and passes its buttons on. Activating, deactivating and
 * showing details go to the selection panel, which receives the card itself, while hiring goes
 * through CrewHiring first. Setup may run again and again on the same object, so it sets each part
 * afresh.
 */
#include "game/crew/hiring/CrewCard.h"

#include "engine/base/Lists.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/crew/hiring/CrewHiring.h"
#include "game/crew/hiring/CrewSelectionPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CrewCard)

void CrewCard::Setup(bool active, const std::string& id, std::int64_t uniqueId)
{
    // Comes first, because the price and the worker icons below read the crewMemberData it sets.
    Show({id, uniqueId});
    UpdateState(active);
    // Setup runs again on a reused card, so the buttons are rebound and not given one more
    // listener.
    WidgetParts::Rebind(ActivateButton, {this, &CrewCard::OnActivate});
    WidgetParts::Rebind(DeactivateButton, {this, &CrewCard::OnDeactivate});
    WidgetParts::Rebind(InfoButton, {this, &CrewCard::OnInfo});
    WidgetParts::Rebind(HireButton, {this, &CrewCard::HireCrewMember});

    newLabel->SetActive(Contains(CrewHiring::NewCrew(), uniqueId));
    // The same test makes TryHire refuse a member, so the button is offered only while a hire can
    // still go through.
    HireButton->Object()->SetActive(!dataProvider->GetCrewData()->IsCrewMemberAvailable(id, uniqueId));
    ShowPrice();
    IsOnExpedition->SetActive(dataProvider->GetExpeditionProgressionData()->IsCrewMemberOnExpedition(id, uniqueId));
    CrewLooks::SetWorkerIcons(*crewMemberData, WorkerIconContainer);
}

void CrewCard::UpdateState(bool active)
{
    isActive = active;
    for (const ObjectRef& object : enableIfActive)
        object->SetActive(active);
    for (const ObjectRef& object : disableIfDeactive)
        object->SetActive(!active);
}

void CrewCard::ShowPrice()
{
    Cost->SetText(ConversionUtils::FormatCost(crewMemberData->hiringCost));
    SCIcon->SetActive(crewMemberData->currencyType == CurrencyType::SOFT_CURR);
    HCIcon->SetActive(crewMemberData->currencyType == CurrencyType::HARD_CURR);
    // A cost of zero hides the whole container, whichever currency icon was switched on above.
    CostContainer->SetActive(crewMemberData->hiringCost > 0);
}

void CrewCard::OnActivate()
{
    crewSelectionPanelSystem->ActivateCrewMember(this);
}

void CrewCard::OnDeactivate()
{
    crewSelectionPanelSystem->DectivateCrewMember(this);
}

void CrewCard::OnInfo()
{
    crewSelectionPanelSystem->ShowCrewCardExpanded(this);
}

void CrewCard::HireCrewMember()
{
    // Copies, since rebuilding the list may hand this very card to somebody else.
    const Ptr<const CrewMemberData> hired = crewMemberData;
    const Vec3 buttonPosition = HireButton->Object()->Position();
    if (!CrewHiring::TryHire(member))
        return;

    // With room aboard, the new member takes the same path as a press on the activate button.
    // Without it they stay available ashore, and the list is built again.
    if (dataProvider->GetCrewData()->HasRoomOnShip()) {
        // Setup chose the button's visibility before the purchase, so it is corrected here.
        HireButton->Object()->SetActive(false);
        OnActivate();
    } else {
        crewSelectionPanelSystem->RebuildAvailableCrewMembers();
    }
    CrewHiring::RewardXp(*hired, buttonPosition);
}

} // namespace saltmarrow
