#include "engine/io/asset_ahead.h"

#include <map>
#include <string>

#include "engine/base/ordered_map.h"
#include "engine/base/workers.h"

namespace wm {

struct AssetAhead::Entry {
    // Keeps the file's bundle, and so the file, alive.
    std::shared_ptr<const void> bundle;
    JobHandle job;

    // The worker's until the job is done.
    std::shared_ptr<void> result;
    std::exception_ptr error;
};

namespace {

OrderedMap<std::string, AssetAhead::Prepare>& Preparers() {
    static auto& preparers = *new OrderedMap<std::string, AssetAhead::Prepare>;
    return preparers;
}

std::map<const AssetFile*, std::shared_ptr<AssetAhead::Entry>>& Entries() {
    static auto& entries = *new std::map<const AssetFile*, std::shared_ptr<AssetAhead::Entry>>;
    return entries;
}

// The files that the innermost `Gather` waits for; null outside one.
List<std::shared_ptr<AssetAhead::Entry>>*& Gathering() {
    static List<std::shared_ptr<AssetAhead::Entry>>* gathering = nullptr;
    return gathering;
}

std::shared_ptr<AssetAhead::Entry> StartPreparing(std::shared_ptr<const void> bundle, const AssetFile& file,
                                                  AssetAhead::Prepare prepare) {
    const auto entry = std::make_shared<AssetAhead::Entry>();
    entry->bundle = std::move(bundle);
    // A copy, since a bundle lets its file's bytes go once the asset is decoded, and work that has begun
    // outlives a cancel.
    entry->job = Workers::Run(
        [entry, file = std::make_shared<const AssetFile>(file), prepare] {
            try {
                entry->result = prepare(*file);
            } catch (...) {
                entry->error = std::current_exception();
            }
        },
        [] {});
    return entry;
}

}  // namespace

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

bool AssetAhead::MustWait(std::shared_ptr<const void> bundle, const AssetFile& file) {
    const Prepare prepare = Preparers().Get(file.extension);
    if (!Gathering() || !prepare) {
        return false;
    }
    std::shared_ptr<Entry>& entry = Entries()[&file];
    if (!entry) {
        entry = StartPreparing(std::move(bundle), file, prepare);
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
    const std::shared_ptr<Entry> entry = std::move(found->second);
    Entries().erase(found);
    if (!entry->job.IsDone()) {
        entry->job.Cancel();
        return nullptr;
    }
    if (entry->error) {
        std::rethrow_exception(entry->error);
    }
    return entry->result;
}

void AssetAhead::Forget() {
    for (const auto& [file, entry] : Entries()) {
        entry->job.Cancel();
    }
    Entries().clear();
}

}  // namespace wm
