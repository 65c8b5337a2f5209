/*
 * Checks the Subscription handles that an Event gives out: a listener stays while its handle holds
 * it and leaves when the handle is reset or destroyed. The tests raise the event before and after
 * a handle changes, then compare what the listeners recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Engine/Core/Event.h"

namespace {

using Engine::Event;
using Engine::Subscription;

TEST(EventSubscriptionTest, AListenerLeavesWhenItsHandleGoesOrIsReset) {
    Event<int> event;
    std::vector<int> heard;
    {
        Subscription scoped = event.Subscribe([&](int value) { heard.push_back(value); });
        event.Invoke(1);
    }
    event.Invoke(2);
    Subscription reset = event.Subscribe([&](int value) { heard.push_back(10 * value); });
    event.Invoke(3);
    reset.Reset();
    event.Invoke(4);
    // The 2 found no listener, the 3 was heard as 30, and the 4 came after the Reset.
    EXPECT_EQ(heard, (std::vector<int>{1, 30}));
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(EventSubscriptionTest, AHandleOutlivingItsEventDoesNothing) {
    auto event = std::make_unique<Event<>>();
    Subscription handle = event->Subscribe([] {});
    event.reset();
    handle.Reset();  // no event to leave: must not touch freed memory
    EXPECT_FALSE(handle.active());
}

TEST(EventSubscriptionTest, ACopiedHandleHoldsNothingAndAMovedOneKeepsTheListener) {
    Event<> event;
    int calls = 0;
    Subscription original = event.Subscribe([&] { ++calls; });
    {
        const Subscription copy(original);  // a cloned component's copy
        EXPECT_FALSE(copy.active());
    }
    // Still heard: destroying the inactive copy must not remove the original's listener.
    event.Invoke();
    Subscription moved = std::move(original);
    event.Invoke();
    EXPECT_EQ(calls, 2);
    moved.Reset();
    event.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(EventSubscriptionTest, AListenerMayLeaveWhileTheEventIsRaised) {
    Event<> event;
    int calls = 0;
    // Declared before it is assigned so that the listener can capture it by reference and reset it
    // from inside its own call.
    Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST(EventSubscriptionTest, ACopiedEventKeepsItsListenersApartFromTheOriginals) {
    Event<> original;
    int calls = 0;
    Subscription handle = original.Subscribe([&] { ++calls; });
    Event<> copy(original);
    handle.Reset();
    original.Invoke();
    copy.Invoke();
    // The one call comes from the copy, since the handle removed the listener from the original
    // alone.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(original.listenerCount(), 0u);
    EXPECT_EQ(copy.listenerCount(), 1u);
}

}  // namespace
