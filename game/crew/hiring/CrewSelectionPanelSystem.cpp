/*
 * Runs the crew panel from a single roster record, crewData, whose lists of active, available and
 * discovered members decide which card goes on which shelf. Opening freezes the level's crew,
 * shows a load container and builds the cards a moment later; closing clears them, respawns the
 * crew from the roster and unfreezes it. Moving a card changes the roster first, then the card's
 * state, then its place on screen. Execute compares the roster with what was last published and
 * pushes bindings on a difference. Initialize has to run before the rest, since it fetches the
 * view, the shelves and both records.
 */
#include "game/crew/hiring/CrewSelectionPanelSystem.h"

#include "engine/base/Lists.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"
#include "game/core/analytics/AnalyticTracker.h"
#include "game/core/data/DataProviderSystem.h"
#include "game/core/design/GameConfig.h"
#include "game/core/entities/Contexts.h"
#include "game/core/save/CrewData.h"
#include "game/crew/control/CrewFreezer.h"
#include "game/crew/control/CrewObjectLoaderSystem.h"
#include "game/crew/hiring/CrewCard.h"
#include "game/crew/hiring/CrewHiring.h"
#include "game/framework/databinding/DataBindingService.h"
#include "game/framework/factory/FactoryGUI.h"
#include "game/framework/gui/GUIService.h"
#include "game/screens/GUIPanels.h"
#include "game/screens/GUIStates.h"
#include "game/screens/bindings/BindingKeys.h"
#include "game/screens/dialogs/GenericYesNoPanelSystem.h"
#include "game/screens/shop/ShopItemPanelSystem.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

namespace {

constexpr float kBuildDelay = 0.05f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kFlightScale = 1.5f;
constexpr float kLandingSeconds = 0.15f;

} // namespace

void CrewSelectionPanelSystem::Initialize()
{
    // The shelves are looked up inside this view, so it has to be set first.
    panelView = guiService->GetPanelView(GUIPanels::kCrewSelection)->AssignController(this);
    aboard = CrewCardShelf(panelView->ViewObject("active_crew_content"));
    ashore = CrewCardShelf(panelView->ViewObject("available_crew_content"));
    panelView->OnClick("close", {this, &CrewSelectionPanelSystem::Close});
    panelView->OnClick("crew_size_button", {this, &CrewSelectionPanelSystem::OnIncreaseCrewSize});
    crewData = dataProvider->GetCrewData();
    gameConfig = dataProvider->GetGameConfig();
}

void CrewSelectionPanelSystem::Close()
{
    guiService->ChangeState(GUIStates::kLevelHud);
}

void CrewSelectionPanelSystem::OnAppear()
{
    CrewFreezer::FreezeAll();
    // Also cancels a build still waiting from an earlier opening, so the shelves can't be filled
    // twice.
    ClearCards();
    SetLoadContainer(true);
    // Waiting kBuildDelay lets the load container show before the cards are made. The handle is
    // kept so that ClearCards can stop a build whose panel has already closed.
    pendingBuild =
        Tween::DelayedCall(panelView, kBuildDelay, {this, &CrewSelectionPanelSystem::BuildCards}).IgnoreTimeScale();
}

void CrewSelectionPanelSystem::OnRefresh()
{
    // A refresh is a full close and reopen: the level's crew is respawned and the list of new crew
    // emptied as well.
    OnDisappear();
    OnAppear();
}

void CrewSelectionPanelSystem::OnDisappear()
{
    ClearCards();
    // Cards only edit the roster while the panel is open; here the level catches up with it. The
    // crew is respawned before the freeze is lifted.
    SpawnAllActiveCrewMembers();
    CrewFreezer::UnfreezeAll();
    CrewHiring::SetNewCrew({});
}

void CrewSelectionPanelSystem::BuildCards()
{
    aboard.AddCards(crewData->activeCrewMembers, true);
    RebuildAvailableCrewMembers();
    UpdateCrewSizeBindingComponent();
    SetStateIncreaseCrewSizeButton();
    SetLoadContainer(false);
}

void CrewSelectionPanelSystem::ClearCards()
{
    pendingBuild.Cancel();
    aboard.Clear();
    ashore.Clear();
}

