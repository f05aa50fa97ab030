/*
 * Checks that handles notice when their object is gone, and that an event calls the right
 * listeners even when one of them changes or destroys it during the call.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

namespace saltmarrow {
namespace {

struct Bell : Tracked {
    int rings = 0;
    void Ring() { ++rings; }
};

TEST(Handle, StaysStaleWhenItsPlaceIsTakenAgain)
{
    auto first = std::make_unique<Bell>();
    const Handle<Bell> handle = first.get();
    first.reset();
    // Takes over the index that the first bell gave up, so the index alone cannot tell them apart.
    const Bell second;

    ASSERT_EQ(second.TrackingId().index, handle.Id().index);
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Ring(), Error);
}

TEST(Event, RemovesAListenerByObjectAndMethod)
{
    Bell kept, removed;
    Event<> event;
    event.Add({&kept, &Bell::Ring});
    event.Add({&removed, &Bell::Ring});

    event.Remove({&removed, &Bell::Ring});
    event.Invoke();

    EXPECT_EQ(kept.rings, 1);
    EXPECT_EQ(removed.rings, 0);
}

TEST(Event, SurvivesAListenerThatDestroysTheEventAndALaterListener)
{
    auto event = std::make_unique<Event<>>();
    auto doomed = std::make_unique<Bell>();
    Bell last, added;
    // Runs first and upsets the round under way: the new listener must wait, the destroyed one is
    // skipped, and the last still rings.
    event->Add([&] {
        event->Add({&added, &Bell::Ring});
        doomed.reset();
        event.reset();
    });
    event->Add({doomed.get(), &Bell::Ring});
    event->Add({&last, &Bell::Ring});

    event->Invoke();

    EXPECT_EQ(last.rings, 1);
    EXPECT_EQ(added.rings, 0);
}

} // namespace
} // namespace saltmarrow
