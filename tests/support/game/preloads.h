#pragma once

namespace wm::test {

/// As the start-up's background loading leaves things: its windows and tables loaded, so that a stage switch
/// past the login need not wait for them.
void FinishPreloads();

}  // namespace wm::test
