#include "sandbox/server/wire_log.h"

namespace wm::sandbox {
namespace {

// The sandbox also serves long spells of play.
constexpr std::size_t kMostEntries = 20000;
constexpr std::chrono::seconds kPatience{30};

}  // namespace

void WireLog::Add(Entry entry) {
    const std::lock_guard lock(mutex);
    entries.push_back(std::move(entry));
    if (entries.size() > kMostEntries) {
        entries.pop_front();
    }
    grown.notify_all();
}

void WireLog::Clear() {
    const std::lock_guard lock(mutex);
    // Clearing alone would keep the index of every block the log ever grew to.
    std::deque<Entry>().swap(entries);
}

List<WireLog::Entry> WireLog::Entries() const {
    const std::lock_guard lock(mutex);
    return {entries.begin(), entries.end()};
}

List<Frame> WireLog::Frames(MsgTypes type) const {
    const std::lock_guard lock(mutex);
    List<Frame> frames;
    for (const Entry& entry : entries) {
        if (entry.frame.Type() == type) {
            frames.push_back(entry.frame);
        }
    }
    return frames;
}

bool WireLog::WaitFor(MsgTypes type, int count) const {
    std::unique_lock lock(mutex);
    return grown.wait_for(lock, kPatience, [&] {
        return std::ranges::count(entries, type, [](const Entry& entry) { return entry.frame.Type(); }) >=
               count;
    });
}

}  // namespace wm::sandbox
