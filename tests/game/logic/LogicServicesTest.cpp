/*
 * Exercises three small services on their own: the message broker, the object pool and the routine
 * service. Each test builds its service as a local object, so no subscriptions, pooled objects or
 * routines carry over from one test to another. What matters throughout is behaviour under change:
 * subscribers that come and go during a delivery, pools that run empty, and routines stopped
 * before they finish.
 */
#include "engine/scene/SceneObject.h"
#include "game/sea/logic/IGameServiceLocator.h"
#include "game/sea/logic/Messages.h"
#include "game/sea/presenters/PooledPresenter.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace saltmarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener {
    int calls = 0;
    // Runs in the middle of a delivery, which lets a test change the subscriptions while the
    // broker is still going through them.
    Action reaction;

    void Hear(const HintsTutorialEvent&)
    {
        ++calls;
        if (reaction)
            reaction();
    }
};

TEST(MessageBroker, CountsEachSubscriptionAndRemovesOneAtATime)
{
    MessageBrokerService broker;
    Listener listener;
    broker.Subscribe(&listener, &Listener::Hear);
    // The same method subscribed twice is called twice per message, and one Unsubscribe takes away
    // one of the two: hence 2 calls, then 3.
    broker.Subscribe(&listener, &Listener::Hear);
    broker.Publish(HintsTutorialEvent{});
    broker.Publish(PirateLeveledUpEvent{});
    EXPECT_EQ(listener.calls, 2);

    broker.Unsubscribe(&listener, &Listener::Hear);
    broker.Publish(HintsTutorialEvent{});
    EXPECT_EQ(listener.calls, 3);

    // Without a receiver, every subscription to this kind of message is dropped.
    broker.Unsubscribe<HintsTutorialEvent>();
    broker.Publish(HintsTutorialEvent{});
    EXPECT_EQ(listener.calls, 3);
}

TEST(MessageBroker, ADeliveryReachesNeitherNewcomersNorThoseWhoHaveLeft)
{
    MessageBrokerService broker;
    Listener first, leaver, newcomer, last;
    first.reaction = [&] {
        broker.UnsubscribeAll(&first);
        broker.UnsubscribeAll(&leaver);
        broker.Subscribe(&newcomer, &Listener::Hear);
    };
    // The order matters: first is called before leaver and removes it while its turn is still to
    // come.
    for (Listener* listener : {&first, &leaver, &last})
        broker.Subscribe(listener, &Listener::Hear);

    broker.Publish(HintsTutorialEvent{});

    EXPECT_EQ(leaver.calls, 0);
    EXPECT_EQ(newcomer.calls, 0);
    // Removing two subscribers in front of it makes the broker neither skip nor repeat this one.
    EXPECT_EQ(last.calls, 1);
}

using LogicServicesTest = EngineTest;

TEST_F(LogicServicesTest, APoolGrowsAndHandsOutWhatCameBackLast)
{
    PoolService pools;
    int made = 0;
    const auto make = [&] {
        ++made;
        return SceneObject::Create("Icon")->AddComponent<PooledPresenter>();
    };
    pools.InitPool<PooledPresenter>(1, make);
    // A second setup is refused even when it asks for no objects.
    EXPECT_THAT([&] { pools.InitPool<PooledPresenter>(0, make); },
                ThrowsMessage<Error>(HasSubstr("already initialized")));

    const auto first = pools.Spawn<PooledPresenter>();
    // The pool was set up with one object, so this call makes it grow.
    const auto second = pools.Spawn<PooledPresenter>();
    pools.DespawnAll<PooledPresenter>();
    EXPECT_FALSE(first->Object()->ActiveSelf());
    // Taken after the growth, whose size is left open; reuse must not call make again.
    const int madeBeforeReuse = made;
    EXPECT_EQ(pools.Spawn<PooledPresenter>(), second);
    EXPECT_TRUE(second->Object()->ActiveSelf());
    EXPECT_EQ(made, madeBeforeReuse);

    // Only idle objects are handed over: first is destroyed, while second, which is in use, lives
    // on. After this the pool must be set up again before it can spawn.
    pools.Clear<PooledPresenter>([](Handle<PooledPresenter> idle) { idle->Object()->Destroy(); });
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_THAT([&] { pools.Spawn<PooledPresenter>(); }, ThrowsMessage<Error>(HasSubstr("was not initialized")));
}

Routine WaitAFrame()
{
    // Suspends once, which leaves time to attach a completion handler or stop the routine before
    // it ends.
    co_await NextFrame{};
}

TEST_F(LogicServicesTest, AnAsyncRoutineCompletesUnlessItIsStopped)
{
    RoutineService routines;
    int delivered = 0;
    const auto finishing = routines.StartAsyncRoutine<int>(WaitAFrame());
    // The value given here is passed on to the handler. Adding it up would show a second call as
    // 14.
    finishing->OnComplete(7, [&](const int& data) { delivered += data; });
    const auto stopped = routines.StartAsyncRoutine(WaitAFrame());
    stopped->OnComplete([] { ADD_FAILURE(); });
    routines.StopRoutine(stopped->Routine());

    Step(3);

    EXPECT_EQ(delivered, 7);
    EXPECT_TRUE(finishing->IsCompleted());
    EXPECT_FALSE(stopped->IsCompleted());
}

} // namespace
} // namespace saltmarrow
