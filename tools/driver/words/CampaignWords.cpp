// The word that plays the story as a plain player would: by touches and time away, and without spending a gem.
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"
#include "engine/time/DateTime.h"
#include "game/core/Constants.h"
#include "game/core/data/DatabaseService.h"
#include "game/screens/GUIPanels.h"
#include "tools/driver/captain/Quartermaster.h"

namespace saltmarrow::driver {
namespace {

// Plays the story from wherever it stands to a named step. An outer loop takes the current mission
// step and an inner one makes goes at it until the game's own records call it done. What triggers
// the step decides the kind of go: a duel, a hunt at sea, an order to fulfil or an object to use.
// Navigator and Quartermaster work through the same Hands. Progress is read from the game and not
// kept here, so a run can begin in the middle of the story.
constexpr int kMostGoes = 40;  // at one step
constexpr int kSpareShips = 4; // paid for before a rematch

// Since the first start, with the time away.
double MinutesPlayed()
{
    // A clock 5400 seconds past the first moment gives 90 minutes.
    return (WallClock::UnixSeconds() - Session::kFirstMoment) / 60;
}

class Captain {
public:
    explicit Captain(Session& session) : session(session) {}

    void PlayThrough(const std::string& lastStepId)
    {
        while (!Facts().HasCompletedMissionStep(lastStepId)) {
            // A copy, since the current mission moves on while the step is being played, and the
            // loop and the report need the one it began with.
            const MissionData step = *Facts().GetMissionProgressionData()->currentMission;
            for (int goes = 0; !Facts().HasCompletedMissionStep(step.missionStepId); ++goes) {
                // Tested after completion, so goes 0 to 39 are played, and the run fails only if
                // the step is still open after the fortieth.
                if (goes == kMostGoes)
                    Fail("the step {} does not end", step.missionStepId);
                hands.Settle();
                HaveAGo(step);
                hands.Wait(0.5f);
            }
            Report(step);
        }
    }

private:
    // One go need not finish the step. A branch does what the moment allows, and PlayThrough comes
    // back for the rest.
    void HaveAGo(const MissionData& step)
    {
        const auto object = DesignOf(step.triggerObject);
        if (Facts().GetBlackListOpponent(step.triggerObject)) {
            quartermaster.Arm();
            navigator.Duel(step.triggerObject);
            // Only a duel that left the step open leads to saving up. At a respawn cost of 50, the
            // quartermaster is asked for 200 before the next go.
            if (!Facts().HasCompletedMissionStep(step.missionStepId))
                quartermaster.Earn(kSpareShips * Facts().GetGameConfig()->shipRespawnSCCost);
        } else if (!object) {
            GoToSea(step);
        } else if (!object->orderListId.empty()) {
            BuildCampWorkshops();
            quartermaster.Fulfil(step.islandLevelLocation, step.triggerObject);
        } else {
            // Asked for before the voyage, and on every such go, whether or not the island has
            // been visited.
            quartermaster.Earn(Facts().GetLevelDetails(step.islandLevelLocation)->firstVisitCost);
            navigator.GoTo(step.islandLevelLocation);
            quartermaster.Tidy();
            Use(*object);
        }
    }

    void GoToSea(const MissionData& step)
    {
        if (Facts().GetPlayerData()->nonOccupiedShipCellsCount == 0)
            navigator.GoAshore();
        quartermaster.Tidy();
        navigator.Hunt(step.zoneLevelLocation, step.triggerObject);
    }

    void Use(const GridObjectDataExtension& object)
    {
        // With nothing loose to use yet, the go is spent waiting. Forty of them wait 1220 seconds,
        // counting the half second after each. Past this test, front() has something to return.
        if (Loose(object.objectId).empty())
            hands.Wait(30);
        else if (!object.onHarvestCommand.empty())
            Harvest(object.objectId);
        else if (Facts().GetExpeditionDataForGridObject(object.objectId))
            SendExpedition(object.objectId);
        else
            hands.Tap(Loose(object.objectId).front());
    }

    void Harvest(const std::string& nodeId)
    {
        // Without active crew, this go is spent on hiring, and the node is left for a later one.
        if (Facts().GetCrewData()->activeCrewMembers.empty()) {
            hands.Tap(ObjectsWithId("crew_member_*").front());
            hands.Wait(0.7f);
            hands.Run("if visible Papers/Hire do tap Papers/Hire"); // a strolling sailor is easy to miss
            return;
        }
        hands.Tap(Loose(nodeId).front());
        session.StepSeconds(20);
    }

    void SendExpedition(const std::string& buildingId)
    {
        hands.Tap(Loose(buildingId).front());
        hands.Push(GUIPanels::kExpeditionChoice, "selectAll");
        hands.Push(GUIPanels::kExpeditionChoice, "startButton");
        hands.Wait(Constants::FIVE_MINUTES_IN_SECONDS);
        // The panel may have opened by itself. Pushing the button only when it is closed avoids a
        // needless press, and the check after collecting likewise closes it only if it is still
        // there.
        if (!IsPanelOpen(GUIPanels::kRunningExpeditions))
            hands.Push(GUIPanels::kLevelHud, "crew_expedition");
        hands.Run("tap InProgressExpeditionPanel/Collect");
        if (IsPanelOpen(GUIPanels::kRunningExpeditions))
            hands.Push(GUIPanels::kRunningExpeditions, "close");
        quartermaster.Tidy();
    }

    // Those that the story has already had built elsewhere; they save many a voyage.
    void BuildCampWorkshops()
    {
        if (CurrentLevel()->id != Constants::CAMP_LEVEL_ID)
            return;
        quartermaster.Tidy();
        // Ids are gathered first, because fulfilling an order plays the game on and may change the
        // entities being walked through.
        std::vector<std::string> ruins;
        for (GameEntity building : ObjectsWithId("*")) {
            if (building.hasOrderList() && Facts().HasCompletedMissionStep("build_" + building.objectId()))
                ruins.push_back(building.objectId());
        }
        for (const std::string& ruin : ruins)
            quartermaster.Fulfil(Constants::CAMP_LEVEL_ID, ruin);
    }

    void Report(const MissionData& step)
    {
        fmt::print("{:5.1f} min  level {:2}  {:4} gold  {}\n", MinutesPlayed(),
                   Facts().GetProgressionData()->pirateLevel, Facts().GetCurrencyData()->softCurrency,
                   step.missionStepId);
        // Output to a pipe or a file is buffered, so without this the progress lines of a long run
        // would come late.
        std::fflush(stdout);
    }

    Session& session;
    // Members are initialised in the order they are declared. Navigator takes hands, and
    // Quartermaster takes both, so this order must stay.
    Hands hands{session};
    Navigator navigator{hands};
    Quartermaster quartermaster{hands, navigator};
};

const bool added = Add<Word>({
    {"play-through", "STEP", "plays the story until that step is done, and prints when each step was",
     [](Session& session, Arguments& arguments) { Captain(session).PlayThrough(arguments.Text("a step's id")); }},
});

const bool addedFacts = Add<Fact>({
    {"minutes", "", "since the first start, with the time away",
     [](Session&, Arguments&) { return Say(MinutesPlayed()); }},
});

} // namespace
} // namespace saltmarrow::driver
