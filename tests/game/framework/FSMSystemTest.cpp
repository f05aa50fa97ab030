/*
 * Runs a state machine whose states write down each callback, so a test can read the order in
 * which states were left, entered and updated. The fixture also acts as the provider that the
 * system asks for new states. Naming one callback as fatalCall makes the state destroy its own
 * entity at that moment.
 */
#include "game/crew/fsm/FSMSystem.h"
#include "tests/game/framework/FrameworkTest.h"

namespace saltmarrow {

namespace {

class FSMTest : public FrameworkTest, public FSMProvider {
protected:
    struct State : IFSM {
        explicit State(FSMTest& test) : test(test) {}
        void OnEnter(IFSM*) override { Note("enter"); }
        void OnExit(IFSM*) override { Note("exit"); }

        void Update() override
        {
            // Switches state from inside the update, so the Note that follows runs on the state
            // just left: that object has to outlive the switch.
            test.machines.SendEvent(entity, "tick", test);
            Note("updated");
        }

        void Note(const std::string& moment)
        {
            test.calls.push_back(moment + std::to_string(id));
            if (test.calls.back() == test.fatalCall)
                entity.Destroy();
        }

        FSMTest& test;
    };

    Ptr<IFSM> CreateState(int id) override { return id < 3 ? std::make_shared<State>(*this) : nullptr; }

    GameEntity Machine()
    {
        const GameEntity entity = CreateEntity();
        entity.AddFSM({GetState(0), MakePtr<std::vector<FSMTransition>>(
                                        {{0, "tick", 1}, {0, "tick", 2}, {0, "lost", 9}, {1, "back", 0}})});
        entity.fSM().currenState->entity = entity;
        return entity;
    }

    FSMSystem machines;
    Texts calls;
    std::string fatalCall;
};

TEST_F(FSMTest, AStateMaySwitchItsOwnEntityFromUpdate)
{
    const GameEntity entity = Machine();
    EXPECT_FALSE(machines.SendEvent(entity, "back", *this));
    // CreateState answers null for id 9, and the switch is refused before state 0 is left: no
    // exit0 is noted ahead of the tick.
    EXPECT_FALSE(machines.SendEvent(entity, "lost", *this));
    machines.Execute();
    EXPECT_THAT(calls, ElementsAre("exit0", "enter1", "updated0"));
    EXPECT_EQ(entity.fSM().currenState->id, 1);
}

TEST_F(FSMTest, ABroadcastStopsAtTheFirstSwitchUnlessItIsForAll)
{
    const GameEntity entities[] = {Machine(), Machine(), Machine()};
    EXPECT_TRUE(machines.SendEvent("tick", *this, false));
    EXPECT_EQ(entities[1].fSM().currenState->id, 0);
    EXPECT_TRUE(machines.SendEvent("tick", *this, true));
    EXPECT_EQ(entities[2].fSM().currenState->id, 1);
}

TEST_F(FSMTest, AnEntityMayBeDestroyedInMidSwitch)
{
    for (const char* call : {"exit0", "enter1"}) {
        fatalCall = call;
        EXPECT_NO_THROW(machines.SetState(Machine(), 1, *this));
        // A list that ends in exit0 shows that state 1 is not entered once the entity is gone.
        EXPECT_EQ(calls.back(), call);
    }
}

} // namespace

} // namespace saltmarrow
