#pragma once

#include <functional>
#include <memory>

#include "engine/base/tracked.h"

namespace wm {

struct WorkerJob;

/// Names a job given to the workers. Dropping the handle does not cancel the job.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::shared_ptr<WorkerJob> job) : job(std::move(job)) {}

    /// Its work has run, and its `done` too unless it was cancelled.
    bool IsDone() const;

    /// Its `done` will not run. Work that has begun still runs to its end, and its result is dropped.
    void Cancel() const;

private:
    std::shared_ptr<WorkerJob> job;
};

/// A few threads for work that needs nothing of the main thread: reading and decoding files. All game
/// logic stays on the main thread, where each job's `done` runs in the task step of a frame after its
/// `work` has ended.
namespace Workers {

/// `done` is skipped when the job is cancelled or `owner` has gone by then.
JobHandle Run(std::function<void()> work, std::function<void()> done, const Tracked* owner = nullptr);

/// Work that lets go of memory, taken before every job that waits: behind them, a frame's blocks stayed
/// in the heap until the work queued before them had run. It has no `done`.
void RunFirst(std::function<void()> work);

/// Whether this thread is one of the workers.
bool IsWorkerThread();

/// For tests: each job's work starts this many real seconds late.
void SetDelay(double seconds);

/// For tests: while held, no job's `done` runs.
void HoldResults(bool held);

/// For the task step: runs the `done` of every job whose work has ended.
void RunCompletions();

/// Whether a job's work waits or is under way, or its `done` is still to run while results are not held. A
/// journey's clock stands still while one is, as it does for an unanswered request.
bool IsAnyPending();

/// Stalls until every job given so far has run its work; for tests and the end of a run.
void WaitForAll();

}  // namespace Workers

}  // namespace wm
