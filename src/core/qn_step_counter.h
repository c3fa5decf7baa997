#pragma once

#include <mutex>

#include "engine/base/callback.h"
#include "engine/base/list.h"

namespace wm {

/// Calls back once, when a known number of steps is done. Steps may be counted from any thread; the callbacks
/// run on the one that counts the last.
class QNStepCounter {
public:
    int TotalStep() const;
    int DoneStep() const;
    bool IsAllStepDone() const;

    /// The first keeps the callbacks, the second drops them too.
    void ResetStepInfo();
    void ResetAll();

    void ChgTotalStepCount(int change);
    void AddDoneStepCount();

    /// Runs the action at once when all steps are done already.
    void RegAllDoneDelegate(Action<> action);

private:
    mutable std::mutex mutex;
    int totalStepCount = 0;
    int doneStepCount = 0;
    bool isAllStepDone = false;
    List<Action<>> onAllStepDone;
};

}  // namespace wm
