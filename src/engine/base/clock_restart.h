#pragma once

namespace wm::Time {

/// For tests: the frame clock's time as it stood before the first frame, at the normal scale, as a test that
/// counts from the game's start needs it whatever ran before it in the process. The frame count goes on.
void Restart();

}  // namespace wm::Time
