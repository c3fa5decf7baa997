/*
 * Takes the library update through its whole course against a local resource server: fetching the
 * list, downloading libraries with their signatures, checking and storing them, and starting one.
 * The fixture sets up folders, keys and the wanted version 1.0.5, then hands the manager the login
 * server's version answer. Each library text defines one type named after itself, so asking for a
 * type tells which library ran.
 */
#include <gmock/gmock.h>

#include "app/game_data_center.h"
#include "assets/resource_path.h"
#include "config/message_config.h"
#include "core/base64.h"
#include "core/client_config.h"
#include "core/local_save.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/platform/folders.h"
#include "engine/platform/package.h"
#include "engine/script/library_signature.h"
#include "hotupdate/hot_app.h"
#include "hotupdate/hot_fixed_il_ab_mgr.h"
#include "hotupdate/il_app.h"
#include "sandbox/http/resource_server.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

using enum LoginVersionError;

class LibraryUpdate : public test::GuiTest {
protected:
    LibraryUpdate() {
        Folders::Override(folder / "data");
        Package::SetFolder(WM_CONTENT_DIR "/package");
        ClientConfig::Current().libraryPublicKey = Files::Read(WM_CONTENT_DIR "/keys/library.pub");
        PreMessageConfigMgr::Instance().Load(Files::Read(WM_CONTENT_DIR "/server/PreMessage.txt"));
        GameDataCenter::Instance().InitGameVersionInfo();
        GameDataCenter::Instance().GameClientInfo().newClientVersion = "1.0.5";
        GameDataCenter::Instance().GameClientInfo().resUrl = server.Url();
        // The clock stands while a request is unanswered, so a slow answer does not use up the
        // seconds that the manager waits between tries.
        HoldClockWhile([] { return Http::UnansweredCount() > 0; });
        // The manager is a singleton and outlives the fixture, to which this listener points. The
        // listener goes when the manager is replaced after the test.
        manager.OnILHotfixedFinishedAction.Add(nullptr, [this] { ++finishes; });
    }

    // The doubled braces are the format's escape for single ones: "low" gives `Hot.low = {}`.
    static std::string Library(std::string_view name) { return Format("Hot.{0} = {{}}", name); }

    static std::string Sign(std::string_view library) {
        return LibrarySignature::Sign(library, Files::Read(WM_CONTENT_DIR "/keys/library.key"));
    }

    static std::filesystem::path Local(std::string_view name) {
        return std::filesystem::path(ResourcePath::GetPersistDataFilePath()) / "KRX" / name;
    }

    // The list has a title line before its column names. The row "7\thigh\t-1\t1.0.5" is library
    // 7, named high, for version 1.0.5.
    static std::string VersionList(std::string_view rows) {
        return "libraries\nID\tName\tNextHotFixedID\tVersion\n" + std::string(rows);
    }

    static void Store(const std::string& name, const std::string& library) {
        Files::WriteAtomically(Local(name + "/library.lua"), library);
        Files::WriteAtomically(Local(name + "/library.lua.sig"), Sign(library));
    }

    void Publish(const std::string& name, const std::string& library) {
        server.Put("KRX/Linux/" + name + "/library.lua", library);
        server.Put("KRX/Linux/" + name + "/library.lua.sig", Sign(library));
    }

    void PublishList(std::string_view rows) { server.Put("KRX/Linux/ilhotfixed.txt", VersionList(rows)); }

    void Update() {
        manager.OnCheckLoginVersionAction(LoginVersionError_BugVersionError, {});
        ASSERT_TRUE(RunUntil([this] { return finishes > 0; }));
        EXPECT_EQ(finishes, 1);
    }

    static bool Runs(std::string_view type) { return ILApp::Instance().HasType(type); }

    test::TempFolder folder;
    sandbox::ResourceServer server{WM_CONTENT_DIR "/server"};
    HotFixedILABMgr& manager = HotFixedILABMgr::Instance();
    int finishes = 0;
};

TEST_F(LibraryUpdate, ThePackagesLibraryRunsWhenNothingIsNewer) {
    // This answer starts nothing, not even the package's library. The next one, without an error,
    // starts it within the call, so finishes is 1 with no frame run and no request sent.
    manager.OnCheckLoginVersionAction(LoginVersionError_BigVersionError, {});
    EXPECT_FALSE(ILApp::Instance().IsStarted());
    manager.OnCheckLoginVersionAction(LoginVersionError_None, {});
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(HotApp::IsModuleFinished());
    HotApp::OnLoadAllConfigFinished();
    EXPECT_TRUE(HotApp::IsModuleFinished() && HotApp::IsCfgLoadFinished() && HotApp::IsUILoadFinished());
    EXPECT_TRUE(server.Host().Requests().empty());
}

