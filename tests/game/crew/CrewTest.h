// The fixture of the crew's tests: the first island, a ship with two berths and a full purse.
#pragma once

#include "game/crew/states/CrewMemberState.h"
#include "tests/game/screens/ScreensTest.h"

namespace saltmarrow {

class CrewTest : public ScreensTest {
protected:
    static constexpr char kDeckhand[] = "crew_member_harvester_w_1"; // one star, merges nothing
    static constexpr char kRigger[] = "crew_member_rigger";          // two stars, merges raw rope
    static constexpr char kQuartermaster[] = "crew_member_quartermaster";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ScreensTest::SetUp());
        Crew().shipCrewSize = 2;
        Purse().softCurrency = 1000;
        Purse().hardCurrency = 100;
    }

    static CrewData& Crew() { return *Data().GetCrewData(); }
    static PlayerCrewMember Who(GameEntity member) { return {member.objectId(), member.uniqueId()}; }

    static GameEntity Meet(const std::string& id, std::int64_t uniqueId = -1)
    {
        return Run({.type = Constants::COMMAND_SPAWN_CREW, .output = id, .count = 1, .uniqueId = uniqueId});
    }

    // Hired, and not on the level.
    static PlayerCrewMember Ashore(const std::string& id)
    {
        Crew().availableCrewMembers.push_back({id, 9000 + Count(Crew().availableCrewMembers)});
        return Crew().availableCrewMembers.back();
    }

    static GameEntity Aboard(const std::string& id)
    {
        Crew().activeCrewMembers.push_back(Ashore(id));
        return Meet(id, Crew().activeCrewMembers.back().uniqueId);
    }

    template <class T>
    static std::vector<Handle<T>> RowsOf(const char* panel)
    {
        return Gui().GetPanelView(panel)->Object()->GetComponentsInChildren<T>();
    }

    bool Reaches(GameEntity member, CrewState state)
    {
        return StepUntil([&] { return CrewStateOf(member) == state; }, 20);
    }
};

} // namespace saltmarrow
