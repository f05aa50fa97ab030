/*
 * Tests three engine parts that share no state: the entity store, the group that runs systems, and
 * the container that fills Inject fields. The store tests work with ids and slot numbers, each
 * number being an index into kSlots. Only the group test needs the engine fixture, because it
 * reads the reported failure back with TakeErrors.
 */
#include "engine/di/Container.h"
#include "engine/di/Inject.h"
#include "engine/ecs/EntityStore.h"
#include "engine/ecs/Systems.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kSlots[] = {"Name", "Sunk"};
constexpr int kName = 0;
constexpr int kSunk = 1;

TEST(EntityStore, ADestroyedEntityIsGoneAtOnceButItsComponentsLastTheFrame)
{
    EntityStore store(kSlots);
    const EntityId ship = store.Create();
    // This text is too long for the string's inline buffer, so a component freed too early is
    // likelier to show when name is read again at the end.
    const std::string& name = store.Add<std::string>(ship, kName, "A name too long to be stored inline");
    int notices = 0;
    store.willBeDestroyed.Add([&](EntityId entity) {
        // The component is still there during the notice, which adds 1. The nested Destroy must
        // not send a second notice, or the count would pass 1.
        notices += store.Has(entity, kName);
        store.Destroy(entity);
    });

    store.Destroy(ship);
    const EntityId next = store.Create();
    store.Add<std::string>(next, kName, "Next");

    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(store.IsAlive(ship));
    EXPECT_FALSE(store.Has(ship, kName));
    EXPECT_THROW(store.Get<std::string>(ship, kName), Error);
    EXPECT_EQ(name, "A name too long to be stored inline");
}

TEST(EntityStore, AQueryIsASnapshotWithTheOldestFirst)
{
    EntityStore store(kSlots);
    const Matcher afloat = Matcher::Of(kName).NoneOf(Matcher::Of(kSunk));
    const EntityId first = store.Create(), second = store.Create();
    // Added in reverse, so the expected order can come only from the entities' age.
    store.Add<std::string>(second, kName, "Second");
    store.Add<std::string>(first, kName, "First");
    const auto before = store.Query(afloat);

    store.SetFlag(second, kSunk, true);

    EXPECT_THAT(*before, ElementsAre(first, second));
    EXPECT_THAT(*store.Query(afloat), ElementsAre(first));
}

struct ScriptedSystem final : IExecuteSystem {
    explicit ScriptedSystem(Action step) : step(std::move(step)) {}
    void Execute() override { step(); }
    Action step;
};

using SystemGroupTest = EngineTest;

TEST_F(SystemGroupTest, GoesOnAfterAFailureButNotAfterBeingTornDown)
{
    SystemGroup group;
    bool hasRun = false;
    group.Add(std::make_shared<ScriptedSystem>([] { Fail("Ran aground"); }));
    group.Add(std::make_shared<ScriptedSystem>([&] {
        // Tearing down from inside Execute must keep the third system from running, though the
        // first one's exception did not stop this one.
        hasRun = true;
        group.TearDown();
    }));
    group.Add(std::make_shared<ScriptedSystem>([] { ADD_FAILURE() << "Ran in a group that was torn down"; }));

    group.Execute();

    EXPECT_TRUE(hasRun);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ran aground")));
}

struct Mate;
struct Captain {
    Inject<Mate> mate;
};
struct Mate {
    Inject<Captain> captain;
};
struct Deckhand {
    Inject<Captain> captain;
    Inject<std::string> unbound;
};

TEST(Container, FillsCyclesAndThrowsOnlyWhenAnUnboundFieldIsUsed)
{
    Container container;
    container.BindSingle<Captain>();
    container.BindSingle<Mate>();
    container.BindPerResolution<Deckhand>();

    Deckhand& deckhand = container.Resolve<Deckhand>();

    EXPECT_NE(&deckhand, &container.Resolve<Deckhand>());
    // Goes round the cycle and must end at the one shared Captain, whereas each Resolve makes
    // another Deckhand.
    EXPECT_EQ(&*deckhand.captain->mate->captain, &container.Resolve<Captain>());
    EXPECT_THROW(*deckhand.unbound, Error);
}

} // namespace
} // namespace saltmarrow
