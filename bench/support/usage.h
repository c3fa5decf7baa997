#pragma once

namespace wm::bench {

/// The CPU time that this thread has used.
double ThreadMilliseconds();

/// The most memory that the process has held.
double PeakResidentMegabytes();

}  // namespace wm::bench
