/*
 * Drives the command queue with commands that write each callback into a shared string, so that
 * one comparison checks both which callbacks came and in what order. The string is declared before
 * the queue, as the commands hold a reference to it.
 */
#include "world/objects/command_mgr.h"

#include <gtest/gtest.h>

#include "world/objects/scene_object.h"

namespace wm {
namespace {

struct Traced : ICommandBase<SceneObject> {
    explicit Traced(std::string& trace) : ICommandBase(nullptr), trace(trace) {}

    void Start() override { trace += "start "; }
    // Returning true finishes the command, so a test decides through isDone when End may come.
    bool Run() override { return isDone; }
    void End() override { trace += "end "; }
    void Cancel() override { trace += "cancel "; }

    std::string& trace;
    bool isDone = false;
};

// Differs from TracedAttack in its type alone, yet Clear treats the two differently.
struct TracedMove : Traced {
    using Traced::Traced;
};

struct TracedAttack : Traced {
    using Traced::Traced;
};

template <class Head>
std::string Cleared(bool started, bool walk) {
    std::string trace;
    ICommandMgr<SceneObject> queue(nullptr);
    const auto head = MakeRef<Head>(trace);
    queue.Push(head);
    queue.Push(MakeRef<Traced>(trace));
    if (started) {
        queue.Run();
    }
    queue.Clear(walk);
    // Finishing the head and running twice more shows what Clear left behind: a command still
    // queued would add its start or end to the trace.
    head->isDone = true;
    queue.Run();
    queue.Run();
    return trace;
}

TEST(Commands, ClearingSparesARunningAttackAndAWalkThatIsReplaced) {
    EXPECT_EQ(Cleared<TracedMove>(true, true), "start ");
    EXPECT_EQ(Cleared<TracedMove>(true, false), "start cancel ");
    EXPECT_EQ(Cleared<TracedAttack>(false, false), "");
    EXPECT_EQ(Cleared<TracedAttack>(true, false), "start end ");
    EXPECT_EQ(Cleared<TracedAttack>(true, true), "start cancel ");
}

// The first Run starts one command; the urgent one then starts and ends ahead of it. The first
// ends without a third start in the trace.
TEST(Commands, OnePushedToTheFrontInterruptsWithoutRestartingTheOther) {
    std::string trace;
    ICommandMgr<SceneObject> queue(nullptr);
    const auto first = MakeRef<Traced>(trace);
    const auto urgent = MakeRef<Traced>(trace);
    queue.Push(first);
    queue.Run();
    queue.PushFront(urgent);
    first->isDone = urgent->isDone = true;
    queue.Run();
    queue.Run();
    EXPECT_EQ(trace, "start start end end ");
    EXPECT_FALSE(queue.HasCommand());
}

}  // namespace
}  // namespace wm
