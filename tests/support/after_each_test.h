#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace wm::test {

/// Runs `reset` as each test of the program ends, for state that a new process would not have. Gives true, so
/// that a file registers it as the program starts:
///
///     [[maybe_unused]] const bool isListening = test::AfterEachTest([] { Thing::Instance() = Thing(); });
inline bool AfterEachTest(std::function<void()> reset) {
    class Listener : public testing::EmptyTestEventListener {
    public:
        explicit Listener(std::function<void()> reset) : reset(std::move(reset)) {}

    private:
        void OnTestEnd(const testing::TestInfo&) override { reset(); }

        std::function<void()> reset;
    };
    testing::UnitTest::GetInstance()->listeners().Append(new Listener(std::move(reset)));
    return true;
}

}  // namespace wm::test
