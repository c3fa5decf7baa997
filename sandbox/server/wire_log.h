#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "net/protocol_tools.h"

namespace wm::sandbox {

enum class Direction : int { ToServer, ToClient };

/// The latest frames that the servers received and sent, oldest first. Callable from any thread.
class WireLog {
public:
    struct Entry {
        Direction direction;
        int session;
        Frame frame;
    };

    void Add(Entry entry);
    void Clear();

    List<Entry> Entries() const;
    List<Frame> Frames(MsgTypes type) const;
    int Count(MsgTypes type) const { return Frames(type).Count(); }

    /// The record of the latest frame of the type; empty when there is none.
    template <class T>
    Ref<T> Last(MsgTypes type) const {
        const List<Frame> frames = Frames(type);
        return frames.empty() ? nullptr : ProtocolTools::ParseFrom<T>(frames.back());
    }

    template <class T>
    List<Ref<T>> All(MsgTypes type) const {
        List<Ref<T>> records;
        for (const Frame& frame : Frames(type)) {
            records.push_back(ProtocolTools::ParseFrom<T>(frame));
        }
        return records;
    }

    /// Blocks until the log holds `count` frames of the type; false when that takes too long. The client
    /// sends only while it runs, so on its thread this waits for no more than is already on its way.
    bool WaitFor(MsgTypes type, int count = 1) const;

private:
    mutable std::mutex mutex;
    mutable std::condition_variable grown;
    std::deque<Entry> entries;
};

}  // namespace wm::sandbox
