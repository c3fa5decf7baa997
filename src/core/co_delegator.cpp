/*
 * Wraps actions in small tasks that wait and then call them, and starts those on the caller's
 * behalf.
 */
#include "core/co_delegator.h"

namespace wm {
namespace {

// Takes both by value, since the task's frame must still hold them after the caller has returned.
Task RunAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

// The task lives one frame past its action.
Task RunOnce(Action<> action) {
    co_await NextFrame();
    action();
    co_await NextFrame();
}

}  // namespace

TaskHandle CoDelegator::Coroutine(Task task, const Tracked* owner) {
    return StartTask(std::move(task), owner);
}

void CoDelegator::Coroutine(Action<> action) {
    StartTask(RunOnce(std::move(action)));
}

void CoDelegator::DelayFrameAction(Action<> action) {
    if (action) {
        StartTask(RunAfter(NextFrame(), std::move(action)));
    }
}

TaskHandle CoDelegator::DelaySecondsAction(float seconds, Action<> action) {
    // With nothing to run, the caller gets a default handle.
    return action ? StartTask(RunAfter(Seconds(seconds), std::move(action))) : TaskHandle();
}

}  // namespace wm
