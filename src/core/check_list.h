#pragma once

#include "engine/base/list.h"
#include "engine/base/tracked.h"

namespace wm {

/// Those who are asked before something may happen, each once, in the order they joined. One that is
/// `Tracked` is passed over once it has died; any other must leave before it does.
template <class Check>
class CheckList {
public:
    void Add(Check* check) {
        entries.RemoveAll([](const Entry& entry) { return entry.watch.Died(); });
        if (!entries.Any([&](const Entry& entry) { return entry.check == check; })) {
            entries.push_back({check, Watch(dynamic_cast<const Tracked*>(check))});
        }
    }

    void Remove(const Check* check) {
        entries.RemoveAll([&](const Entry& entry) { return entry.check == check; });
    }

    /// The first whose answer is false, or null. Those after it are not asked.
    Check* FirstToRefuse(bool (Check::*question)()) const {
        for (const Entry entry : entries) {
            if (!entry.watch.Died() && !(entry.check->*question)()) {
                return entry.check;
            }
        }
        return nullptr;
    }

private:
    struct Entry {
        Check* check;
        Watch watch;
    };

    List<Entry> entries;
};

}  // namespace wm
