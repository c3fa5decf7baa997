#pragma once

namespace wm::bench {

/// The CPU time that this thread has used.
double ThreadMilliseconds();

/// The most memory that the process has held.
double PeakResidentMegabytes();

/// The memory that the process holds now.
double ResidentMegabytes();

/// What is allocated now.
double HeapKilobytes();

}  // namespace wm::bench
