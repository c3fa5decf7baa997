#pragma once

#include <functional>
#include <string_view>

#include "sandbox/server/game_server.h"
#include "support/game/window_test.h"
#include "support/temp_folder.h"

namespace wm::test {

/// A `WindowTest` with a sandbox game server of its own, whose state lives as long as the test. The client
/// stays away from it until `EnterWorld`; until then the sandbox only makes records, such as its pets.
class SandboxWindowTest : public WindowTest {
protected:
    /// A new role at the server's gate (`EnterWorldAtGate`), with `arrange` run in its session; then the
    /// client, the server and the windows settle.
    void EnterWorld(const std::function<void(sandbox::Session&)>& arrange = {});

    /// A command for the role, and what follows from it.
    void Gm(std::string_view command);

    TempFolder folder;
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
};

}  // namespace wm::test
