#pragma once

#include <algorithm>

#include "support/game/window_test.h"
#include "ui/framework/base_ui.h"
#include "ui/ui_init_mgr.h"

namespace wm::test {

/// The windows' test fixture for a benchmark, which runs it by hand rather than as a test.
class WindowBench : public WindowTest {
public:
    using WindowTest::Receive;
    using WindowTest::Settle;

    /// Loads and builds `window` ahead as the game does before the login or on its way into the world, when
    /// it is on one of the game's two lists of windows to load then: the player's first open of such a
    /// window finds it loaded. A window that is on neither is left for its first open to load.
    void LoadAheadAsTheGameDoes(BaseUI& window) {
        UIInitMgr& preloads = UIInitMgr::Instance();
        preloads.Init();
        const auto isListed = [&](const List<Handle<BaseUI>>& windows) {
            return std::ranges::any_of(
                windows, [&](const Handle<BaseUI>& listedWindow) { return listedWindow.Get() == &window; });
        };
        const bool listed =
            isListed(preloads.GetPreLoadUIList()) || isListed(preloads.GetEnterGameLoadUIList());
        if (listed && window.CheckLoadResource()) {
            window.Init();
        }
    }

    /// Loads and builds every window that the game loads at start and on its way into the world, the HUD
    /// among them, a frame each as the game does, so that a player who taps a window finds them loaded and
    /// their layouts' templates let go.
    void LoadTheGamesWindowsAhead() {
        UIInitMgr& preloads = UIInitMgr::Instance();
        preloads.Init();
        for (const List<Handle<BaseUI>>* windows :
             {&preloads.GetPreLoadUIList(), &preloads.GetEnterGameLoadUIList()}) {
            for (const Handle<BaseUI>& window : *windows) {
                if (window && window->CheckLoadResource()) {
                    window->Init();
                }
                Step();
            }
        }
    }

private:
    void TestBody() override {}
};

}  // namespace wm::test
