// The pooled rows of the two expedition panels.
#pragma once

#include "engine/di/Inject.h"
#include "game/crew/hiring/CrewLooks.h"

namespace saltmarrow {

class Button;
class CrewExpeditionPanelSystem;
class DataProviderSystem;
class FactoryGUI;

// A member who can be chosen to go.
class CrewMemberCardExpedition final : public CrewMemberCard {
public:
    ObjectRef assigned;
    ObjectRef isOnExpeditionContainer;
    ObjectRef isActiveCrewContainer;
    Handle<Button> selectButton;
    Handle<Button> infoButton;
    ObjectRef WorkerIconContainer;

    FIELDS_AFTER(CrewMemberCard, assigned, isOnExpeditionContainer, isActiveCrewContainer, selectButton, infoButton,
                 WorkerIconContainer)

    void Init(const std::string& id, std::int64_t uniqueId, bool isAssigned);
    void IsAssigned(bool isAssigned);
    void OnSelect();
    void OpenInfo() { CrewLooks::ShowDetails(member); }

private:
    Inject<DataProviderSystem> dataProvider;
    Inject<FactoryGUI> factoryGUI;
    Inject<CrewExpeditionPanelSystem> expeditionPanel;

    bool isOnExpedition = false;
};

// A member who has gone.
class CrewMemberCardExpeditionInProgress final : public CrewMemberCard {
public:
    // Marks a member whom this expedition does not list.
    ObjectRef isOnExpeditionContainer;

    FIELDS_AFTER(CrewMemberCard, isOnExpeditionContainer)

    void Init(const std::string& id, std::int64_t uniqueId, const std::string& currentExpedition);

private:
    Inject<DataProviderSystem> dataProvider;
};

class TierTabExpedition final : public Behaviour {
public:
    ObjectRef activeContainer;
    ObjectRef deactiveContainer;
    Handle<Label> text;

    FIELDS(activeContainer, deactiveContainer, text)

    // Counted from 1.
    void Init(int tierCount);
    void SetActive(bool active);
};

class RewardExpedition final : public Behaviour {
public:
    Handle<Image> image;
    Handle<Label> amount;

    FIELDS(image, amount)

    void Init(const std::string& objectId, int count);

    // Makes one row with `addRow` for each object that the loot is sure to hold.
    static void List(const std::string& lootId, const std::function<ObjectRef()>& addRow);
};

} // namespace saltmarrow
