#include "engine/io/asset_ahead.h"

#include <atomic>
#include <map>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/workers.h"

namespace wm {

namespace {

// What the worker hands over. A decoder that comes for it while the worker is at it waits rather than
// begin the same work again; one that comes first takes the work back.
struct Outcome {
    enum class Stage : int { Waiting, Begun, Ended, TakenBack };

    std::atomic<Stage> stage = Stage::Waiting;
    std::shared_ptr<void> result;
    std::exception_ptr error;
};

}  // namespace

// Lives as long as some `Waiting` holds it, so that what a closed window asked for is dropped with it.
struct AssetAhead::Entry {
    Entry(const AssetFile& file, std::shared_ptr<const void> bundle, JobHandle job,
          std::shared_ptr<Outcome> outcome)
        : file(&file), bundle(std::move(bundle)), job(std::move(job)), outcome(std::move(outcome)) {}
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry();

    const AssetFile* file;
    // Keeps the file alive.
    std::shared_ptr<const void> bundle;
    JobHandle job;
    // The worker's until the job is done.
    std::shared_ptr<Outcome> outcome;
};

namespace {

OrderedMap<std::string, AssetAhead::Prepare>& Preparers() {
    static auto& preparers = *new OrderedMap<std::string, AssetAhead::Prepare>;
    return preparers;
}

std::map<const AssetFile*, std::weak_ptr<AssetAhead::Entry>>& Entries() {
    static auto& entries = *new std::map<const AssetFile*, std::weak_ptr<AssetAhead::Entry>>;
    return entries;
}

// The files that the innermost `Gather` waits for; null outside one.
List<std::shared_ptr<AssetAhead::Entry>>*& Gathering() {
    static List<std::shared_ptr<AssetAhead::Entry>>* gathering = nullptr;
    return gathering;
}

// Without `read`, the file's own bytes, read on the main thread.
std::shared_ptr<AssetAhead::Entry> StartPreparing(const std::shared_ptr<const void>& bundle,
                                                  const AssetFile& file, AssetAhead::Prepare prepare,
                                                  std::function<std::string()> read = nullptr) {
    const auto outcome = std::make_shared<Outcome>();
    // A copy, since a bundle lets its file's bytes go once the asset is decoded, and work that has begun
    // outlives a cancel. The workers let go of what a job holds on the main thread.
    JobHandle job = Workers::Run(
        [outcome, copy = std::make_shared<AssetFile>(file), prepare, read = std::move(read)] {
            Outcome::Stage waiting = Outcome::Stage::Waiting;
            if (!outcome->stage.compare_exchange_strong(waiting, Outcome::Stage::Begun)) {
                return;
            }
            try {
                if (read) {
                    copy->bytes = read();
                }
                outcome->result = prepare(*copy);
            } catch (...) {
                outcome->error = std::current_exception();
            }
            outcome->stage = Outcome::Stage::Ended;
            outcome->stage.notify_all();
        },
        [] {});
    return std::make_shared<AssetAhead::Entry>(file, bundle, std::move(job), outcome);
}

}  // namespace

AssetAhead::Entry::~Entry() {
    job.Cancel();
    const auto found = Entries().find(file);
    if (found != Entries().end() && found->second.expired()) {
        Entries().erase(found);
    }
}

bool AssetAhead::Register(std::string_view extension, Prepare prepare) {
    return Preparers().TryAdd(std::string(extension), prepare);
}

bool AssetAhead::Waiting::IsReady() const {
    return std::ranges::all_of(entries, [](const auto& entry) { return entry->job.IsDone(); });
}

AssetAhead::Waiting AssetAhead::Gather(const std::function<void()>& build) {
    Waiting waiting;
    List<std::shared_ptr<Entry>>* const outer = std::exchange(Gathering(), &waiting.entries);
    try {
        build();
    } catch (const NotReady&) {
        // What is under way is in `waiting`.
    } catch (...) {
        Gathering() = outer;
        throw;
    }
    Gathering() = outer;
    return waiting;
}

std::shared_ptr<const void> AssetAhead::Start(std::shared_ptr<const void> bundle, const AssetFile& file,
                                              std::function<std::string()> read) {
    const Prepare prepare = Preparers().Get(file.extension);
    if (!prepare) {
        return nullptr;
    }
    std::weak_ptr<Entry>& slot = Entries()[&file];
    std::shared_ptr<Entry> entry = slot.lock();
    if (!entry) {
        entry = StartPreparing(bundle, file, prepare, std::move(read));
        slot = entry;
    }
    return entry;
}

bool AssetAhead::IsUnderWay(const AssetFile& file) {
    const auto found = Entries().find(&file);
    const std::shared_ptr<Entry> entry = found == Entries().end() ? nullptr : found->second.lock();
    return entry && entry->outcome->stage != Outcome::Stage::TakenBack;
}

bool AssetAhead::MustWait(std::shared_ptr<const void> bundle, const AssetFile& file) {
    const Prepare prepare = Preparers().Get(file.extension);
    if (!Gathering() || !prepare) {
        return false;
    }
    std::weak_ptr<Entry>& slot = Entries()[&file];
    std::shared_ptr<Entry> entry = slot.lock();
    if (!entry) {
        entry = StartPreparing(bundle, file, prepare);
        slot = entry;
    }
    if (entry->job.IsDone()) {
        return false;
    }
    Gathering()->push_back(entry);
    return true;
}

std::shared_ptr<void> AssetAhead::Take(const AssetFile& file) {
    const auto found = Entries().find(&file);
    if (found == Entries().end()) {
        return nullptr;
    }
    const std::shared_ptr<Entry> entry = found->second.lock();
    Entries().erase(found);
    if (!entry) {
        return nullptr;
    }
    if (!entry->job.IsDone()) {
        Outcome::Stage waiting = Outcome::Stage::Waiting;
        if (entry->outcome->stage.compare_exchange_strong(waiting, Outcome::Stage::TakenBack)) {
            entry->job.Cancel();
            return nullptr;
        }
        entry->outcome->stage.wait(Outcome::Stage::Begun);
    }
    if (entry->outcome->error) {
        std::rethrow_exception(entry->outcome->error);
    }
    // A waiting window may hold the entry a while longer; the result is the decoder's now.
    return std::exchange(entry->outcome->result, nullptr);
}

void AssetAhead::Forget() {
    for (const auto& [file, slot] : Entries()) {
        if (const std::shared_ptr<Entry> entry = slot.lock()) {
            entry->job.Cancel();
        }
    }
    Entries().clear();
}

}  // namespace wm
