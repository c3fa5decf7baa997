#pragma once

#include <mutex>

#include "engine/base/callback.h"
#include "engine/base/list.h"

namespace wm {

/// Calls back once, when a known number of steps is done. Steps may be counted from any thread; the callbacks
/// run on the one that counts the last.
class QNStepCounter {
public:
    int totalStep() const;
    int doneStep() const;
    bool isAllStepDone() const;

    /// The first keeps the callbacks, the second drops them too.
    void resetStepInfo();
    void resetAll();

    void chgTotalStepCount(int change);
    void addDoneStepCount();

    /// Runs the action at once when all steps are done already.
    void regAllDoneDelegate(Action<> action);

private:
    mutable std::mutex mutex;
    int m_iTotalStepCount = 0;
    int m_iCurDoneStepCount = 0;
    bool m_bIsAllStepDone = false;
    List<Action<>> m_dOnAllStepDone;
};

}  // namespace wm
