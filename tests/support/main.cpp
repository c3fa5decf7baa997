#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/base/random.h"
#include "engine/gui/gui_input.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/settings_store.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/folders.h"
#include "engine/platform/host_bridge.h"
#include "engine/platform/input.h"
#include "engine/platform/mouse.h"
#include "engine/platform/package.h"
#include "engine/scene/scene_loop.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace {

// Nodes that a test leaves would run on in the next one, with callbacks into the test's dead locals; its
// bundle resolver would answer for the next one's bundles, and keep its prefabs alive; the guard of its last
// tap would swallow the next one's first touch, since each test's clock starts again, and its pointer,
// touches, keys and buttons would still be there; what its host sent and the game had not yet heard would
// reach the next one, and so would the settings and files it wrote and the package folder it chose. A
// settings file that it opened would be written again after its folder had gone, making the folder anew.
class TestSweep : public testing::EmptyTestEventListener {
public:
    explicit TestSweep(std::filesystem::path folders) : folders(std::move(folders)) {}

private:
    void OnTestEnd(const testing::TestInfo&) override {
        wm::SceneLoop::Shutdown();
        wm::Assets::SetResolver(nullptr);
        wm::GuiInput::Reset();
        wm::Input::Reset();
        ReleaseMouse();
        wm::HostBridge::Reset();
        wm::Package::SetFolder({});
        wm::SettingsStore::Shared().Close();
        wm::CredentialStore::Shared().DeleteAll();
        EmptyFolders();
    }

    static void ReleaseMouse() {
        for (const auto button : {wm::Mouse::Button::Middle, wm::Mouse::Button::Right}) {
            wm::Mouse::SetHeld(button, false);
        }
    }

    // The folders stay, since a path to one may be kept.
    void EmptyFolders() const {
        std::error_code error;
        std::vector<std::filesystem::path> entries;
        for (const auto& folder : std::filesystem::directory_iterator(folders, error)) {
            for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
                entries.push_back(entry.path());
            }
        }
        for (const auto& entry : entries) {
            std::filesystem::remove_all(entry, error);
        }
    }

    std::filesystem::path folders;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    wm::Random::Seed(1);
    wm::test::InstallLogCheck();
    const wm::test::TempFolder home;
    // A death test's process ends without unwinding, and a killed one cannot clean up: what they and every
    // other temporary folder hold goes below this one.
    setenv("TMPDIR", (home / "").c_str(), 1);
    wm::Folders::Override(home / "wildmere");
    // Listeners end a test in reverse order: the sweep runs first, so the log check sees what it logs.
    testing::UnitTest::GetInstance()->listeners().Append(new TestSweep(home / "wildmere"));
    return RUN_ALL_TESTS();
}
