/*
 * Lets the player pick a crew and sends it off. Open sets the expedition and changes the GUI
 * state; OnAppear then builds the cards and tier tabs and freezes the crew, and OnDisappear undoes
 * both. Each choice goes through OnSelectCrew, which changes assignedCrewMembers and works out the
 * star total and tier index from that list. OnRefresh draws from those two values, so they must be
 * up to date before it runs.
 */
#include "game/crew/expeditions/CrewExpeditionPanelSystem.h"

#include "engine/base/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/Constants.h"
#include "game/core/commands/CommandSystem.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/data/DatabaseService.h"
#include "game/core/design/CrewMemberData.h"
#include "game/core/utils/GameUtils.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/crew/expeditions/ExpeditionRows.h"
#include "game/crew/expeditions/ExpeditionStateUpdateSystem.h"
#include "game/crew/expeditions/InProgressExpeditionsPanelSystem.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/widgets/ObjectIcons.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

namespace {

// With no more resting members than this, they are quickly chosen by hand.
constexpr int kFewMembers = 5;

} // namespace

void CrewExpeditionPanelSystem::Initialize()
{
    panelView = guiService->GetPanelView(GUIPanels::kExpeditionChoice)->AssignController(this);
    panelView->OnClick("close", {this, &CrewExpeditionPanelSystem::Close});
    panelView->OnClick("startButton", {this, &CrewExpeditionPanelSystem::StartExpedition});
    panelView->OnClick("autoselectButton", {this, &CrewExpeditionPanelSystem::AutoSelect});
    panelView->OnClick("selectAll", {this, &CrewExpeditionPanelSystem::SelectAll});
    panelView->OnClick("deselectAll", {this, &CrewExpeditionPanelSystem::DeselectAll});
    crewScrollContent = ScrolledContent(panelView->ViewObject("crewScrollContent"));
    tierContent = panelView->ViewObject("tilerListView");
    rewardsContent = panelView->ViewObject("rewardContent");
    expeditionProgressionData = dataProvider->GetExpeditionProgressionData();
    crewData = dataProvider->GetCrewData();
}

void CrewExpeditionPanelSystem::DisplayExpedition(const std::string& expeditionId)
{
    expeditionData = dataProvider->GetExpeditionData(expeditionId);
    WidgetParts::SetViewText(panelView, "expeditionTitle", expeditionData->title);
}

void CrewExpeditionPanelSystem::Open(const std::string& expeditionId)
{
    DisplayExpedition(expeditionId);
    guiService->ChangeState(GUIStates::kExpeditionChoice);
}

void CrewExpeditionPanelSystem::Close()
{
    guiService->ChangeState(GUIStates::kLevelHud);
}

void CrewExpeditionPanelSystem::OnAppear()
{
    Reset();
    const std::vector<PlayerCrewMember>& hired = crewData->availableCrewMembers;
    // Cards come in three groups: resting members, then those away, then those on the roster. The
    // resting list is kept because its size also decides whether the autoselect button shows.
    const std::vector<PlayerCrewMember> resting = RestingCrew();
    AddCrewCards(resting);
    AddCrewCards(CrewLooks::ByStars(hired, [this](const auto& member) { return IsAway(member); }));
    AddCrewCards(CrewLooks::ByStars(
        hired, [this](const auto& member) { return Contains(crewData->activeCrewMembers, member); }));
    AddTierTabs();
    UpdateCurrentIndexBasedOnStarLevel();
    OnRefresh();

    panelView->ViewObject("autoselectButton")->SetActive(Count(resting) > kFewMembers);
    SetSelectAllButtonState(true);
    panelView->ViewObject("uniqueItemImage")
        ->GetComponent<Image>()
        ->SetSprite(ObjectIcons::OfGridObject(expeditionData->uniqueRewardObjectId));
    CrewFreezer::FreezeAll();
}

void CrewExpeditionPanelSystem::OnRefresh()
{
    UpdateStars();
    UpdateTierList();
    UpdateRewardList();
    WidgetParts::SetViewText(panelView, "completionTime",
                             GameUtils::GetFormattedTime(expeditionData->tierTime.at(currentIndex), false));
}

