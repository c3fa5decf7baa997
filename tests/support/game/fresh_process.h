#pragma once

namespace wm::test {

/// Forgets what a game left in the process (the tables, the singletons, the script library's objects, the
/// vest edition), as a new process has none of it.
void ForgetTheLastGame();

}  // namespace wm::test
