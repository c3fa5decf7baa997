#pragma once

#include <cstddef>

/// The C library's heap, as the game's memory needs it.
namespace wm::Heap {

/// Hands the pages that the heap holds free back to the system. Worth it after much has been freed, as at a
/// scene change; it takes a few milliseconds.
void ReturnFreePages();

/// Asks for large pages under a new buffer of megabytes before it is first written: filling it then takes a
/// fault for every 2 MB rather than for every 4 kB. Its whole large pages only; where there are none to be
/// had the small ones serve as before.
void PreferLargePages(void* buffer, std::size_t size);

}  // namespace wm::Heap
