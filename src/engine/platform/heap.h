#pragma once

/// The C library's heap, as the game's memory needs it.
namespace wm::Heap {

/// Hands the pages that the heap holds free back to the system. Worth it after much has been freed, as at a
/// scene change; it takes a few milliseconds.
void ReturnFreePages();

}  // namespace wm::Heap
