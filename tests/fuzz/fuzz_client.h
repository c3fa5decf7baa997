#pragma once

#include "engine/platform/folders.h"
#include "support/temp_folder.h"

namespace wm::fuzz {

/// A test's fixture as the program's one client, since the game starts once in a process. It keeps what
/// earlier inputs did to it, so a fault may need the run's -seed as well as its last input.
template <class Fixture>
Fixture& TheClient() {
    struct Home {
        Home() { Folders::Override(folder / "wildmere"); }

        test::TempFolder folder;
    };
    struct Client : Home, Fixture {
        void TestBody() override {}
    };
    // At exit, a thread's objects go before the static ones that they use.
    thread_local Client client;
    return client;
}

}  // namespace wm::fuzz
