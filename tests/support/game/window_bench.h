#pragma once

#include "support/game/window_test.h"

namespace wm::test {

/// The windows' test fixture for a benchmark, which runs it by hand rather than as a test.
class WindowBench : public WindowTest {
public:
    using WindowTest::Receive;
    using WindowTest::Settle;

private:
    void TestBody() override {}
};

}  // namespace wm::test