void CrewExpeditionPanelSystem::OnDisappear()
{
    Reset();
    CrewFreezer::UnfreezeAll();
}

void CrewExpeditionPanelSystem::Reset()
{
    // expeditionData is left alone: Open sets it before OnAppear calls this, and clearing it here
    // would leave OnAppear with nothing to read. The card and tab handles are dropped along with
    // their rows, so that none is left pointing at a row that was given back.
    currentIndex = 0;
    currentStarLevel = 0;
    assignedCrewMembers.clear();
    crewCards.clear();
    tiers.clear();
    crewScrollContent.Clear();
    WidgetParts::ReleaseChildren(tierContent);
    WidgetParts::ReleaseChildren(rewardsContent);
}

bool CrewExpeditionPanelSystem::IsAway(const PlayerCrewMember& member) const
{
    return expeditionProgressionData->IsCrewMemberOnExpedition(member.id, member.uniqueId);
}

std::vector<PlayerCrewMember> CrewExpeditionPanelSystem::RestingCrew() const
{
    return CrewLooks::ByStars(crewData->availableCrewMembers, [this](const PlayerCrewMember& member) {
        return !IsAway(member) && !Contains(crewData->activeCrewMembers, member);
    });
}

void CrewExpeditionPanelSystem::AddCrewCards(const std::vector<PlayerCrewMember>& members)
{
    for (const PlayerCrewMember& member : members) {
        const ObjectRef row = crewScrollContent.AddRow("prefab_crew_member_card_expedition");
        crewCards.push_back(row->GetComponent<CrewMemberCardExpedition>());
        crewCards.back()->Init(member.id, member.uniqueId, false);
    }
}

void CrewExpeditionPanelSystem::AddTierTabs()
{
    // Fills up to one tab for each threshold. A tab is added before the count is taken, so the
    // first one reads "Tier 1" while its index is 0.
    while (tiers.size() < expeditionData->tiersStarThresholds.size()) {
        const ObjectRef row = WidgetParts::AddPooled("prefab_tier_tab_expedition", tierContent);
        tiers.push_back(row->GetComponent<TierTabExpedition>());
        tiers.back()->Init(Count(tiers));
    }
}

void CrewExpeditionPanelSystem::OnSelectCrew(PlayerCrewMember member, bool refresh)
{
    if (!RemoveFirst(assignedCrewMembers, member))
        assignedCrewMembers.push_back(member);
    UpdateCrewMemberCard(member);
    UpdateCurrentIndexBasedOnStarLevel();
    if (refresh) {
        OnRefresh();
        SetSelectAllButtonState(assignedCrewMembers.empty());
    }
}

// Takes its own copy of the list, since OnSelectCrew adds to and removes from assignedCrewMembers
// during the loop and DeselectAll passes that very list. Tiers and rewards are redrawn once at the
// end, not for each member.
void CrewExpeditionPanelSystem::ToggleAll(std::vector<PlayerCrewMember> members)
{
    for (const PlayerCrewMember& member : members)
        OnSelectCrew(member, false);
    OnRefresh();
}

void CrewExpeditionPanelSystem::AutoSelect()
{
    // From an empty choice, one press chooses all who rest and a second lets them go again, so the
    // buttons are set by what is left in the list.
    ToggleAll(RestingCrew());
    SetSelectAllButtonState(assignedCrewMembers.empty());
}

void CrewExpeditionPanelSystem::SelectAll()
{
    // Members on the roster are taken too, unlike in AutoSelect; those away are left out. The
    // button shows while nobody is chosen, so toggling everyone chooses everyone.
    const std::vector<PlayerCrewMember> present =
        CrewLooks::ByStars(crewData->availableCrewMembers, [this](const auto& member) { return !IsAway(member); });
    if (present.empty())
        return;
    ToggleAll(present);
    SetSelectAllButtonState(false);
}

void CrewExpeditionPanelSystem::DeselectAll()
{
    if (assignedCrewMembers.empty())
        return;
    ToggleAll(assignedCrewMembers);
    SetSelectAllButtonState(true);
}

