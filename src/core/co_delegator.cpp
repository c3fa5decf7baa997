#include "core/co_delegator.h"

namespace wm {
namespace {

Task RunAfter(Wait wait, Action<> action) {
    co_await wait;
    action();
}

}  // namespace

TaskHandle CoDelegator::Coroutine(Task task, const Tracked* owner) {
    return StartTask(std::move(task), owner);
}

void CoDelegator::Coroutine(Action<> action) {
    DelayFrameAction(std::move(action));
}

void CoDelegator::DelayFrameAction(Action<> action) {
    if (action) {
        StartTask(RunAfter(NextFrame(), std::move(action)));
    }
}

TaskHandle CoDelegator::DelaySecondsAction(float seconds, Action<> action) {
    return action ? StartTask(RunAfter(Seconds(seconds), std::move(action))) : TaskHandle();
}

}  // namespace wm
