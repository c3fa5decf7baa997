#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/recycled_blocks.h"
#include "engine/base/tracked.h"

namespace wm {

/// Work that is spread over frames. A `Task` does nothing until it is given to `StartTask` or awaited by
/// another. Take parameters by value, and never make a capturing lambda a coroutine.
class [[nodiscard]] Task {
public:
    struct promise_type {
        struct ResumeParent : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                return done.promise().parent;
            }
        };

        // Tasks start and end at a steady rate, so their frames are recycled.
        static void* operator new(std::size_t size) { return RecycledBlocks::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RecycledBlocks::Free(frame, size);
        }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeParent final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> parent = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Task& operator=(Task&& other) noexcept;
    ~Task();

    // Awaiting a task runs it at once; its error becomes the awaiter's.
    bool await_ready() const { return !coroutine || coroutine.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
    void await_resume() const;

private:
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// What a task can `co_await`. Made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind : int { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiter);
    void await_resume() const {}

    Kind kind = Kind::NextFrame;
    double until = 0;
    std::function<bool()> condition{};
};

Wait NextFrame();

/// The end of this frame, or of the next one when the task is already running at the end of a frame.
Wait EndOfFrame();

/// Scaled time. Even zero seconds end in a later frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Asked once a frame; no wait at all when it already holds.
Wait Until(std::function<bool()> condition);

struct RunningTask;

/// Names a started task. Dropping the handle does not stop the task.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// No further step runs. A task that stops itself still finishes its current step.
    void Stop() const;

    /// Waits until the task has ended or been stopped.
    Wait operator co_await() const;

private:
    std::weak_ptr<RunningTask> task;
};

/// Runs the first step at once. The task ends with `owner`, if there is one. An error ends that task only,
/// and is logged.
TaskHandle StartTask(Task task, const Tracked* owner = nullptr);

void StopTasks(const Tracked* owner);

/// For the main loop.
namespace TaskScheduler {

void RunFrame();
void RunEndOfFrame();
void StopAll();

}  // namespace TaskScheduler

}  // namespace wm
