/*
 * Checks the order and lifetime rules of events whose handlers change them while they are being
 * raised. Handlers are subscribed as an object with a method, or as a lambda with a handle for
 * removal, and write into vectors or counters that the test compares afterwards. The harder cases
 * remove handlers, destroy the listener or the event itself, raise again or throw from inside a
 * handler, and count how often captured state is held.
 */
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"

namespace {

using Engine::Event;

struct Recorder {
    std::vector<int> calls;
    void OnValue(int v) { calls.push_back(v); }
    // Stores the negated value, so the list shows which of the two methods was called.
    void OnOther(int v) { calls.push_back(-v); }
};

TEST(Event, AddingTwiceCallsTwiceAndRemovalTakesOneOccurrence) {
    Event<int> e;
    Recorder r;
    e.Add<&Recorder::OnValue>(&r);
    e.Add<&Recorder::OnValue>(&r);
    e.Raise(1);
    e.Remove<&Recorder::OnValue>(&r);
    e.Raise(2);
    e.Remove<&Recorder::OnValue>(&r);
    e.Remove<&Recorder::OnValue>(&r); // stale removal does nothing
    e.Raise(3);
    // The first raise reaches both subscriptions, the second the one left, and the third none.
    EXPECT_EQ(r.calls, (std::vector<int>{1, 1, 2}));
}

TEST(Event, IdentityIsObjectAndMethod) {
    Event<int> e;
    Recorder a, b;
    e.Add<&Recorder::OnValue>(&a);
    e.Add<&Recorder::OnOther>(&a);
    e.Add<&Recorder::OnValue>(&b);
    // Removes just a's OnValue; a's other method and b's subscription to the same method stay.
    e.Remove<&Recorder::OnValue>(&a);
    e.Raise(4);
    EXPECT_EQ(a.calls, (std::vector<int>{-4}));
    EXPECT_EQ(b.calls, (std::vector<int>{4}));
}

TEST(Event, RaiseWithoutSubscribersDoesNothing) {
    Event<> e;
    e.Raise();
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Event, HandlersAddedDuringRaiseRunFromTheNextRaise) {
    Event<> e;
    std::vector<int> order;
    Engine::EventHandle second;
    e.Add([&] {
        order.push_back(1);
        // An unassigned handle tests as false, so the second raise does not add yet another
        // handler.
        if (!second) {
            second = e.Add([&] { order.push_back(2); });
        }
    });
    e.Raise();
    EXPECT_EQ(order, (std::vector<int>{1}));
    e.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2}));
}

