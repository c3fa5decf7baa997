#include <random>

#include "net/frame.h"
#include "sandbox/server/session.h"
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

// A frame that does not decode changes nothing: no handler may take the missing record for one.
TEST_F(Journey, HostileServer_FramesThatDoNotDecode) {
    // A key that never ends.
    const std::string kBrokenBody = "\x80";
    EnterWorld();
    Server().Stall();
    for (const test::MessageKind& kind : test::ServerMessages()) {
        if (std::string(EnumName(kind.type)).starts_with("MSG_CLIENT_")) {
            continue;
        }
        Server().WithSession(
            [&](sandbox::Session& session) { session.SendRaw(Frame(kind.type, kBrokenBody).Bytes()); });
        Step();
    }
    Step();
}

}  // namespace
}  // namespace wm
