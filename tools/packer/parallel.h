#pragma once

#include <cstddef>
#include <functional>

namespace wm::pack {

// Calls `work` with every index below `count`, on several threads. All calls are made even if some throw;
// the exception of the lowest index is then passed on.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace wm::pack
