#pragma once

#include "support/game/fresh_process.h"
#include "support/game/window_test.h"

namespace wm::test {

/// Forgets, once the game it stands before has ended, what that game left in the process. Repetitions asked
/// for in one run share a process, and the singletons would hand the next game this one's: its count of
/// windows preloaded, by which the next would skip its preloads and load a window at its first open.
class EndsAsAProcessDoes {
public:
    EndsAsAProcessDoes() = default;
    EndsAsAProcessDoes(const EndsAsAProcessDoes&) = delete;
    EndsAsAProcessDoes& operator=(const EndsAsAProcessDoes&) = delete;
    ~EndsAsAProcessDoes() { ForgetTheLastGame(); }
};

/// The windows' test fixture for a benchmark, which runs it by hand rather than as a test. Each game starts
/// as in a process of its own.
class WindowBench : private EndsAsAProcessDoes, public WindowTest {
public:
    using WindowTest::Receive;
    using WindowTest::Settle;

private:
    void TestBody() override {}
};

}  // namespace wm::test
