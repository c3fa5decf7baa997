#include "core/singleton.h"

#include <mutex>
#include <utility>

#include "engine/base/list.h"

namespace wm {
namespace {

std::recursive_mutex& MakingLock() {
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

List<void (*)()>& Made() {
    static List<void (*)()>& made = *new List<void (*)()>;
    return made;
}

}  // namespace

void ISingleton::LockMaking() {
    MakingLock().lock();
}

void ISingleton::UnlockMaking() {
    MakingLock().unlock();
}

void ISingleton::Remember(void (*forget)()) {
    Made().push_back(forget);
}

void ISingleton::ForgetAll() {
    // A destructor may use a singleton that has already gone: that one is made again, new, and stays.
    const std::lock_guard lock(MakingLock());
    const List<void (*)()> made = std::exchange(Made(), {});
    for (void (*const forget)() : made) {
        forget();
    }
}

}  // namespace wm
