#pragma once

#include "sandbox/server/game_server.h"
#include "support/temp_folder.h"

namespace wm::test {

/// A sandbox game server of a test's own, whose state lives as long as the test. A fixture derives from it
/// after its test base, so that the server starts after the game's modules and stops before them.
struct OwnSandbox {
    TempFolder folder;
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
};

}  // namespace wm::test
