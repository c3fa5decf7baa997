#include "core/qn_step_counter.h"

#include <utility>

namespace wm {

int QNStepCounter::TotalStep() const {
    const std::lock_guard lock(mutex);
    return totalStepCount;
}

int QNStepCounter::DoneStep() const {
    const std::lock_guard lock(mutex);
    return doneStepCount;
}

bool QNStepCounter::IsAllStepDone() const {
    const std::lock_guard lock(mutex);
    return isAllStepDone;
}

void QNStepCounter::ResetStepInfo() {
    const std::lock_guard lock(mutex);
    totalStepCount = 0;
    doneStepCount = 0;
    isAllStepDone = false;
}

void QNStepCounter::ResetAll() {
    ResetStepInfo();
    const std::lock_guard lock(mutex);
    onAllStepDone.clear();
}

void QNStepCounter::ChgTotalStepCount(int change) {
    const std::lock_guard lock(mutex);
    totalStepCount += change;
}

void QNStepCounter::AddDoneStepCount() {
    std::unique_lock lock(mutex);
    if (++doneStepCount != totalStepCount || isAllStepDone) {
        return;
    }
    isAllStepDone = true;
    const List<Action<>> actions = std::exchange(onAllStepDone, {});
    lock.unlock();
    for (const Action<>& action : actions) {
        action();
    }
}

void QNStepCounter::RegAllDoneDelegate(Action<> action) {
    std::unique_lock lock(mutex);
    if (!isAllStepDone) {
        onAllStepDone.push_back(std::move(action));
        return;
    }
    lock.unlock();
    action();
}

}  // namespace wm
