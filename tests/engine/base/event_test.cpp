#include "engine/base/event.h"

#include <gtest/gtest.h>

#include "engine/base/handle.h"

namespace wm {
namespace {

struct Listener : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

TEST(Event, RemovesByOwnerAndMethod) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Subtract);
    event.Add(&second, &Listener::Subtract);
    event.Remove(&first, &Listener::Subtract);
    event(3);
    EXPECT_EQ(first.total, 3);
    EXPECT_EQ(second.total, -3);
}

TEST(Event, RaisesOverASnapshotButNeverCallsTheDead) {
    Event<int> event;
    Listener late;
    auto doomed = MakeRef<Listener>();
    event.Add(nullptr, [&](int) {
        doomed = nullptr;
        event.Add(&late, &Listener::Add);
    });
    event.Add(doomed.Get(), [](int) { FAIL(); });
    event(1);
    EXPECT_EQ(late.total, 0);
}

TEST(Event, KeepsASubscriberAliveWhileItRuns) {
    Event<> event;
    auto listener = MakeRef<Listener>();
    const Handle<Listener> handle = listener;
    event.Add(listener.Get(), [&] {
        listener = nullptr;
        EXPECT_TRUE(handle);
    });
    event();
    EXPECT_THROW(handle->Add(1), Error);
    EXPECT_THROW(listener->Add(1), Error);
    EXPECT_FALSE(event);
}

TEST(Callback, MayReplaceItself) {
    std::string seen;
    Action<> action;
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    action();
    EXPECT_EQ(seen.size(), 100U);
    EXPECT_THROW(Callback<int()>()(), Error);
}

}  // namespace
}  // namespace wm
