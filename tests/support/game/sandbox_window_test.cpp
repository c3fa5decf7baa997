#include "support/game/sandbox_window_test.h"

#include "sandbox/server/gm_commands.h"
#include "support/game/wire.h"

namespace wm::test {

void SandboxWindowTest::EnterWorld(const std::function<void(sandbox::Session&)>& arrange) {
    EnterWorldAtGate(server, [&](sandbox::Session& session) {
        if (arrange) {
            arrange(session);
        }
    });
    Settle(server);
}

void SandboxWindowTest::Gm(std::string_view command) {
    server.WithSession([command](sandbox::Session& session) { sandbox::RunGmCommand(session, command); });
    Settle(server);
}

}  // namespace wm::test