// The stars are added up afresh, so that no rounding is left over from members who were chosen and unchosen.
void CrewExpeditionPanelSystem::UpdateCurrentIndexBasedOnStarLevel()
{
    currentStarLevel = 0;
    for (const PlayerCrewMember& member : assignedCrewMembers)
        currentStarLevel += database->Get<CrewMemberData>(member.id)->starLevel;

    // Climbs while the stars reach the threshold of the present tier, and stops at the last one.
    // With thresholds 5, 12 and 20, 4 stars give index 0, 5 stars give 1 and 12 give 2; 25 stars
    // stay at 2, so that the index never runs past the thresholds.
    const std::vector<int>& thresholds = expeditionData->tiersStarThresholds;
    currentIndex = 0;
    while (currentIndex + 1 < Count(thresholds) && currentStarLevel >= static_cast<float>(thresholds[currentIndex]))
        ++currentIndex;
}

void CrewExpeditionPanelSystem::UpdateCrewMemberCard(const PlayerCrewMember& member)
{
    if (const auto* card = FindIf(crewCards, [&](const auto& each) { return each->member == member; }))
        (*card)->IsAssigned(Contains(assignedCrewMembers, member));
}

void CrewExpeditionPanelSystem::UpdateStars()
{
    const std::vector<int>& thresholds = expeditionData->tiersStarThresholds;
    // The bar counts within the present tier. With thresholds 5, 12 and 20 and 7 stars, the index
    // is 1, the start 5 and the span 7, so the text is "2.0 / 7". In the last tier the first
    // number can pass the second: 25 stars give "13.0 / 8".
    const int tierStart = currentIndex == 0 ? 0 : thresholds.at(currentIndex - 1);
    const int tierSpan = thresholds.at(currentIndex) - tierStart;
    const float stars = currentStarLevel - static_cast<float>(tierStart);
    WidgetParts::SetViewText(panelView, "starAmount", fmt::format("{:.1f} / {}", stars, tierSpan));
    panelView->ViewObject("starSlider")
        ->GetComponent<Slider>()
        ->SetValue(InverseLerp(0, static_cast<float>(tierSpan), stars));
}

void CrewExpeditionPanelSystem::UpdateTierList()
{
    for (int tier = 0; tier < Count(tiers); ++tier)
        tiers[tier]->SetActive(tier == currentIndex);
}

void CrewExpeditionPanelSystem::UpdateRewardList()
{
    WidgetParts::ReleaseChildren(rewardsContent);
    RewardExpedition::List(expeditionData->tierLoots.at(currentIndex),
                           [this] { return WidgetParts::AddPooled("prefab_reward_expedition", rewardsContent); });
}

void CrewExpeditionPanelSystem::SetSelectAllButtonState(bool state)
{
    panelView->ViewObject("selectAll")->SetActive(state);
    panelView->ViewObject("deselectAll")->SetActive(!state);
}

void CrewExpeditionPanelSystem::StartExpedition()
{
    // Tests the star total and not the list, so members whose stars add up to nothing do not go
    // either.
    if (currentStarLevel <= 0)
        return factoryGUI->DisplayFloatingTextAtPointer("Assign crew members");

    // The tier index is stored as rewardIndex, by which the in-progress tab later finds the loot
    // in the same tierLoots.
    expeditionProgressionData->AddExpedition({.expeditionId = expeditionData->id,
                                              .crewMembers = assignedCrewMembers,
                                              .currentTime = expeditionData->tierTime.at(currentIndex),
                                              .rewardIndex = currentIndex});
    // The chosen list is used for the last time here, before the other panel opens, because Reset
    // empties it once this panel disappears.
    crewObjectLoader->RemoveCrewMembersFromLevel(assignedCrewMembers);
    inProgressExpeditionsPanel->Open(expeditionData->id);

    const CommandData showButton{.type = Constants::COMMAND_ENABLE_UI,
                                 .output = Constants::ENABLE_CREW_EXPEDITION_COMMAND_OUTPUT};
    commandSystem->Execute({}, showButton, GameEntity());
    // Once running, the state system refreshes the marks by itself only when an expedition
    // completes, so a new one has to be announced here.
    expeditionStateUpdate->UpdateExpeditionNotification();
}

} // namespace saltmarrow
