/*
 * Tests the event and callback types together with the object lifetimes they depend on. An owner
 * derives from Tracked, a Ref keeps it alive and a Handle only watches it, so dropping the last
 * Ref in the middle of a call shows who is still called and who is kept. Subscribers with a null
 * owner are tied to no object and stay until they are removed or cleared.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/handle.h"

namespace wm {
namespace {

struct Listener : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

struct Recorder : Tracked {
    void Note(const std::string& word) { seen->push_back(name + ":" + word); }

    // Must be set before Note is called, which writes through it unchecked.
    std::vector<std::string>* seen = nullptr;
    std::string name;
};

TEST(Event, RemovesByOwnerAndMethod) {
    Event<int> event;
    Listener first;
    Listener second;
    event.Add(&first, &Listener::Add);
    event.Add(&first, &Listener::Subtract);
    event.Add(&second, &Listener::Subtract);
    // Owner and method must both match. The first listener's Add and the second's Subtract remain,
    // giving 3 and -3.
    event.Remove(&first, &Listener::Subtract);
    event(3);
    EXPECT_EQ(first.total, 3);
    EXPECT_EQ(second.total, -3);
}

TEST(Event, RaisesOverASnapshotButNeverCallsTheDead) {
    Event<int> event;
    Listener late;
    auto doomed = MakeRef<Listener>();
    // This runs first. It frees the owner of the next subscriber, which must then be skipped, and
    // adds another, which must wait for the next raise because this one goes over the list as it
    // stood.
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
        // Drops the last Ref from inside the owner's own handler. The event holds the object until
        // the handler returns, so the watch is still good here, but using it after the call
        // throws.
        listener = nullptr;
        EXPECT_TRUE(handle);
    });
    event();
    EXPECT_THROW(handle->Add(1), Error);
    EXPECT_THROW(listener->Add(1), Error);
    EXPECT_FALSE(event);
}

TEST(Event, CallsMethodsAndLambdasInTheOrderTheyWereAdded) {
    Event<const std::string&> event;
    std::vector<std::string> seen;
    auto first = MakeRef<Recorder>();
    auto doomed = MakeRef<Recorder>();
    Recorder last;
    first->seen = doomed->seen = last.seen = &seen;
    first->name = "first";
    doomed->name = "doomed";
    last.name = "last";
    event.Add(first.Get(), &Recorder::Note);
    event.Add(nullptr, [&](const std::string& word) {
        seen.push_back("lambda:" + word);
        doomed = nullptr;
    });
    event.Add(doomed.Get(), &Recorder::Note);
    event.Add(&last, &Recorder::Note);
    event.Add(first.Get(), &Recorder::Note);
    event("a");
    // The lambda frees the third subscriber before its turn, so it is missing. The first appears
    // twice because it was added twice.
    EXPECT_EQ(seen, (std::vector<std::string>{"first:a", "lambda:a", "last:a", "first:a"}));
    event.Remove(first.Get(), &Recorder::Note);
    first = nullptr;
    seen.clear();
    event("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"lambda:b", "last:b"}));
    EXPECT_TRUE(event.Contains(&last, &Recorder::Note));
    event.RemoveAll(&last);
    EXPECT_FALSE(event.Contains(&last, &Recorder::Note));
    event.Clear();
    EXPECT_FALSE(event);
}

// Many objects at once, as a window's rows, and their watches made and freed out of order.
TEST(Handle, TellsEachOfManyObjectsDeathApart) {
    std::vector<Ref<Listener>> objects;
    std::vector<Handle<Listener>> handles;
    for (int index = 0; index < 1000; ++index) {
        objects.push_back(MakeRef<Listener>());
        handles.emplace_back(objects.back());
    }
    for (std::size_t index = 0; index < objects.size(); index += 3) {
        objects[index] = nullptr;
    }
    // New objects may take the memory just freed. A handle that went by address alone would then
    // take a newcomer for the object it watched.
    for (int index = 0; index < 500; ++index) {
        objects.push_back(MakeRef<Listener>());
        handles.emplace_back(objects.back());
    }
    for (std::size_t index = 0; index < objects.size(); ++index) {
        ASSERT_EQ(static_cast<bool>(handles[index]), objects[index] != nullptr) << index;
        ASSERT_EQ(handles[index].Get(), objects[index].Get()) << index;
    }
}

TEST(Callback, MayReplaceItself) {
    std::string seen;
    Action<> action;
    action = [&, text = std::string(100, 'x')] {
        // Replacing the action would destroy the lambda that is running. Its captured text is read
        // on the next line, so the running state has to outlive the replacement.
        action = nullptr;
        seen = text;
    };
    action();
    // The action is empty now, and calling it does nothing. An empty callback that owes a result
    // throws instead, as the last check shows.
    action();
    EXPECT_EQ(seen.size(), 100U);
    EXPECT_THROW(Callback<int()>()(), Error);
}

TEST(Callback, IsEmptyOnlyForAnEmptyFunctionAndSharesItsStateAmongCopies) {
    EXPECT_FALSE(Action<>(std::function<void()>()));
    EXPECT_FALSE(Action<>(static_cast<void (*)()>(nullptr)));
    EXPECT_TRUE(Action<>([] {}));
    // Holds more than a function keeps in itself.
    Callback<int(int)> count = [calls = 0, label = std::string(40, 'x')](int step) mutable {
        calls += step;
        return label.size() == 40 ? calls : -1;
    };
    const Callback<int(int)> copy = count;
    EXPECT_EQ(count(1), 1);
    // The copy adds 2 to the 1 counted through the original, so both use one counter.
    EXPECT_EQ(copy(2), 3);
    Listener owner;
    const Callback<void(int)> method(&owner, &Listener::Add);
    method(4);
    EXPECT_EQ(owner.total, 4);
}

}  // namespace
}  // namespace wm