// Ashore come the hired members who don't sail, then the discovered ones not hired yet. With A
// sailing, A and B hired and A, B and C discovered, the shelf gets B, then C. The shelf is emptied
// first, so calling this again adds no duplicates.
void CrewSelectionPanelSystem::RebuildAvailableCrewMembers()
{
    const auto isAshore = [this](const auto& member) { return !Contains(crewData->activeCrewMembers, member); };
    const auto isForHire = [this](const auto& member) { return !Contains(crewData->availableCrewMembers, member); };
    aboard.CloseGaps();
    ashore.Clear();
    ashore.AddCards(CrewLooks::ByStars(crewData->availableCrewMembers, isAshore), false);
    ashore.AddCards(CrewLooks::ByStars(crewData->discoveredCrewMembers, isForHire), false);
}

void CrewSelectionPanelSystem::SpawnAllActiveCrewMembers()
{
    // Must be gathered before the removal below, because it is read from the entities still
    // standing in the level: hired members who have one but no longer sail.
    std::vector<PlayerCrewMember> sentAshore;
    for (GameEntity entity : Entities(GameMatcher::CrewMember)) {
        const PlayerCrewMember member{entity.objectId(), entity.uniqueId()};
        if (Contains(crewData->availableCrewMembers, member) && !Contains(crewData->activeCrewMembers, member))
            sentAshore.push_back(member);
    }
    // Removes the hired members as a whole, those who sail included, so the spawn that follows
    // starts from none of them.
    crewObjectLoader->RemoveCrewMembersFromLevel(crewData->availableCrewMembers);
    crewObjectLoader->SpawnCrewMembersOnShip();
    // Those sent ashore have left the level: the game says where they are.
    for (const PlayerCrewMember& member : sentAshore)
        CrewHiring::SayWaitsAshore(member, false);
}

void CrewSelectionPanelSystem::ActivateCrewMember(Handle<CrewCard> card)
{
    if (Contains(crewData->activeCrewMembers, card->member))
        return;
    // The ashore shelf also holds cards of members not hired, so these can get here. Tested before
    // the room, so on a full ship such a card still answers NOT HIRED.
    if (!Contains(crewData->availableCrewMembers, card->member))
        return factoryGUI->DisplayFloatingTextAtPointer("NOT HIRED");
    if (!crewData->HasRoomOnShip())
        return factoryGUI->DisplayFloatingTextAtPointer("NO SPACE");

    crewData->activeCrewMembers.push_back(card->member);
    UpdateCrewSizeBindingComponent();
    // MoveCrewCardToContainer chooses the shelves by the card's isActive, so the state has to
    // change before the move.
    card->UpdateState(true);
    MoveCrewCardToContainer(card);
}

void CrewSelectionPanelSystem::DectivateCrewMember(Handle<CrewCard> card)
{
    // std::erase returns how many entries it removed; 0 means the member wasn't sailing and the
    // card stays where it is.
    if (std::erase(crewData->activeCrewMembers, card->member) == 0)
        return;
    UpdateCrewSizeBindingComponent();
    card->UpdateState(false);
    MoveCrewCardToContainer(card);
}

void CrewSelectionPanelSystem::MoveCrewCardToContainer(Handle<CrewCard> card)
{
    const ObjectRef flying = card->Object();
    const ObjectRef stage = panelView->ViewObject("transition_parent");
    // A card sent back in mid-flight drops its running tweens here, so two flights don't pull at
    // it.
    Tween::Cancel(flying);
    // Hung on the stage before the old shelf gives the card up, so it no longer depends on its old
    // slot.
    flying->SetParent(stage);
    (card->isActive ? ashore : aboard).GiveUp(card);
    const ObjectRef slot = (card->isActive ? aboard : ashore).AddSlot(card);
    // Laid out at once, because the flight reads the new slot's position from its first step.
    Layout::Rebuild(slot->Parent());
    // The flight is reckoned in the panel's own units, towards where the slot is at each step: a window that changes
    // size on the way moves both ends, and the card lands in its slot rather than where the slot was.
    const Vec3 start = flying->LocalPosition();
    // The panel may close during the flight and take the objects with it, so the references are
    // tested at each step.
    const auto fly = [flying, slot, stage, start](float progress) {
        if (flying && slot && stage)
            flying->SetLocalPosition(glm::mix(start, stage->InverseTransformPoint(slot->Position()), progress));
    };

    const auto land = [this, flying, slot] {
        flying->SetParent(slot, false);
        flying->SetLocalPosition(Vec3(0));
        aboard.CloseGaps();
        ashore.CloseGaps();
    };
    // The card grows to 1.5 times its size over the 0.3 seconds of flight. The second tween waits
    // for that, then shrinks it back in 0.15 seconds, when it already hangs in its slot: 0.45
    // seconds in all.
    Tween::Scale(flying, Vec3(kFlightScale), kFlightSeconds).SetEase(Ease::OutCubic).IgnoreTimeScale();
    Tween::Scale(flying, Vec3(1), kLandingSeconds).SetDelay(kFlightSeconds).SetEase(Ease::OutBack).IgnoreTimeScale();
    Tween::Value(flying, 0.0f, 1.0f, kFlightSeconds, fly).SetEase(Ease::OutCubic).IgnoreTimeScale().OnComplete(land);
}

