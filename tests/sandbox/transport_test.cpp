#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "sandbox/server/game_server.h"
#include "sandbox/server/transport.h"

namespace wm::sandbox {
namespace {

struct Deaf final : Transport::Listener {
    void OnOpened(int, int, int) override {}
    void OnReceived(int, std::string_view) override {}
    void OnClosed(int) override {}
    void OnTick() override {}
};

// A write from another thread races the transport's own ending of the write before it, and may leave its
// bytes unsent for good; so such a call fails at once.
TEST(TransportThread, ItsCallsWorkOnlyOnItsOwnThread) {
    Deaf listener;
    Transport transport(listener);
    int port = 0;
    transport.Run([&] { port = transport.Listen(); });
    EXPECT_FALSE(transport.IsOwnThread());

    const std::vector<std::function<void()>> calls = {
        [&] { transport.Listen(); },          [&] { transport.SetListening(port, false); },
        [&] { transport.Write(1, "bytes"); }, [&] { transport.Close(1); },
        [&] { transport.Reset(1); },
    };
    for (const auto& call : calls) {
        EXPECT_THROW(call(), Error);
        EXPECT_NO_THROW(transport.Run(call));
    }
}

TEST(TransportThread, TheServersSessionsAreReachedThroughItsRun) {
    GameServer server;
    EXPECT_THROW(server.Sessions(), Error);
    EXPECT_THROW(server.FindSession(1), Error);
    server.Run([&] {
        EXPECT_TRUE(server.Sessions().empty());
        EXPECT_FALSE(server.FindSession(1));
    });
}

}  // namespace
}  // namespace wm::sandbox
