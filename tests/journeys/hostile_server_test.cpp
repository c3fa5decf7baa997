#include <random>

#include "support/game/journey.h"
#include "support/game/record_forger.h"
#include "support/game/thorough.h"

namespace wm {
namespace {

using test::Journey;

// Errors are expected. What this finds is crashes, hangs, the sanitizers' reports and runaway growth.
TEST_F(Journey, HostileServer) {
    constexpr int kMostNodes = 100000;
    constexpr int kMessagesPerFrame = 8;
    const int frames = test::ThoroughSeed() ? 20000 : 400;
    const List<test::MessageKind> kinds = test::ServerMessages();
    ASSERT_GT(kinds.Count(), 500);
    EnterWorld();
    test::AllowErrors("");
    Server().Stall();

    std::mt19937 random(test::ThoroughSeed().value_or(1));
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    test::RecordForger forger(pick);
    for (int frame = 0; frame < frames; ++frame) {
        for (int count = 0; count < kMessagesPerFrame; ++count) {
            forger.Deliver(kinds[pick(kinds.Count())]);
        }
        Step();
        ASSERT_LT(Node::LiveCount(), kMostNodes);
    }
}

}  // namespace
}  // namespace wm
