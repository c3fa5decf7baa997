/*
 * Starts the client against a web service that announces a version and an update tag, and checks
 * whether the version box appears and how the start goes on. Announce comes before the start in
 * each test, so that the settings are in place when the client asks for them.
 */
#include "app/game_data_center.h"
#include "core/local_save.h"
#include "engine/io/files.h"
#include "engine/platform/application.h"
#include "engine/platform/browser.h"
#include "engine/script/library_signature.h"
#include "hotupdate/il_app.h"
#include "sandbox/sandbox.h"
#include "support/game/journey.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;
using enum QNSDKEnumUpdateClientTag;

constexpr char kDownloadPage[] = "https://example.org/new-client";

// Also stores the agreement as accepted, so that it does not stand in the way of the start.
void Announce(sandbox::Sandbox& sandbox, const char* version, QNSDKEnumUpdateClientTag tag) {
    LocalSave::SetBool(LocalSaveDef::ACCEPT_AGREEMENT_SIGN, true);
    sandbox.Web().Configure([&](sandbox::WebSettings& settings) {
        settings.latestVersion = version;
        settings.updateTag = static_cast<int>(tag);
        settings.downloadUrl = kDownloadPage;
    });
}

TEST_F(Journey, ClientUpdate_OfferedAndDeclined) {
    Announce(Sandbox(), "1.1.0", TIP_UPDATE);
    StartInstalled();
    WaitFor("VersionBoxUI");
    // The script app stays unstarted while the box waits for an answer; declining lets the start
    // go on.
    EXPECT_FALSE(ILApp::Instance().IsStarted());
    Tap("VersionBoxUI/NoButton");
    WaitForLoginStage();
    EXPECT_TRUE(ILApp::Instance().IsStarted());
}

TEST_F(Journey, ClientUpdate_Forced) {
    std::string opened;
    // Catches the address in a local string instead of opening a browser.
    Browser::SetOpener([&](const std::string& url) { opened = url; });
    Announce(Sandbox(), "2.0.0", FORCE_UPDATE);
    StartInstalled();
    WaitFor("VersionBoxUI");
    // Ten seconds without a tap show that the launch stage does not move on by itself.
    RunFor(10);
    EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGameStage::eGS_Launch));
    EXPECT_FALSE(IsShown("VersionBoxUI/NoButton"));
    Tap("VersionBoxUI/OkButton");
    EXPECT_EQ(opened, kDownloadPage);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Journey, ClientUpdate_Unannounced) {
    // The same version as in the forced case, so the tag alone keeps the box away.
    Announce(Sandbox(), "2.0.0", NOT_UPDATE);
    StartToLogin();
    EXPECT_FALSE(IsShown("VersionBoxUI"));
}

TEST_F(Journey, ClientUpdate_ScriptOnly) {
    // The added line defines a type that the packaged library lacks, so finding Novelty later
    // proves that the downloaded copy was loaded.
    const std::string library =
        Files::Read(WM_CONTENT_DIR "/package/KRX/library.lua") + "\nHot.Novelty = {}\n";
    sandbox::ResourceServer& resources = Sandbox().Resources();
    // The row's name, new, is the folder of the files below, and its version matches the announced
    // 1.0.1.
    resources.Put("KRX/Linux/ilhotfixed.txt",
                  "libraries\nID\tName\tNextHotFixedID\tVersion\n1\tnew\t-1\t1.0.1\n");
    resources.Put("KRX/Linux/new/library.lua", library);
    // The signature covers the exact bytes served above, added line included; a later change to
    // the text would need a new one.
    resources.Put("KRX/Linux/new/library.lua.sig",
                  LibrarySignature::Sign(library, Files::Read(WM_CONTENT_DIR "/keys/library.key")));
    Announce(Sandbox(), "1.0.1", FORCE_UPDATE);
    StartToLogin();
    EXPECT_FALSE(IsShown("VersionBoxUI"));
    EXPECT_TRUE(ILApp::Instance().HasType("Novelty"));
}

}  // namespace
}  // namespace wm
