#pragma once

#include "engine/di/Inject.h"
#include "game/crew/hiring/CrewLooks.h"

namespace saltmarrow {

class Button;
class CrewSelectionPanelSystem;
class DataProviderSystem;

// A member's card in the crew panel, with the buttons that hire them and move them between ship and shore.
class CrewCard final : public CrewMemberCard {
public:
    Handle<Button> ActivateButton;
    Handle<Button> DeactivateButton;
    Handle<Button> InfoButton;
    Handle<Button> HireButton;
    ObjectRef newLabel;
    std::vector<ObjectRef> enableIfActive;
    std::vector<ObjectRef> disableIfDeactive; // shown while the member is not aboard
    Handle<Label> Cost;
    ObjectRef CostContainer;
    ObjectRef SCIcon;
    ObjectRef HCIcon;
    ObjectRef IsOnExpedition;
    ObjectRef WorkerIconContainer;

    FIELDS_AFTER(CrewMemberCard, ActivateButton, DeactivateButton, InfoButton, HireButton, newLabel, enableIfActive,
                 disableIfDeactive, Cost, CostContainer, SCIcon, HCIcon, IsOnExpedition, WorkerIconContainer)

    bool isActive = false;

    void Setup(bool active, const std::string& id, std::int64_t uniqueId);
    void UpdateState(bool active);

    void OnActivate();
    void OnDeactivate();
    void OnInfo();
    void HireCrewMember();

private:
    void ShowPrice();

    Inject<DataProviderSystem> dataProvider;
    Inject<CrewSelectionPanelSystem> crewSelectionPanelSystem;
};

} // namespace saltmarrow
