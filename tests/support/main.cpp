#include <gmock/gmock.h>

#include "engine/base/random.h"
#include "engine/gui/gui_input.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/folders.h"
#include "engine/platform/host_bridge.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace {

// Nodes that a test leaves would run on in the next one, with callbacks into the test's dead locals; its
// bundle resolver would answer for the next one's bundles, and keep its prefabs alive; the guard of its last
// tap would swallow the next one's first touch, since each test's clock starts again; what its host sent and
// the game had not yet heard would reach the next one.
class TestSweep : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        wm::SceneLoop::Shutdown();
        wm::Assets::SetResolver(nullptr);
        wm::GuiInput::Reset();
        wm::HostBridge::Reset();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    wm::Random::Seed(1);
    wm::test::InstallLogCheck();
    // Listeners end a test in reverse order: the sweep runs first, so the log check sees what it logs.
    testing::UnitTest::GetInstance()->listeners().Append(new TestSweep);
    const wm::test::TempFolder home;
    wm::Folders::Override(home / "wildmere");
    return RUN_ALL_TESTS();
}