TEST(Event, HandlerMayRemoveItselfAndOthersDuringRaise) {
    Event<> e;
    std::vector<int> order;
    Engine::EventHandle first, second, third;
    first = e.Add([&] {
        order.push_back(1);
        // Removes the handler that is running, and then one this raise has not reached yet, which
        // must be skipped: no 3 is recorded.
        e.Remove(first);
        e.Remove(third);
    });
    second = e.Add([&] { order.push_back(2); });
    third = e.Add([&] { order.push_back(3); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(e.Count(), 1u);
}

// Subscribes itself by raw pointer, so its destructor must unsubscribe or the event would call a
// dead object. The owner member points to the unique_ptr that holds this object, which lets a
// handler free it.
struct SelfDestroyingListener {
    Event<>& source;
    std::unique_ptr<SelfDestroyingListener>* owner;
    int* calls;
    SelfDestroyingListener(Event<>& s, std::unique_ptr<SelfDestroyingListener>* o, int* c)
        : source(s), owner(o), calls(c) {
        source.Add<&SelfDestroyingListener::OnRaised>(this);
    }
    ~SelfDestroyingListener() { source.Remove<&SelfDestroyingListener::OnRaised>(this); }
    void OnRaised() {
        // The counter lives outside the object and is raised first, since no member may be touched
        // after the reset.
        ++*calls;
        owner->reset(); // frees this object inside its own handler
    }
};

TEST(Event, ListenerDestroyedInItsOwnHandler) {
    Event<> e;
    int calls = 0;
    int after = 0;
    std::unique_ptr<SelfDestroyingListener> owner;
    owner = std::make_unique<SelfDestroyingListener>(e, &owner, &calls);
    e.Add([&] { ++after; });
    e.Raise();
    // The second raise finds the listener gone and reaches only the lambda, so calls stays at 1
    // and after becomes 2.
    e.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(e.Count(), 1u);
}

TEST(Event, EventDestroyedByItsHandler) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    e->Add([&] {
        ++calls;
        // Destroys the event in the middle of its own raise. The second handler must then not run,
        // and calls stays at 1.
        e.reset();
    });
    e->Add([&] { ++calls; });
    e->Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, NestedRaiseSeesRemovalsOfTheOuterOne) {
    Event<int> e;
    std::vector<int> order;
    Engine::EventHandle b;
    e.Add([&](int depth) {
        order.push_back(10 + depth);
        if (depth == 0) {
            // The nested raise runs both handlers with depth 1, giving 11 and 21, and b removes
            // itself there. Back in the outer raise b is skipped, so 20 is missing.
            e.Raise(1);
        }
    });
    b = e.Add([&](int depth) {
        order.push_back(20 + depth);
        e.Remove(b);
    });
    e.Raise(0);
    EXPECT_EQ(order, (std::vector<int>{10, 11, 21}));
    EXPECT_EQ(e.Count(), 1u);
}

// Handlers small enough to live inside the event and ones too big for that are moved about as
// others leave (outside a raise, and after one); each must keep its captured state, and release
// it exactly once: when it is removed, or when the event goes.
TEST(Event, CapturedStateMovesWithTheHandlerAndIsReleasedOnce) {
    // Makes a closure too big to be stored inside the event; the odd-numbered handlers carry it.
    struct Padding {
        char bytes[64] = {};
    };
    auto token = std::make_shared<int>(0);
    std::vector<int> order;
    {
        Event<> e;
        std::vector<Engine::EventHandle> handles;
        for (int i = 0; i < 12; ++i) {
            if (i % 2 == 0) {
                handles.push_back(e.Add([&order, token, i] { order.push_back(i); }));
            } else {
                handles.push_back(e.Add([&order, token, i, padding = Padding{}] {
                    order.push_back(i + static_cast<int>(padding.bytes[0]));
                }));
            }
        }
        // Twelve handlers hold one copy each, plus the test's own token. The handles do not count.
        EXPECT_EQ(token.use_count(), 13);
        // Handler 0 is a small one and 3 a big one, so both kinds of storage are checked.
        e.Remove(handles[0]);
        e.Remove(handles[3]);
        EXPECT_EQ(token.use_count(), 11) << "a removed handler keeps its captures alive";
        Engine::EventHandle removedInRaise = handles[5];
        // Added last, so handler 5 has already run in this raise when it is removed. This lambda
        // holds no token, so the count drops from 11 to 10.
        e.Add([&] { e.Remove(removedInRaise); });
        e.Raise();
        EXPECT_EQ(token.use_count(), 10) << "a handler removed during a raise keeps its captures after it";
        // Discards the first raise's entries, so the list below shows only the handlers that are
        // left, in the order they were added.
        order.clear();
        e.Raise();
        EXPECT_EQ(order, (std::vector<int>{1, 2, 4, 6, 7, 8, 9, 10, 11}));
    }
    EXPECT_EQ(token.use_count(), 1) << "the event's end does not release every handler's captures";
}

} // namespace

namespace {

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Engine::Event<> e;
    int calls = 0;
    Engine::EventHandle thrower = e.Add([&] {
        ++calls;
        throw std::runtime_error("handler failed");
    });
    Engine::EventHandle other = e.Add([&] { ++calls; });
    // The exception passes through Raise and the second handler is not reached, so calls is 1 here
    // and 2 after the next raise.
    EXPECT_THROW(e.Raise(), std::runtime_error);
    // The raise is over: removals take effect at once, and a new raise runs normally.
    e.Remove(thrower);
    EXPECT_EQ(e.Count(), 1u);
    e.Raise();
    EXPECT_EQ(calls, 2);
    e.Remove(other);
    EXPECT_FALSE(e.HasSubscribers());
}

} // namespace
