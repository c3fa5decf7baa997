#include "engine/base/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/error.h"

namespace wm {

struct WorkerJob {
    std::function<void()> work;
    std::function<void()> done;
    Watch owner;
    std::exception_ptr error;
    std::atomic<bool> cancelled = false;
    // The main thread's.
    bool completed = false;
};

namespace {

// The main thread keeps one of the machine's cores. A window's first frame waits for the last of its
// pictures, whose large pages come in bands to unpack side by side: three workers left most bands queued.
constexpr unsigned kMostThreads = 6;

struct Pool {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::shared_ptr<WorkerJob>> waiting;
    std::vector<std::shared_ptr<WorkerJob>> finished;
    int busy = 0;
    unsigned threads = 0;
    bool held = false;
    std::atomic<double> delaySeconds = 0;
};

thread_local bool isWorkerThread = false;

// Never destroyed: the threads outlive every static object.
Pool& ThePool() {
    static Pool& pool = *new Pool;
    return pool;
}

void Work(WorkerJob& job) {
    const double delay = ThePool().delaySeconds;
    if (delay > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    }
    if (job.cancelled) {
        return;
    }
    try {
        job.work();
    } catch (...) {
        job.error = std::current_exception();
    }
}

void Serve() {
    isWorkerThread = true;
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    while (true) {
        pool.wake.wait(lock, [&] { return !pool.waiting.empty(); });
        const std::shared_ptr<WorkerJob> job = std::move(pool.waiting.front());
        pool.waiting.pop_front();
        ++pool.busy;
        lock.unlock();
        Work(*job);
        lock.lock();
        --pool.busy;
        pool.finished.push_back(job);
        pool.idle.notify_all();
    }
}

void StartThreadIfNeeded(Pool& pool) {
    // Asked once: the answer is read from a file each time, which a window's pictures paid for job by job.
    static const unsigned wanted = std::clamp(std::thread::hardware_concurrency() - 1, 1U, kMostThreads);
    if (pool.threads < wanted && pool.busy + pool.waiting.size() >= pool.threads) {
        ++pool.threads;
        std::thread(Serve).detach();
    }
}

void Complete(WorkerJob& job) {
    if (job.cancelled || job.owner.Died()) {
        return;
    }
    const auto pinned = job.owner.Pin();
    Guard("Worker", [&] {
        if (job.error) {
            std::rethrow_exception(job.error);
        }
        job.done();
    });
}

}  // namespace

bool JobHandle::IsDone() const {
    return job && job->completed;
}

void JobHandle::Cancel() const {
    if (job) {
        job->cancelled = true;
    }
}

JobHandle Workers::Run(std::function<void()> work, std::function<void()> done, const Tracked* owner) {
    const auto job = std::make_shared<WorkerJob>();
    job->work = std::move(work);
    job->done = std::move(done);
    job->owner = Watch(owner);
    Pool& pool = ThePool();
    {
        const std::scoped_lock lock(pool.mutex);
        pool.waiting.push_back(job);
        StartThreadIfNeeded(pool);
    }
    pool.wake.notify_one();
    return JobHandle(job);
}

void Workers::RunFirst(std::function<void()> work) {
    const auto job = std::make_shared<WorkerJob>();
    job->work = std::move(work);
    job->done = [] {};
    Pool& pool = ThePool();
    {
        const std::scoped_lock lock(pool.mutex);
        pool.waiting.push_front(job);
        StartThreadIfNeeded(pool);
    }
    pool.wake.notify_one();
}

bool Workers::IsWorkerThread() {
    return isWorkerThread;
}

void Workers::SetDelay(double seconds) {
    ThePool().delaySeconds = seconds;
}

void Workers::HoldResults(bool held) {
    ThePool().held = held;
}

void Workers::RunCompletions() {
    if (ThePool().held) {
        return;
    }
    std::vector<std::shared_ptr<WorkerJob>> finished;
    {
        const std::scoped_lock lock(ThePool().mutex);
        finished.swap(ThePool().finished);
    }
    for (const std::shared_ptr<WorkerJob>& job : finished) {
        job->completed = true;
        Complete(*job);
        // What the functions hold may hold the job's handle: let go of both here, on the main thread.
        job->work = nullptr;
        job->done = nullptr;
    }
}

bool Workers::IsAnyPending() {
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    return !pool.waiting.empty() || pool.busy > 0 || (!pool.held && !pool.finished.empty());
}

void Workers::WaitForAll() {
    Pool& pool = ThePool();
    std::unique_lock lock(pool.mutex);
    pool.idle.wait(lock, [&] { return pool.waiting.empty() && pool.busy == 0; });
}

}  // namespace wm
