/*
 * Counts finished steps against a total and runs the waiting callbacks when the two meet. One
 * mutex guards the counts, the flag and the list, and no callback runs while the counter holds it.
 */
#include "core/qn_step_counter.h"

#include <utility>

namespace wm {

int QNStepCounter::totalStep() const {
    const std::lock_guard lock(mutex);
    return m_iTotalStepCount;
}

int QNStepCounter::doneStep() const {
    const std::lock_guard lock(mutex);
    return m_iCurDoneStepCount;
}

bool QNStepCounter::isAllStepDone() const {
    const std::lock_guard lock(mutex);
    return m_bIsAllStepDone;
}

void QNStepCounter::resetStepInfo() {
    const std::lock_guard lock(mutex);
    m_iTotalStepCount = 0;
    m_iCurDoneStepCount = 0;
    m_bIsAllStepDone = false;
}

void QNStepCounter::resetAll() {
    resetStepInfo();
    // Locked only now: resetStepInfo takes the same mutex, which is not recursive.
    const std::lock_guard lock(mutex);
    m_dOnAllStepDone.clear();
}

void QNStepCounter::chgTotalStepCount(int change) {
    const std::lock_guard lock(mutex);
    m_iTotalStepCount += change;
}

void QNStepCounter::addDoneStepCount() {
    std::unique_lock lock(mutex);
    if (++m_iCurDoneStepCount != m_iTotalStepCount || m_bIsAllStepDone) {
        return;
    }
    m_bIsAllStepDone = true;
    // Flag and list change under one lock, so an action registered meanwhile is either in this
    // list or sees the flag and runs at once.
    const List<Action<>> actions = std::exchange(m_dOnAllStepDone, {});
    // Released first, so that an action may call this counter again without deadlock.
    lock.unlock();
    for (const Action<>& action : actions) {
        action();
    }
}

void QNStepCounter::regAllDoneDelegate(Action<> action) {
    std::unique_lock lock(mutex);
    if (!m_bIsAllStepDone) {
        m_dOnAllStepDone.push_back(std::move(action));
        return;
    }
    lock.unlock();
    action();
}

}  // namespace wm
