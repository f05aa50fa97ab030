/*
 * Shows a widget for a crew member on the level, with a different view for each state, and lets
 * the player hire them from it. Setup draws everything once; after that UpdateHUD changes the view
 * when the state differs from the one last shown, and moves the harvest bar. HireEntity pays
 * through CrewHiring, marks the member as new, and then either sends the hire event to the state
 * machine or sends the member ashore. Disable releases the icons that ShowMember added.
 */
#include "game/crew/hiring/CrewMemberHUD.h"

#include "engine/scene/BehaviourRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/Constants.h"
#include "game/core/components/CrewComponents.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/utils/ConversionUtils.h"
#include "game/crew/control/CrewControlSystem.h"
#include "game/crew/fsm/FSMSystem.h"
#include "game/crew/hiring/CrewHiring.h"
#include "game/crew/hiring/CrewLooks.h"
#include "game/crew/states/CrewFSMProvider.h"
#include "game/crew/states/CrewHarvestStates.h"
#include "game/framework/core/ExtensionMethods.h"
#include "game/framework/tutorial/TutorialService.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

REGISTER_BEHAVIOUR(CrewMemberHUD)

namespace {

void SetAllTexts(const std::vector<Handle<Label>>& labels, const std::string& text)
{
    for (const Handle<Label>& label : labels)
        label->SetText(text);
}

} // namespace

void CrewMemberHUD::Setup(const std::string& hudId, GameEntity owner)
{
    HUD_Object::Setup(hudId, owner);
    WidgetParts::Rebind(HireButton, {this, &CrewMemberHUD::HireEntity});
    ShowState();
    ShowMember();
}

void CrewMemberHUD::UpdateHUD()
{
    // The state is polled, so a switch made anywhere else shows at the next update.
    if (CrewStateOf(entity) != currentStateId)
        ShowState();
    // The bar fills as the time runs down: with 8 at the start and 2 remaining, InverseLerp(8, 0,
    // 2) gives 0.75.
    if (currentStateId == CrewState::HARVEST)
        harvestFillImage->SetFillAmount(InverseLerp(initHarvestTime, 0, RemainingHarvestTime()));
}

void CrewMemberHUD::Disable()
{
    // These icons were added for the current member, so they go before the base class is done with
    // the widget.
    for (const ObjectRef& parent : CanEvolveParents)
        WidgetParts::ReleaseChildren(parent);
    for (const ObjectRef& parent : workerIconContainer)
        WidgetParts::ReleaseChildren(parent);
    HUD_Object::Disable();
}

void CrewMemberHUD::ShowState()
{
    currentStateId = CrewStateOf(entity);
    // All views go off before any goes on. In a single pass, an object shared by two states could
    // be switched off again after its match.
    for (const CrewHUDState& view : states)
        view.enable->SetActive(false);
    for (const CrewHUDState& view : states) {
        if (view.state == currentStateId)
            view.enable->SetActive(true);
    }
    // Whatever remains when the HUD first shows the harvest counts as the whole, so the bar starts
    // empty even if the work began earlier.
    if (currentStateId == CrewState::HARVEST)
        initHarvestTime = RemainingHarvestTime();
}

float CrewMemberHUD::RemainingHarvestTime() const
{
    // Casting to a reference throws when the current state is no CrewHarvest, so call this only
    // after the state has been found to be HARVEST.
    return dynamic_cast<const CrewHarvest&>(*entity.fSM().currenState).currHarvestTime;
}

void CrewMemberHUD::ShowMember()
{
    const CrewMemberComponent& member = entity.crewMember();
    const CrewMemberData& data = *member.data;
    SetAllTexts(names, member.crewMemberDetails.GetName());
    SetAllTexts(ages, member.crewMemberDetails.GetAge());
    for (const Handle<Image>& stars : starLevels)
        CrewLooks::ShowStars(data, stars);

    ExtensionMethods::SetAllActive(CanEvolveContainer, !data.mergeables.empty());
    // Called even for a member who merges nothing, because it also clears the parents.
    for (const ObjectRef& parent : CanEvolveParents)
        CrewLooks::SetMergeableIcons(data, parent);
    for (const ObjectRef& parent : workerIconContainer)
        CrewLooks::SetWorkerIcons(data, parent);
    ShowPrice(data);
    // Comes last, when texts, icons and price are in place and the layout can measure them.
    Layout::Rebuild(Container);
}

void CrewMemberHUD::ShowPrice(const CrewMemberData& data)
{
    // A free member shows no price at all.
    HireCostContainer->SetActive(data.hiringCost > 0);
    HireCostText->SetText(ConversionUtils::FormatCost(data.hiringCost));
    ExtensionMethods::SetAllActive(scIcons, data.currencyType == CurrencyType::SOFT_CURR);
    ExtensionMethods::SetAllActive(hcIcons, data.currencyType == CurrencyType::HARD_CURR);
}

void CrewMemberHUD::HireEntity()
{
    // Copies, since a member who goes ashore takes this widget away.
    const PlayerCrewMember member{entity.objectId(), entity.uniqueId()};
    const Ptr<const CrewMemberData> hired = entity.crewMember().data;
    const Vec3 buttonPosition = HireButton->Object()->Position();
    // A member hired already or a payment that fails ends it here, with nothing marked, moved or
    // rewarded.
    if (!CrewHiring::TryHire(member))
        return;

    // NewCrew gives a copy, so the longer list has to be written back.
    std::vector<std::int64_t> newCrew = CrewHiring::NewCrew();
    newCrew.push_back(member.uniqueId);
    CrewHiring::SetNewCrew(std::move(newCrew));

    if (CrewData& crew = *dataProvider->GetCrewData(); crew.HasRoomOnShip()) {
        fsmSystem->SendEvent(entity, Constants::STATE_EVENT_CREW_HIRE, *crewFsmProvider);
        // Shows the new state at once and does not wait for the next UpdateHUD.
        ShowState();
        // TryHire has only made the member available; this entry puts them aboard.
        crew.activeCrewMembers.push_back(member);
    } else {
        // The member is hired but has no berth. After this call only the local copies are read,
        // not the entity or the button.
        crewControlSystem->SendAshore(entity);
    }
    // Reached from both branches, so a hire counts for the tutorial and earns XP whether or not
    // there was room.
    TutorialService::Notify(CrewControlSystem::kHireTrigger);
    CrewHiring::RewardXp(*hired, buttonPosition);
}

} // namespace saltmarrow