TEST_F(LibraryUpdate, TheHighestLibraryOfTheNewestVersionRuns) {
    PublishList("3\tlow\t-1\t1.0.5\n7\thigh\t-1\t01.0.5\n9\tother\t-1\t1.0.4\n");
    for (const char* name : {"low", "high", "other"}) {
        Publish(name, Library(name));
    }
    // The first two requests for the list are refused, so the update has to ask again. Versions
    // compare by their numbers: 01.0.5 equals 1.0.5. Of 3 and 7 the higher runs, though low is
    // stored too; 9 belongs to an older version and is not even requested.
    server.Host().SetFault(sandbox::WebFault::Refuse, "ilhotfixed", 2);
    Update();
    EXPECT_TRUE(Runs("high"));
    EXPECT_FALSE(Runs("low") || Runs("HotApp"));
    EXPECT_EQ(Files::Read(Local("low/library.lua")), Library("low"));
    EXPECT_TRUE(server.Host().Requests("other").empty());
    EXPECT_EQ(LocalSave::GetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION), "1.0.5");
}

TEST_F(LibraryUpdate, TheListIsAskedForEverySecondUntilItComesWithoutTroublingThePlayer) {
    PublishList("1\tnew\t-1\t1.0.5\n");
    Publish("new", Library("new"));
    server.Host().SetFault(sandbox::WebFault::Refuse, "ilhotfixed", 4);
    int listShown = 0;
    manager.onLoadILHotFixedProgressAction.Add(
        nullptr, [&](const std::string& file) { listShown += file == "ilhotfixed.txt" ? 1 : 0; });
    Update();
    // Four refused requests and the one that succeeds make five, and the progress action names the
    // list each time.
    EXPECT_EQ(listShown, 5);
    EXPECT_EQ(server.Host().Requests("ilhotfixed").Count(), 5);
    EXPECT_TRUE(Runs("new"));
}

TEST_F(LibraryUpdate, ATamperedDownloadOrAnEscapingNameLeavesTheOldFiles) {
    LocalSave::SetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION, "1.0.0");
    Store("old", Library("old"));
    PublishList("1\t..\t-1\t1.0.5\n2\tnew\t-1\t1.0.5\n");
    Publish("new", Library("new"));
    // Replaces the library but not its signature, which still belongs to the first text. The name
    // ".." would lead out of the library folder and is refused before a request: the two requests
    // counted below are new's library and its signature. Each row logs one error.
    server.Put("KRX/Linux/new/library.lua", Library("forged"));
    Update();
    EXPECT_EQ(test::ExpectError("cannot be used"), 2);
    EXPECT_TRUE(Runs("HotApp"));
    EXPECT_FALSE(Runs("forged"));
    EXPECT_FALSE(exists(Local("new/library.lua")));
    EXPECT_EQ(Files::Read(Local("old/library.lua")), Library("old"));
    EXPECT_EQ(server.Host().Requests("library.lua").Count(), 2);
}

TEST_F(LibraryUpdate, StoredLibrariesAreCheckedAgainAndNotFetched) {
    LocalSave::SetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION, "1.0.5");
    // The saved version is already the wanted one, so the stored list serves and the server is not
    // asked. The edited library no longer fits its signature and is deleted; the other runs.
    Files::WriteAtomically(Local("ilhotfixed.txt"),
                           VersionList("1\tedited\t-1\t1.0.5\n2\tsound\t-1\t1.0.5\n"));
    Store("sound", Library("sound"));
    Store("edited", Library("edited"));
    Files::WriteAtomically(Local("edited/library.lua"), Library("forged"));
    Update();
    test::ExpectError("edited");
    EXPECT_TRUE(Runs("sound"));
    EXPECT_FALSE(exists(Local("edited/library.lua")));
    EXPECT_TRUE(server.Host().Requests().empty());
}

// The first start wins even when its library will not load: the package's one does not run after it.
TEST_F(LibraryUpdate, ALibraryThatWillNotLoadLeavesTheGameWithoutOne) {
    PublishList("1\tbroken\t-1\t1.0.5\n");
    Publish("broken", "this is no script");
    // The signature is right, so the library passes the check and fails only when it is loaded.
    // The version is saved all the same.
    Update();
    test::ExpectError("library.lua:1");
    EXPECT_TRUE(ILApp::Instance().IsStarted());
    EXPECT_FALSE(Runs("HotApp"));
    EXPECT_EQ(LocalSave::GetString(LocalSaveDef::HOTFIX_IL_CLIENTVERSION), "1.0.5");
}

// The package is trusted as the program is: only what comes from the server is checked.
TEST_F(LibraryUpdate, ThePackagesLibraryRunsWhateverKeyTheConfigurationHolds) {
    ClientConfig::Current().libraryPublicKey =
        Base64::Encode(LibrarySignature::PublicKeyOf(LibrarySignature::NewPrivateKey()));
    manager.OnCheckLoginVersionAction(LoginVersionError_None, {});
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Runs("HotApp"));
}

TEST_F(LibraryUpdate, WithoutAnyLibraryTheStartGoesOn) {
    Package::SetFolder(folder / "no package");
    manager.OnCheckLoginVersionAction(LoginVersionError_None, {});
    test::ExpectError("the package has no");
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Runs("HotApp"));
    EXPECT_TRUE(HotApp::IsModuleFinished() && HotApp::IsCfgLoadFinished() && HotApp::IsUILoadFinished());
}

}  // namespace
}  // namespace wm