void CrewSelectionPanelSystem::ShowCrewCardExpanded(Handle<CrewCard> card)
{
    CrewLooks::ShowDetails(card->member);
}

void CrewSelectionPanelSystem::OnIncreaseCrewSize()
{
    const int cost = gameConfig->shipIncreaseCrewSizeCost;
    // Only checks the balance. The gems are spent in IncreaseCrewSize, once the player has
    // confirmed.
    if (!dataProvider->HasHC(cost))
        return shopItemPanelSystem->AskForMoreGems();
    const int size = crewData->shipCrewSize;
    genericYesNoPanelSystem->Setup(
        "Confirmation", fmt::format("Spend {} gems to increase crew size from {} to {}?", cost, size, size + 1),
        {this, &CrewSelectionPanelSystem::IncreaseCrewSize});
}

void CrewSelectionPanelSystem::IncreaseCrewSize()
{
    const int cost = gameConfig->shipIncreaseCrewSizeCost;
    dataProvider->SpendHC(cost);
    AnalyticTracker::TrackSpendHC("crew_size", cost, "crew_size", "crew_size");
    ++crewData->shipCrewSize;
    UpdateCrewSizeBindingComponent();
    SetStateIncreaseCrewSizeButton();
}

void CrewSelectionPanelSystem::SetLoadContainer(bool isLoading)
{
    panelView->ViewObject("load_container")->SetActive(isLoading);
    panelView->ViewObject("main_container")->SetActive(!isLoading);
}

void CrewSelectionPanelSystem::SetStateIncreaseCrewSizeButton()
{
    // Shown only below the limit: with a maximum of 6, the button is there at 5 and gone at 6.
    panelView->ViewObject("crew_size_button")->SetActive(crewData->shipCrewSize < gameConfig->shipMaxCrewSize);
    WidgetParts::SetViewText(panelView, "crew_size_cost", std::to_string(gameConfig->shipIncreaseCrewSizeCost));
}

void CrewSelectionPanelSystem::UpdateCrewSizeBindingComponent()
{
    // Reads as sailing members over places, such as 3/5.
    dataBinding->AddData(BindingKeys::kCrewActive,
                         fmt::format("{}/{}", crewData->activeCrewMembers.size(), crewData->shipCrewSize));
}

void CrewSelectionPanelSystem::Execute()
{
    UpdateCrewNotification();
    UpdateCrewSizeText();
}

void CrewSelectionPanelSystem::UpdateCrewNotification()
{
    const bool newCrew = !CrewHiring::NewCrew().empty();
    // True when a hired member could still be sent aboard. With 5 places, 3 sailing and 4 hired it
    // is true; with all 5 places taken it is false however many are hired.
    const bool unassigned =
        crewData->HasRoomOnShip() && crewData->activeCrewMembers.size() < crewData->availableCrewMembers.size();
    // The binding is written only when one of the two reasons changes, not at each Execute.
    if (newCrew == hasNewCrew && unassigned == hasUnassignedCrew)
        return;
    hasNewCrew = newCrew;
    hasUnassignedCrew = unassigned;
    dataBinding->AddData(BindingKeys::kCrewNew, newCrew || unassigned);
}

void CrewSelectionPanelSystem::UpdateCrewSizeText()
{
    // std::exchange stores the current size and returns the one last shown. Going from 4 to 5
    // compares 4 with 5 and updates the text; the next call compares 5 with 5 and does nothing.
    if (std::exchange(shipCrewSize, crewData->shipCrewSize) != crewData->shipCrewSize)
        UpdateCrewSizeBindingComponent();
}

} // namespace saltmarrow
