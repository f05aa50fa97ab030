#pragma once

#include "engine/base/Handle.h"
#include "engine/di/Inject.h"
#include "engine/ecs/Systems.h"
#include "game/core/data/RecordsFwd.h"
#include "game/core/save/CrewData.h"
#include "game/framework/gui/IGUIController.h"
#include "game/screens/widgets/ScrolledContent.h"

namespace saltmarrow {

class CommandSystem;
class CrewMemberCardExpedition;
class CrewObjectLoaderSystem;
class DataProviderSystem;
class DatabaseService;
class ExpeditionStateUpdateSystem;
class FactoryGUI;
class GUIPanelView;
class GUIService;
class InProgressExpeditionsPanelSystem;
class TierTabExpedition;

// The panel on which the crew for one expedition is chosen. Their stars add up to a tier, which sets time and loot.
class CrewExpeditionPanelSystem final : public IInitializeSystem, public IGUIController {
public:
    void Initialize() override;
    void OnAppear() override;
    void OnRefresh() override;
    void OnDisappear() override;

    void DisplayExpedition(const std::string& expeditionId);
    // The same, and shows the panel.
    void Open(const std::string& expeditionId);
    void Close();

    // Chooses the member, or unchooses one who is chosen. The first two shortcuts toggle in the same way.
    void OnSelectCrew(PlayerCrewMember member, bool refresh);
    void AutoSelect();
    void SelectAll();
    void DeselectAll();
    void StartExpedition();

private:
    bool IsAway(const PlayerCrewMember& member) const;
    // Neither away nor on the ship's roster.
    std::vector<PlayerCrewMember> RestingCrew() const;
    void ToggleAll(std::vector<PlayerCrewMember> members);
    void AddCrewCards(const std::vector<PlayerCrewMember>& members);
    void AddTierTabs();
    void Reset();
    void UpdateCurrentIndexBasedOnStarLevel();
    void UpdateCrewMemberCard(const PlayerCrewMember& member);
    void UpdateStars();
    void UpdateTierList();
    void UpdateRewardList();
    void SetSelectAllButtonState(bool state);

    Inject<GUIService> guiService;
    Inject<DataProviderSystem> dataProvider;
    Inject<DatabaseService> database;
    Inject<FactoryGUI> factoryGUI;
    Inject<InProgressExpeditionsPanelSystem> inProgressExpeditionsPanel;
    Inject<CrewObjectLoaderSystem> crewObjectLoader;
    Inject<CommandSystem> commandSystem;
    Inject<ExpeditionStateUpdateSystem> expeditionStateUpdate;

    Handle<GUIPanelView> panelView;
    ScrolledContent crewScrollContent;
    ObjectRef tierContent;
    ObjectRef rewardsContent;
    Ptr<ExpeditionProgressionData> expeditionProgressionData;
    Ptr<CrewData> crewData;

    Ptr<const ExpeditionData> expeditionData;
    std::vector<PlayerCrewMember> assignedCrewMembers; // in the order chosen
    float currentStarLevel = 0;
    int currentIndex = 0; // of the tier
    std::vector<Handle<CrewMemberCardExpedition>> crewCards;
    std::vector<Handle<TierTabExpedition>> tiers;
};

} // namespace saltmarrow
