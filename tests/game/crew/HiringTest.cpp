/*
 * Hires crew members by both routes, the widget of a member on the level and the cards of the
 * selection panel, and checks what each does to the purse, the berths and the two crew lists. Card
 * tests open the panel first and let time pass, then look the cards up afresh for each step. The
 * number of berths decides whether a hired member goes aboard or ashore, so most tests set
 * shipCrewSize before they act.
 */
#include "game/crew/hiring/CrewCard.h"
#include "game/crew/hiring/CrewMemberHUD.h"
#include "tests/game/crew/CrewTest.h"

namespace saltmarrow {
namespace {

constexpr char kPanel[] = "crew_selection_panel";

class HiringTest : public CrewTest {
protected:
    void OpenPanel()
    {
        Gui().ChangeState(GUIStates::kCrewSelection);
        StepSeconds(0.2f);
    }

    // FindIf points into the local list, so the handle is copied out before that list goes. A
    // member without a card gives an empty handle.
    static Handle<CrewCard> CardOf(const PlayerCrewMember& member)
    {
        const auto cards = RowsOf<CrewCard>(kPanel);
        const auto* card = FindIf(cards, [&](Handle<CrewCard> each) { return each->member == member; });
        return card ? *card : Handle<CrewCard>();
    }

    // Inactive slots may remain as children of the shelf, so only the active ones are counted.
    static int SlotsIn(const char* shelf)
    {
        return int(
            std::ranges::count_if(View(kPanel, shelf)->Children(), [](auto slot) { return slot->ActiveSelf(); }));
    }

    static Handle<CrewMemberHUD> WidgetOf(GameEntity member)
    {
        return Resolve<HUD_Service>().GetHUD<CrewMemberHUD>(member);
    }
};

TEST_F(HiringTest, TheWidgetChargesOnceAndSendsTheSurplusAshore)
{
    Crew().shipCrewSize = 1;
    const GameEntity rigger = Meet(kRigger), quartermaster = Meet(kQuartermaster);
    WidgetOf(rigger)->HireEntity();
    // The second call finds the rigger already hired and must not charge again.
    WidgetOf(rigger)->HireEntity();
    EXPECT_EQ(Purse().softCurrency, 1000 - rigger.crewMember().data->hiringCost);
    EXPECT_EQ(CrewStateOf(rigger), CrewState::IDLE_HIRED);

    const int price = quartermaster.crewMember().data->hiringCost;
    // One gem short: the question appears and nobody is hired, so the rigger remains the only one
    // on the list.
    Purse().hardCurrency = price - 1;
    WidgetOf(quartermaster)->HireEntity();
    EXPECT_EQ(Question(), "Not enough gems");
    EXPECT_EQ(Count(Crew().availableCrewMembers), 1);

    // A purse that holds exactly the price is enough. The single berth is the rigger's, so the
    // quartermaster leaves the level and joins the available members but not the active ones.
    Purse().hardCurrency = price;
    WidgetOf(quartermaster)->HireEntity();
    EXPECT_FALSE(quartermaster);
    EXPECT_EQ(Purse().hardCurrency, 0);
    EXPECT_EQ(Count(Crew().availableCrewMembers), 2);
    EXPECT_EQ(Crew().activeCrewMembers, std::vector{Who(rigger)});
}

TEST_F(HiringTest, HiringWithAFullShipGivesThatMembersExperience)
{
    // The deckhand is met first, so a reward read from the wrong member would show up in the
    // experience.
    Crew().shipCrewSize = 0;
    Meet(kDeckhand);
    const GameEntity rigger = Meet(kRigger);
    OpenPanel();
    CardOf(Who(rigger))->HireButton->Click();
    EXPECT_EQ(Data().GetProgressionData()->pirateXp, rigger.crewMember().data->hireRewardXp);
    EXPECT_TRUE(Crew().activeCrewMembers.empty());

    // A repeated hire through the same card must cost nothing.
    const int gold = Purse().softCurrency;
    CardOf(Who(rigger))->HireCrewMember();
    EXPECT_EQ(Purse().softCurrency, gold);
}

TEST_F(HiringTest, QuickFingersNeitherDoubleCardsNorLeaveGaps)
{
    const PlayerCrewMember member = Ashore(kRigger);
    // The panel is closed, reopened and entered once more without a step in between, so fills that
    // overlap would show as more than one card.
    Gui().ChangeState(GUIStates::kCrewSelection);
    Click(kPanel, "close");
    Gui().ChangeState(GUIStates::kCrewSelection);
    Gui().ChangeState(GUIStates::kCrewSelection, true);
    StepSeconds(0.2f);
    ASSERT_EQ(Count(RowsOf<CrewCard>(kPanel)), 1);

    // Each reversal comes two steps after the last, and only the final one gets a full second to
    // settle. The last call wins: one slot aboard, none ashore, and the card at full scale under
    // its new shelf.
    CardOf(member)->OnActivate();
    Step(2);
    CardOf(member)->OnDeactivate();
    Step(2);
    CardOf(member)->OnActivate();
    StepSeconds(1);
    EXPECT_EQ(SlotsIn("active_crew_content"), 1);
    EXPECT_EQ(SlotsIn("available_crew_content"), 0);
    EXPECT_TRUE(CardOf(member)->Object()->IsChildOf(View(kPanel, "active_crew_content")));
    EXPECT_EQ(CardOf(member)->Object()->LocalScale(), Vec3(1));
}

TEST_F(HiringTest, TheBadgeStaysWhileAnybodyIsNewOrABerthCouldBeFilled)
{
    // The step comes first so that the bound value is brought up to date before it is read.
    const auto isBadged = [this] {
        Step();
        return Resolve<DataBindingService>().GetData<bool>(BindingKeys::kCrewNew)->value();
    };
    Meet(kDeckhand);
    EXPECT_TRUE(isBadged());
    // Opening the panel counts as having seen the deckhand. Later the rigger ashore brings the
    // badge back because two berths are free, and with no berths it goes out again.
    OpenPanel();
    Click(kPanel, "close");
    EXPECT_FALSE(isBadged());
    Ashore(kRigger);
    EXPECT_TRUE(isBadged());
    Crew().shipCrewSize = 0;
    EXPECT_FALSE(isBadged());
}

TEST_F(HiringTest, BerthsAreSoldUpToTheLimit)
{
    const GameConfig& config = *Data().GetGameConfig();
    // One berth below the limit and gems for exactly one more, so a single purchase must empty the
    // purse and also hide the button.
    Crew().shipCrewSize = config.shipMaxCrewSize - 1;
    Purse().hardCurrency = config.shipIncreaseCrewSizeCost;
    OpenPanel();
    Click(kPanel, "crew_size_button");
    Click("generic_yes_no_panel", "yes");
    EXPECT_EQ(Crew().shipCrewSize, config.shipMaxCrewSize);
    EXPECT_EQ(Purse().hardCurrency, 0);
    EXPECT_FALSE(View(kPanel, "crew_size_button")->ActiveSelf());
}

} // namespace
} // namespace saltmarrow
