#include "engine/base/task.h"

#include <gtest/gtest.h>

#include "engine/base/clock.h"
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

}  // namespace
}  // namespace wm
