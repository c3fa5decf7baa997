// The openings' timings leave out the harness's questions to the sandbox, so each must be counted.
#include <chrono>
#include <thread>

#include "support/harness.h"

namespace wm {
namespace {

using namespace std::chrono_literals;

class HeldClock : public test::GuiTest {};

TEST_F(HeldClock, EveryAnswerOfWhatHoldsTheClockIsCountedAsAskingTime) {
    constexpr auto kAnswerTakes = 5ms;
    int asked = 0;
    HoldClockWhile([&] {
        std::this_thread::sleep_for(kAnswerTakes);
        return ++asked < 3;
    });
    Step();
    EXPECT_EQ(asked, 3);
    EXPECT_GE(AskingTime(), 3 * kAnswerTakes);
}

}  // namespace
}  // namespace wm
