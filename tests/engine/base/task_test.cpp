#include "engine/base/task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/base/clock.h"
#include "engine/base/workers.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"

namespace wm {
namespace {

void RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        SceneLoop::RunFrame(0.25);
    }
}

Task CountFrames(int* steps) {
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

Task FailAfter(Wait wait) {
    co_await wait;
    throw Error("broken step");
}

Task Story(std::string* story) {
    *story += "start ";
    co_await EndOfFrame();
    *story += "end ";
    co_await EndOfFrame();
    *story += "end ";
    co_await FailAfter(Seconds(1));
    *story += "never";
}

class TaskTest : public testing::Test {
protected:
    // A task that is still running would go on counting into the locals of a test that has ended.
    ~TaskTest() override {
        SceneLoop::Shutdown();
        Time::SetTimeScale(1);
    }
};

TEST_F(TaskTest, StepsThroughItsWaitsAndEndsAloneOnAnError) {
    int steps = 0;
    std::string story;
    Time::SetTimeScale(2);
    const TaskHandle task = StartTask(Story(&story));
    const TaskHandle other = StartTask(CountFrames(&steps));
    EXPECT_EQ(story, "start ");
    RunFrames(1);
    EXPECT_EQ(story, "start end ");
    RunFrames(2);
    EXPECT_TRUE(task.IsRunning());
    RunFrames(1);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(story, "start end end ");
    EXPECT_EQ(test::ExpectError("broken step"), 1);
    EXPECT_EQ(steps, 5);
}

TEST_F(TaskTest, EndsWithItsHandleOrItsOwner) {
    int steps = 0;
    auto owner = MakeRef<Tracked>();
    StartTask(CountFrames(&steps), owner.Get());
    StartTask(CountFrames(&steps)).Stop();
    owner = nullptr;
    RunFrames(2);
    EXPECT_EQ(steps, 2);
}

// A job's result is handed over on the main thread, in a frame after its work, and only to an owner that is
// still there and has not cancelled.
TEST_F(TaskTest, AWorkersResultComesInALaterFrameAndOnlyToWhoStillWantsIt) {
    const auto owner = MakeRef<Tracked>();
    auto gone = MakeRef<Tracked>();
    std::atomic<int> worked = 0;
    List<std::string> delivered;
    const auto job = [&](std::string name, const Tracked* by) {
        return Workers::Run([&worked] { ++worked; }, [&delivered, name] { delivered.push_back(name); }, by);
    };
    const JobHandle kept = job("kept", owner.Get());
    const JobHandle cancelled = job("cancelled", owner.Get());
    job("orphan", gone.Get());
    cancelled.Cancel();
    Workers::WaitForAll();
    EXPECT_TRUE(delivered.empty());
    EXPECT_FALSE(kept.IsDone());

    gone = nullptr;
    RunFrames(1);
    EXPECT_EQ(delivered, List<std::string>{"kept"});
    EXPECT_TRUE(kept.IsDone() && cancelled.IsDone());
    EXPECT_GE(worked, 2) << "a cancelled job's work may have begun";
}

// A record that keeps its job's handle, as a decode ahead does, must not keep itself alive through it.
TEST_F(TaskTest, AFinishedJobLetsGoOfWhatItsWorkHeld) {
    struct Holder {
        JobHandle job;
    };
    auto holder = std::make_shared<Holder>();
    const std::weak_ptr<Holder> watched = holder;
    holder->job = Workers::Run([holder] {}, [holder] {});
    holder = nullptr;
    Workers::WaitForAll();
    RunFrames(1);
    EXPECT_TRUE(watched.expired());
}

// Work that lets go of memory is taken before every job that waits, so that what it holds does not stand in
// the heap behind a queue of decodes. Every worker is kept busy first, and each busy job then lasts long
// enough for the order in which the waiting ones were taken to show.
TEST_F(TaskTest, WorkRunFirstIsTakenBeforeTheJobsThatWait) {
    constexpr int kBusyJobs = 16;
    std::atomic<bool> released = false;
    std::mutex lock;
    List<std::string> started;
    const auto note = [&](const char* name) {
        const std::scoped_lock locked(lock);
        started.push_back(name);
    };
    for (int job = 0; job < kBusyJobs; ++job) {
        Workers::Run(
            [&] {
                while (!released) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            },
            [] {});
    }
    Workers::Run([&] { note("queued"); }, [] {});
    Workers::RunFirst([&] { note("first"); });
    released = true;
    Workers::WaitForAll();
    RunFrames(1);
    EXPECT_EQ(started, (List<std::string>{"first", "queued"}));
}

TEST_F(TaskTest, AWorkersErrorIsLoggedOnTheMainThread) {
    bool delivered = false;
    Workers::Run([] { throw Error("a broken file"); }, [&] { delivered = true; });
    Workers::WaitForAll();
    RunFrames(1);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(test::ExpectError("a broken file"), 1);
}

// What keeps the frames of tasks that start and end at rest off the heap.
TEST(RecycledBlocks, AFreedBlockServesTheNextOneOfItsSize) {
    void* const block = RecycledBlocks::Allocate(100);
    RecycledBlocks::Free(block, 100);
    void* const again = RecycledBlocks::Allocate(120);
    EXPECT_EQ(again, block);
    void* const smaller = RecycledBlocks::Allocate(20);
    EXPECT_NE(smaller, block);
    RecycledBlocks::Free(smaller, 20);
    RecycledBlocks::Free(again, 120);
}

}  // namespace
}  // namespace wm
