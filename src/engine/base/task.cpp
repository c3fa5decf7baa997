/*
 * Runs coroutines cooperatively from a list that is walked in two passes: RunFrame resumes tasks
 * whose time, condition or next frame has come, RunEndOfFrame those waiting for the frame's end.
 * StartTask steps a task at once up to its first wait. Awaiting a Wait records in the current task
 * what to wait for and which coroutine to resume. Stopping a task or losing its owner only makes
 * it not live; DropEnded destroys its coroutine later.
 */
#include "engine/base/task.h"

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/workers.h"

namespace wm {

struct RunningTask {
    bool IsLive() const { return !stopped && !owner.Died(); }

    Task root;
    Watch owner;
    // The coroutine that suspended last, which may be one nested in root; Step resumes it
    // directly.
    std::coroutine_handle<> waiter;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RunningTask>> tasks;
    RunningTask* current = nullptr;
    // The frame in whose end-of-frame pass the scheduler is or was last.
    std::int64_t endedFrame = -1;
};

// Never destroyed: a suspended task's locals may refer to objects that are gone by then.
Scheduler& TheScheduler() {
    static Scheduler& scheduler = *new Scheduler;
    return scheduler;
}

bool IsDue(const RunningTask& task, bool endOfFrame) {
    if (endOfFrame != (task.wait.kind == Wait::Kind::EndOfFrame)) {
        return false;
    }
    if (endOfFrame) {
        return Time::FrameCount() >= task.wait.until;
    }
    // These waits never end in the frame they began, so Seconds(0) or a condition already true
    // still takes until a later frame, and a task started during the pass is not stepped again in
    // it.
    if (Time::FrameCount() == task.waitingSinceFrame) {
        return false;
    }
    switch (task.wait.kind) {
        case Wait::Kind::ScaledTime:
            return Time::Now() >= task.wait.until;
        case Wait::Kind::RealTime:
            return Time::RealtimeSinceStartup() >= task.wait.until;
        case Wait::Kind::Condition:
            return task.wait.condition();
        default:
            return true;
    }
}

void Step(RunningTask& task) {
    const auto pinned = task.owner.Pin();
    // A task may start another, whose Step runs inside this one, so the outer task is put back for
    // its own next wait.
    RunningTask* const outer = std::exchange(TheScheduler().current, &task);
    task.waiter.resume();
    TheScheduler().current = outer;
    if (task.root.await_ready()) {
        task.stopped = true;
        Guard("Task", [&] { task.root.await_resume(); });
    }
}

// One at a time and out of the list first, since a task's locals may start or stop tasks as they go.
void DropEnded() {
    auto& tasks = TheScheduler().tasks;
    for (std::size_t index = 0; index < tasks.size();) {
        if (tasks[index]->IsLive()) {
            ++index;
            continue;
        }
        const auto ended = std::move(tasks[index]);
        tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void RunDue(bool endOfFrame) {
    auto& tasks = TheScheduler().tasks;
    // By index, with the size read anew: a step may add tasks and so move the vector's storage,
    // though not the RunningTask itself.
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        RunningTask& task = *tasks[index];
        bool due = false;
        if (task.IsLive() && !Guard("Task", [&] { due = IsDue(task, endOfFrame); })) {
            task.stopped = true;
        }
        // Asked again, as the condition itself may have stopped the task.
        if (due && task.IsLive()) {
            Step(task);
        }
    }
    DropEnded();
}

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Task::~Task() {
    if (coroutine) {
        coroutine.destroy();
    }
}

std::coroutine_handle<> Task::await_suspend(std::coroutine_handle<> parent) {
    coroutine.promise().parent = parent;
    return coroutine;
}

void Task::await_resume() const {
    if (coroutine && coroutine.promise().error) {
        std::rethrow_exception(coroutine.promise().error);
    }
}

void Wait::await_suspend(std::coroutine_handle<> waiter) {
    RunningTask& task = *TheScheduler().current;
    task.waiter = waiter;
    task.wait = *this;
    task.waitingSinceFrame = Time::FrameCount();
}

Wait NextFrame() {
    return {};
}

Wait EndOfFrame() {
    // Asked in frame 7 before its final pass, endedFrame is 6 and the wait ends in 7; asked during
    // that pass it is 7, so the wait ends in 8.
    return {Wait::Kind::EndOfFrame, static_cast<double>(TheScheduler().endedFrame + 1)};
}

Wait Seconds(float seconds) {
    return {Wait::Kind::ScaledTime, Time::Now() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::RealtimeSinceStartup() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool TaskHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsLive();
}

void TaskHandle::Stop() const {
    if (const auto running = task.lock()) {
        // Only marked, so that a task can stop itself: a coroutine must not be destroyed while it
        // runs.
        running->stopped = true;
    }
}

Wait TaskHandle::operator co_await() const {
    // Polled in the regular pass, so the waiter goes on after the task has finished, was stopped
    // or lost its owner.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle StartTask(Task task, const Tracked* owner) {
    const auto running = std::allocate_shared<RunningTask>(Recycling<RunningTask>());
    running->owner = Watch(owner);
    if (task.await_ready() || !running->IsLive()) {
        return {};
    }
    // No coroutine awaits the root, so a no-op one stands in as its parent. The handle stays valid
    // when the Task is moved next.
    running->waiter = task.await_suspend(std::noop_coroutine());
    running->root = std::move(task);
    TheScheduler().tasks.push_back(running);
    Step(*running);
    return TaskHandle(running);
}

void StopTasks(const Tracked* owner) {
    const Watch watch(owner);
    for (const auto& task : TheScheduler().tasks) {
        task->stopped |= task->owner == watch;
    }
}

void TaskScheduler::RunFrame() {
    Workers::RunCompletions();
    RunDue(false);
}

void TaskScheduler::RunEndOfFrame() {
    TheScheduler().endedFrame = Time::FrameCount();
    RunDue(true);
}

void TaskScheduler::StopAll() {
    for (const auto& task : TheScheduler().tasks) {
        task->stopped = true;
    }
    // All are marked before the first is destroyed, so a local's destructor sees the other listed
    // tasks as no longer running.
    DropEnded();
}

}  // namespace wm
