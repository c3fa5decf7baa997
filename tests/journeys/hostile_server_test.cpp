#include <gmock/gmock.h>

#include <random>

#include "net/frame.h"
#include "sandbox/server/session.h"
#include "support/game/journey.h"
#include "support/game/record_forger.h"
#include "support/game/thorough.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::Journey;

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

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

// A frame that does not decode reaches no handler that takes its record: the dispatcher drops it, and no
// handler throws on the missing record (which would be an error in the log).
TEST_F(Journey, HostileServer_FramesThatDoNotDecode) {
    // A key that never ends.
    const std::string kBrokenBody = "\x80";
    constexpr std::string_view kDropped = "whose body does not decode is dropped";
    // Most kinds have a handler that takes the record once the role is in the world.
    constexpr int kLeastDropped = 300;
    EnterWorld();
    Server().Stall();
    int sent = 0;
    for (const test::MessageKind& kind : test::ServerMessages()) {
        if (std::string(EnumName(kind.type)).starts_with("MSG_CLIENT_")) {
            continue;
        }
        Server().WithSession(
            [&](sandbox::Session& session) { session.SendRaw(Frame(kind.type, kBrokenBody).Bytes()); });
        ++sent;
        Step();
    }
    Step();
    ASSERT_GT(sent, 500);
    EXPECT_GE(Occurrences(test::LoggedText(), kDropped), kLeastDropped);
    EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace wm
