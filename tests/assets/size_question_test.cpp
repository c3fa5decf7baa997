/*
 * Checks when the game asks the player before it downloads an update. The fixture serves one real
 * bundle and lets each test publish a list, whose size column alone claims how much there is to
 * fetch. A test then starts the bundle manager, taps a button where one is expected, and watches
 * for the saved resource version that marks the hand-over.
 */
#include "app/game_data_center.h"
#include "assets/game_ab_mgr.h"
#include "core/local_save.h"
#include "core/md5_utility.h"
#include "engine/io/http.h"
#include "engine/platform/package.h"
#include "sandbox/http/resource_server.h"
#include "support/game/archives.h"
#include "support/game/window_test.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

constexpr int kMebibyte = 1024 * 1024;

class UpdateQuestions : public test::WindowTest {
protected:
    UpdateQuestions() {
        folder.Write("version.txt", "5");
        server.emplace(folder / "");
        // The folder does not exist, so nothing can come from the package.
        Package::SetFolder(folder / "no package");
        Serve(MD5Utility::GetABPathMD5String("a/b"), test::MakeBundleArchive("a/b", "text"));
        GameDataCenter::Instance().GameClientInfo().resUrl = server->Url();
        GameDataCenter::Instance().GameClientInfo().remoteResVersion = server->ResVersion();
        // Simulated time stands still while a request is open, so the speed of the real exchange
        // does not use up the limits of the waits.
        HoldClockWhile([] { return Http::UnansweredCount() > 0; });
    }

    void Serve(const std::string& name, std::string bytes) {
        server->Put("assetbundle/Linux/5/" + name, std::move(bytes));
    }

    void ServeList(const std::string& rows) {
        Serve(AssetBundleConst::LZMAASSETBUNDLEINFOFILE, "list\nAssetName\tSize\tABHash\tVersion\n" + rows);
    }

    // The size is only claimed; the archive served is a small one, so the limit can be tested
    // without moving a mebibyte.
    void ListDownloadOf(int bytes) { ServeList(Format("a/b\t{0}\tx\t1\n", bytes)); }

    bool HandsOver() {
        return RunUntil([] { return LocalSave::GetInt(LocalSaveDef::RES_VERSION) == 5; }, 2);
    }

    test::TempFolder folder;
    // Made in the constructor's body, once version.txt lies in the folder that it serves.
    std::optional<sandbox::ResourceServer> server;
};

TEST_F(UpdateQuestions, OneMebibyteIsFetchedUnasked) {
    ListDownloadOf(kMebibyte);
    GameABMgr::Instance().Start();
    EXPECT_TRUE(HandsOver());
    EXPECT_TRUE(GameABMgr::Instance().IsHaveAB("a/b"));
}

TEST_F(UpdateQuestions, OneByteMoreWaitsForAYes) {
    ListDownloadOf(kMebibyte + 1);
    GameABMgr::Instance().Start();
    EXPECT_FALSE(HandsOver());
    // Up to the question, only the list has been asked for.
    EXPECT_EQ(server->Host().Requests().Count(), 1);
    Tap("HotUpdateUI/YesButton");
    EXPECT_TRUE(HandsOver());
}

TEST_F(UpdateQuestions, ABundleThatFailsIsLeftOutAndTheGameStartsAllTheSame) {
    test::AllowErrors("Expand Add Patch Err");
    test::AllowErrors("Could not unpack");
    ListDownloadOf(1);
    // Damages a single reply for this bundle. The version is still saved, but the bundle is
    // missing.
    server->Host().SetFault(sandbox::WebFault::Corrupt, MD5Utility::GetABPathMD5String("a/b"), 1);
    GameABMgr::Instance().Start();
    EXPECT_TRUE(HandsOver());
    EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("a/b"));
}

TEST_F(UpdateQuestions, WithNoBundleAnywhereThePlayerMayTryAgain) {
    ServeList("");
    GameABMgr::Instance().Start();
    EXPECT_FALSE(HandsOver());
    test::ExpectError("No game files");
    // The list changes before the tap, so the retry succeeds only if it reads the list again.
    ListDownloadOf(1);
    TapText("Retry");
    EXPECT_TRUE(HandsOver());
}

}  // namespace
}  // namespace wm
