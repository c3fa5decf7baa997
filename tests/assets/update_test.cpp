/*
 * Checks bundle updates from the plan to the installed file. A test puts bundles into a temporary
 * package or onto a local server, announces the server's address and number to the client, lets
 * the version manager plan, and then runs the update. Results are read back by loading the
 * bundle's text, from the list of loadable names, from the requests the server has seen and from
 * the failures reported between frames. Further tests cover loading on demand, copying from the
 * package, the vest edition and the policy that decides what is deferred. The managers are shared
 * instances, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <thread>

#include "activities/hunting/hunting_config.h"
#include "app/game_data_center.h"
#include "assets/ab_cache_info.h"
#include "assets/asset_bundle_encryption.h"
#include "assets/asset_bundle_mgr.h"
#include "assets/game_ab_mgr.h"
#include "assets/load_ab_policy_config.h"
#include "assets/load_ab_policy_mgr.h"
#include "assets/pre_load_streaming_assets.h"
#include "assets/resource_path.h"
#include "assets/trvx_ab_mgr.h"
#include "assets/update/asset_bundle_download_data.h"
#include "assets/update/asset_bundle_version_mgr.h"
#include "core/edition.h"
#include "core/local_save.h"
#include "core/md5_utility.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/settings_store.h"
#include "engine/platform/package.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "pets/tables/pet_config.h"
#include "sandbox/http/resource_server.h"
#include "support/game/archives.h"
#include "support/game/tables.h"
#include "support/harness.h"
#include "support/temp_folder.h"
#include "world/areas/area_config.h"
#include "world/npc/npc_config.h"
#include "world/stage/scene_config.h"

namespace wm {
namespace {

using sandbox::WebFault;
using test::AllowErrors;
using test::ExpectError;
using test::MakeBundleArchive;
using testing::ElementsAre;
using testing::Pair;

constexpr const char* kListName = AssetBundleConst::LZMAASSETBUNDLEINFOFILE;
// A title line and the column names; rows of name, size, hash and version are appended to it.
constexpr const char* kListHeader = "bundles\nAssetName\tSize\tABHash\tVersion\n";

std::string Hashed(const std::string& name) {
    return MD5Utility::GetABPathMD5String(name);
}

// What the boot object's loop does for the updates.
Task CheckFailuresEveryFrame() {
    while (true) {
        AssetBundleVersionMgr::Instance().Update();
        co_await NextFrame();
    }
}

class BundleUpdate : public test::GuiTest {
protected:
    BundleUpdate() {
        // The number and an empty list have to be on disk before the server opens the folder.
        folder.Write("server/version.txt", "1");
        folder.Write(std::string("server/assetbundle/Linux/1/") + kListName, kListHeader);
        server.emplace(folder / "server");
        // Nothing exists here until Ship writes it, so a test that ships nothing has an empty
        // package.
        Package::SetFolder(folder / "package");
        AssetBundleMgr::Instance().ServeEngine();
        // Simulated time stands still while a request is open, so that a slow real exchange cannot
        // exhaust a wait.
        HoldClockWhile([] { return Http::UnansweredCount() > 0; });
        versions.onFailDelegate.Add(&lifetime, [this](Ref<AssetBundleDownloadInfo> info, bool isDownload) {
            failures.emplace_back(info->LoadABName, isDownload);
        });
        // Failures are reported from the manager's Update, so without this loop the list of
        // failures would stay empty.
        StartTask(CheckFailuresEveryFrame(), &lifetime);
        AllowErrors("ConfigMgr_0");
        AllowErrors("AssetBundleGameNewestData_");
        AllowErrors("AssetBundleVersionMgr_0");
    }

    // Adds a row and writes the whole list again. The size is a fixed 10, whatever the archive
    // weighs. Shipping a name twice leaves two rows, of which a list keeps the first, so a new
    // version of a shipped bundle needs packageList to be reset beforehand.
    void Ship(const std::string& name, const std::string& text, int version = 1) {
        packageList += Format("{0}\t10\tx\t{1}\n", name, version);
        folder.Write(std::string("package/Linux/") + kListName, packageList);
        folder.Write("package/Linux/" + Hashed(name), MakeBundleArchive(name, text));
    }

    void Publish(const std::string& name, const std::string& text) {
        server->PublishArchive(name, MakeBundleArchive(name, text));
    }

    // Tells the client the server's address and its number at this moment; what is published later
    // is not announced. Clearing the requests makes later counts cover only what follows.
    void Announce() {
        auto& announced = GameDataCenter::Instance().GameClientInfo();
        announced.resUrl = server->Url();
        announced.remoteResVersion = server->ResVersion();
        server->Host().ClearRequests();
    }

    // Returns how many bytes the plan wants to download. Zero is a valid answer, so -1 marks that
    // none has come yet.
    std::int64_t Plan() {
        Announce();
        std::int64_t bytes = -1;
        versions.CheckRemoteAssets([&](std::int64_t size) { bytes = size; });
        EXPECT_TRUE(RunUntil([&] { return bytes >= 0; }));
        return bytes;
    }

    // The plan comes first, because the run works through what it has chosen. The end is also
    // reported when bundles have failed, so callers check the outcome themselves.
    void Update() {
        Plan();
        bool isOver = false;
        versions.StartHotUpdate(false, true, [&] { isOver = true; });
        EXPECT_TRUE(RunUntil([&] { return isOver; }));
    }

    static std::string TextIn(const std::string& bundle) { return Assets::Load<TextAsset>(bundle)->text; }

    test::TempFolder folder;
    std::string packageList = kListHeader;
    std::optional<sandbox::ResourceServer> server;
    AssetBundleVersionMgr& versions = AssetBundleVersionMgr::Instance();
    // The manager outlives the test, which must not hear of its failures once it has gone.
    Tracked lifetime;
    std::vector<std::pair<std::string, bool>> failures;
};

TEST_F(BundleUpdate, InstallsTheNewerCopyAndLaterFetchesOnlyWhatChanged) {
    Publish("a/tie", "server");
    // The package gets the number that the server has just given its copy. On such a tie the
    // package's copy is installed, whereas a/newer is shipped as version 1 and loses to the
    // server.
    Ship("a/tie", "package", server->ResVersion());
    Publish("a/newer", "server");
    Ship("a/newer", "package");
    Publish("a/remote", "server");
    // On the package's list but not on the server's, so it is not installed.
    Ship("a/retired", "package");
    Update();
    EXPECT_THAT(versions.GetCanLoadABNameList().Items(), ElementsAre("a/tie", "a/newer", "a/remote"));
    EXPECT_EQ(TextIn("a/tie"), "package");
    EXPECT_EQ(TextIn("a/newer"), "server");
    EXPECT_EQ(TextIn("a/remote"), "server");

    Update();
    // With an unchanged number not even the list is fetched.
    EXPECT_TRUE(server->Host().Requests().empty());

    Publish("a/remote", "changed");
    Update();
    // One request is for the list and one for the changed bundle.
    EXPECT_EQ(server->Host().Requests().Count(), 2);
    EXPECT_EQ(TextIn("a/remote"), "changed");

    // The saved version still calls this bundle current, so the plan has to look at the disk as
    // well to want it again.
    std::filesystem::remove(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("a/newer"));
    EXPECT_GT(Plan(), 0);
}

// A bad archive is reported and keeps the saved version, but the old bundle was deleted before the
// extraction: the bundle is missing until a later run installs it.
TEST_F(BundleUpdate, ABadArchiveIsReportedAndLeavesTheBundleMissing) {
    AllowErrors("Expand Add Patch Err");
    AllowErrors("_QNLzmaDecompressMgr_0");
    const std::string installed = ResourcePath::GetPersistDataFilePathByHandleLocalUrl("a/b");
    // Installs a good copy first, so that the check for the missing file shows a deletion and not
    // a bundle that was never there. The flag false in the expected failure means that the
    // download succeeded and the step after it did not.
    const auto expectRefused = [&](const std::function<void()>& spoil) {
        Publish("a/b", "old");
        Update();
        ASSERT_TRUE(std::filesystem::exists(installed));
        failures.clear();
        spoil();
        // The check between frames hears of a failure that comes before the last bundle.
        Publish("a/z", "last");
        Update();
        EXPECT_THAT(failures, ElementsAre(Pair("a/b", false)));
        EXPECT_FALSE(versions.GetCanLoadABNameList().Contains("a/b"));
        EXPECT_FALSE(std::filesystem::exists(installed));
    };

    expectRefused([&] {
        // Scrambled under the right name, so only the entry's path is wrong. From the folder of
        // a/b it would lead to b, which the check below finds absent.
        server->PublishArchive("a/b",
                               AssetBundleEncryption::EncryBytes(test::MakeArchive({{"../b"}}, "x"), "a/b"));
    });
    EXPECT_FALSE(std::filesystem::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("b")));

    for (const WebFault fault : {WebFault::Truncate, WebFault::Corrupt}) {
        SCOPED_TRACE(static_cast<int>(fault));
        expectRefused([&] {
            Publish("a/b", "new");
            server->Host().SetFault(fault, Hashed("a/b"), 1);
        });
    }
    // The damage was meant for one reply only. Nothing new is published, and yet the bundle is
    // wanted again and now arrives intact.
    Update();
    EXPECT_EQ(TextIn("a/b"), "new");
}

// A bundle whose download fails is neither done nor failed, and no one hears of it; the cache has let the old
// copy go before the request, and the next plan has the bundle again.
TEST_F(BundleUpdate, ABundleThatDoesNotArriveIsOnlyPlannedAgain) {
    AllowErrors("Cannot fetch the bundle a/b");
    Publish("a/b", "old");
    Update();
    ABCacheMgr& cache = GameABMgr::Instance().GetABCacheMgr();
    for (const WebFault fault : {WebFault::Refuse, WebFault::Drop}) {
        Publish("a/b", "new");
        // Opens the old copy, so that the check after the run can show that the cache let it go.
        ASSERT_TRUE(cache.GetOrLoadAB("a/b"));
        server->Host().SetFault(fault, Hashed("a/b"), 1);
        Plan();
        // Runs the download on its own, without the manager, so that its lists of done and failed
        // bundles can be read.
        RemoteAssetBundleControl download;
        download.Init(versions.GetABDownLoadData()->GetNeedLzmaAssetList());
        const TaskHandle run = StartTask(download.Start(false));
        ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }));
        EXPECT_TRUE(download.doneList().empty());
        EXPECT_TRUE(download.failList().empty());
        EXPECT_EQ(download.curDoneDownloadFileSize, 0);
        EXPECT_FALSE(cache.IsContain("a/b"));

        // The run above used up the first fault, so it is set again for the full update.
        server->Host().SetFault(fault, Hashed("a/b"), 1);
        Publish("a/z", "last");
        Update();
        EXPECT_TRUE(failures.empty());
        EXPECT_FALSE(versions.GetCanLoadABNameList().Contains("a/b"));
        EXPECT_GT(Plan(), 0);
    }
}

// The package's first failure is heard while its bundles are installed and once more when the server's
// turn has begun, which then keeps the server's own from being heard; the last bundle's is not heard at all.
TEST_F(BundleUpdate, TheChecksBetweenFramesHearThePackagesFirstFailureTwice) {
    AllowErrors("Expand Add Patch Err");
    AllowErrors("_QNLzmaDecompressMgr_0");
    for (const char* name : {"a/p1", "a/p2", "a/p3", "a/s1", "a/s2"}) {
        Publish(name, name);
    }
    for (const char* name : {"a/p1", "a/p2", "a/p3"}) {
        // Shipped with the server's latest number, so these three come from the package, while
        // a/s1 and a/s2 have to be downloaded.
        Ship(name, name, server->ResVersion());
    }
    for (const char* name : {"a/p1", "a/p2"}) {
        folder.Write(std::string("package/Linux/") + Hashed(name), "damaged");
    }
    server->Host().SetFault(WebFault::Corrupt, Hashed("a/s1"), 1);
    Update();
    // a/p2 and a/s1 failed as well, but neither is reported; their absence shows only in the list
    // of loadable names.
    EXPECT_THAT(failures, ElementsAre(Pair("a/p1", false), Pair("a/p1", false)));
    EXPECT_THAT(versions.GetCanLoadABNameList().Items(), ElementsAre("a/p3", "a/s2"));

    failures.clear();
    for (const char* name : {"a/p1", "a/p2"}) {
        // The package is whole again, so that the one failure left is that of a/s2, the last
        // bundle of the run, which goes unheard.
        folder.Write(std::string("package/Linux/") + Hashed(name), MakeBundleArchive(name, name));
    }
    server->Host().SetFault(WebFault::Corrupt, Hashed("a/s2"), 1);
    Publish("a/s2", "again");
    Update();
    EXPECT_TRUE(failures.empty());
}

TEST_F(BundleUpdate, AnUpdateToldAnEarlierNumberFindsThePublishedFiles) {
    Publish("a/b", "first");
    Announce();
    // Published after the announcement, so the client goes on with the earlier number and still
    // has to end up with this text.
    Publish("a/b", "second");
    bool isOver = false;
    versions.CheckRemoteAssets(
        [&](std::int64_t) { versions.StartHotUpdate(false, true, [&] { isOver = true; }); });
    EXPECT_TRUE(RunUntil([&] { return isOver; }));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(TextIn("a/b"), "second");

    const auto status = [](int number) {
        return Http::Send({.url = ResourcePath::GetRemoteFilePath(kListName, number)})->Block().status;
    };
    EXPECT_EQ(status(server->ResVersion()), 200);
    // Numbers that the server has not reached or given out are answered with 404, so a wrong
    // number does not pass unnoticed in the other tests.
    EXPECT_EQ(status(0), 404);
    EXPECT_EQ(status(server->ResVersion() + 1), 404);
}

// To make room for the downloads, a plan first lets go of what nothing holds.
TEST_F(BundleUpdate, APlanReleasesTheAssetsThatNothingHolds) {
    Publish("a/b", "text");
    // The bundle stays open during the plan, but its model is held only weakly, so the plan may
    // release it.
    const auto bundle = MakeRef<AssetBundle>("model/cart", AssetBundle::Files{{"cart.xml", "<Node/>"}});
    const Weak<Prefab> cart = bundle->Load<Prefab>("cart");
    Plan();
    EXPECT_FALSE(cart.Lock());
}

TEST_F(BundleUpdate, ABundleDamagedOnDiskIsFetchedAgain) {
    Publish("a/b", "text");
    Update();
    // The file still exists, so looking for it is not enough to notice the damage. Opening it
    // fails with an error that names the bundle, and the next update brings it back with nothing
    // new published.
    std::filesystem::resize_file(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("a/b"), 3);
    EXPECT_FALSE(GameABMgr::Instance().GetABCacheMgr().GetOrLoadAB("a/b"));
    ExpectError("a/b");

    Update();
    EXPECT_EQ(TextIn("a/b"), "text");
}

TEST_F(BundleUpdate, AReplyThatIsNoListIsNeitherUsedNorKept) {
    Publish("a/b", "text");
    const std::string listPath = std::string("assetbundle/Linux/1/") + kListName;
    server->Put(listPath, "<html>\nSign in to this network\n</html>");
    Announce();
    bool isPlanned = false;
    versions.CheckRemoteAssets([&](std::int64_t) { isPlanned = true; });
    // The list is asked for again at once, so the clock is held until the real one is up.
    const std::string list = std::string(kListHeader) + "a/b\t10\tx\t2\n";
    // Waits for a second request before it replaces the page, so at least one reply was surely the
    // wrong one. The stop token ends the wait if the test is left early, since the thread is
    // joined on destruction.
    const std::jthread publisher([&](const std::stop_token& stop) {
        while (!stop.stop_requested() && server->Host().Requests(kListName).Count() < 2) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server->Put(listPath, list);
    });
    EXPECT_TRUE(RunUntil([&] { return isPlanned; }));
    // How many wrong replies come before the swap depends on the threads' timing, so only the
    // minimum is fixed.
    EXPECT_GE(ExpectError("no bundle list"), 1);
    // The 10 is the size from the list's single row, which shows that the plan was made from the
    // real list.
    EXPECT_EQ(versions.GetABDownLoadData()->GetRemoteFileSize(), 10);
    EXPECT_EQ(Files::Read(ResourcePath::GetPersistDataFilePathByHandleLocalUrl(kListName)), list);
}

// Each try waits a frame, and each failed one is logged.
TEST_F(BundleUpdate, AListThatCannotBeHadIsAskedForAgainWithNothingShownAndLoggedEachTime) {
    constexpr int kRefusals = 4;
    Publish("a/b", "text");
    server->Host().SetFault(WebFault::Refuse, kListName, kRefusals);
    EXPECT_GT(Plan(), 0);
    EXPECT_EQ(ExpectError("AssetBundleRemoteData_0"), kRefusals);
    // Four refused requests and the one that is answered make five.
    EXPECT_EQ(server->Host().Requests(kListName).Count(), kRefusals + 1);
    EXPECT_FALSE(IsShown("ConfirmBoxUI"));
}

// The retry waits for the running run, then fetches every bundle of the plan it was given, also those that
// the first run has installed meanwhile.
TEST_F(BundleUpdate, ARetryDuringTheRunFetchesThePlanAgainAndKeepsTheReadyAction) {
    Publish("a/first", "1");
    Publish("a/second", "2");
    server->Host().SetFault(WebFault::Corrupt, Hashed("a/first"), 1);
    // Asks for a retry from within the failure report, while the first run is still going. It
    // passes no ready action, so the one given to the first run must survive and be called once.
    versions.onFailDelegate.Add(&lifetime, [this](auto, bool) { versions.StartHotUpdate(true, true); });
    Plan();
    int readyCount = 0;
    versions.StartHotUpdate(false, true, [&] { ++readyCount; });
    RunFor(1);
    ExpectError("Expand Add Patch Err");
    ExpectError("_QNLzmaDecompressMgr_0");
    EXPECT_EQ(readyCount, 1);
    EXPECT_EQ(versions.GetCanLoadABNameList().Count(), 2);
    // The second request replaces the damaged reply. a/second arrived intact and is fetched twice
    // all the same, because the retry repeats the whole plan.
    EXPECT_EQ(server->Host().Requests(Hashed("a/first")).Count(), 2);
    EXPECT_EQ(server->Host().Requests(Hashed("a/second")).Count(), 2);
}

TEST_F(BundleUpdate, DeferredBundlesComeOnDemandAndOverlappingLoadsAllFinish) {
    for (const char* name : {"rpg/a", "rpg/b", "rpg/c"}) {
        Publish(name, name);
    }
    // Names under rpg/ are left out of the plan, so there is nothing to download and the update
    // installs none of them.
    EXPECT_EQ(Plan(), 0);
    Update();
    EXPECT_TRUE(versions.GetCanLoadABNameList().empty());

    LoadABPolicyMgr& policy = LoadABPolicyMgr::Instance();
    std::string finished;
    // The capitals must not matter: the bundle is published as rpg/a.
    policy.CheckAB("RPG/A", [&] { finished += "a"; }, false);
    policy.CheckAB("rpg/b", [&] { finished += "b"; }, false);
    // This load has to deliver its text at once, while the two started above are still under way.
    EXPECT_EQ(TextIn("rpg/c"), "rpg/c");
    EXPECT_TRUE(policy.IsLoadingAB());
    ASSERT_TRUE(RunUntil([&] { return !policy.IsLoadingAB(); }));
    EXPECT_EQ(finished, "ab");
    EXPECT_TRUE(GameABMgr::Instance().IsHaveAB("rpg/a"));
    // The bundle is there, but a name that climbs out of the folder does not open it.
    EXPECT_FALSE(Assets::OpenBundle("../Linux/rpg/a"));
}

TEST_F(BundleUpdate, ThePreCopyReplacesOnlyWhatIsOlderThanThePackage) {
    Ship("a/b", "package");
    // The missing file is logged and does not keep the next name from being copied.
    PreLoadStreamingAssets().Init({"a/absent", "a/b"});
    ExpectError("error -> " + Hashed("a/absent"));
    EXPECT_EQ(TextIn("a/b"), "package");

    Publish("a/b", "updated");
    Update();
    // The installed copy came from the server and is newer than the package's version 1, so it
    // stays.
    PreLoadStreamingAssets().Init({"a/b"});
    EXPECT_EQ(TextIn("a/b"), "updated");

    // Starts the list afresh: with two rows for a/b the old version 1 would count, and not the 9.
    packageList = kListHeader;
    Ship("a/b", "next client", 9);
    PreLoadStreamingAssets().Init({"a/b"});
    EXPECT_EQ(TextIn("a/b"), "next client");
}

TEST_F(BundleUpdate, ASharedAssetIsDecodedAgainOnlyWhenItHasChanged) {
    Publish("dependent/atlas", "same");
    Update();
    const Ref<TextAsset> first = Assets::Load<TextAsset>("dependent/atlas");
    // Publishes the same text once more. The later load must give the very object that first still
    // holds, which is why pointers are compared and not texts.
    Publish("dependent/atlas", "same");
    Update();
    EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("dependent/atlas"));
    EXPECT_EQ(Assets::Load<TextAsset>("dependent/atlas").Get(), first.Get());

    Publish("dependent/atlas", "other");
    Update();
    EXPECT_EQ(TextIn("dependent/atlas"), "other");
}

// The package is read once, however it went: a bundle that failed then stays missing.
TEST_F(BundleUpdate, TheVestEditionInstallsOnceWhateverFailedAndSavesNoVersions) {
    AllowErrors("TRVXLoadingUI");
    Edition::SetVest(true);
    TRVXABFileNameMgr names;
    names.Init();
    ASSERT_EQ(names.GetABNameList().Count(), 291);
    // Init appends the names again instead of replacing them, so 291 become 582; the loop below
    // uses only the first 291.
    names.Init();
    EXPECT_EQ(names.GetABNameList().Count(), 582);
    const auto start = [&] {
        TRVXABMgr::Instance().Start();
        // One frame for each of the 291 names and one more to finish.
        Step(292);
    };
    for (int n = 0; n < 291; ++n) {
        if (names.GetABNameList()[n] != "ui/agetipui") {
            Ship(names.GetABNameList()[n], "text");
        }
    }
    start();
    ExpectError("error: ui/agetipui<->");
    // The mark for a finished extraction is set although one bundle failed.
    EXPECT_TRUE(LocalSave::GetBool("TRVX_EXTRACT_LZMA_FILE"));
    EXPECT_FALSE(SettingsStore::Shared().HasKey(AssetBundleConst::GetLocalABFileName("ui/trvxbagui")));
    EXPECT_TRUE(TRVXABMgr::Instance().GetABCacheMgr().IsContain("dependent/shader/glintlogin"));
    // The vest edition keeps its bundles in its own manager's cache, apart from the ordinary one,
    // yet loading by name still finds them.
    EXPECT_FALSE(GameABMgr::Instance().IsHaveAB("ui/trvxbagui"));
    EXPECT_EQ(TextIn("ui/trvxbagui"), "text");

    // The missing bundle is now in the package, but the mark from the first start keeps it from
    // being read again.
    Ship("ui/agetipui", "text");
    start();
    EXPECT_FALSE(
        std::filesystem::exists(ResourcePath::GetPersistDataFilePathByHandleLocalUrl("ui/agetipui")));
}

// Each package read takes its frame, a failed one too; an archive that does not extract leaves no bundle.
TEST_F(BundleUpdate, TheVestEditionReadsAPackageFileAFrameAndDropsABundleItCouldNotReplace) {
    AllowErrors("TRVXLoadingUI");
    AllowErrors("error: ");
    AllowErrors("Expand Add Patch Err");
    AllowErrors("_QNLzmaDecompressMgr");
    Edition::SetVest(true);
    const auto isInstalled = [] { return LocalSave::GetBool("TRVX_EXTRACT_LZMA_FILE"); };
    TRVXABMgr::Instance().Start();
    EXPECT_FALSE(isInstalled());
    ASSERT_TRUE(RunUntil(isInstalled));

    // Without taking the mark back, the second start would not read the package.
    LocalSave::SetBool("TRVX_EXTRACT_LZMA_FILE", false);
    const std::string installed =
        ResourcePath::GetPersistDataFilePathByHandleLocalUrl("config/forbiddentext");
    Files::WriteAtomically(installed, "an older bundle");
    folder.Write("package/Linux/" + Hashed("config/forbiddentext"),
                 AssetBundleEncryption::EncryBytes("no archive", "config/forbiddentext"));
    // The second start lists the names once more.
    TRVXABMgr::Instance().Start();
    // Twice as many names are read at a file a frame, hence the longer limit.
    ASSERT_TRUE(RunUntil(isInstalled, 60));
    EXPECT_FALSE(std::filesystem::exists(installed));
}

TEST_F(BundleUpdate, ALoneBundleSavesItsVersionOnlyOnceItHasArrived) {
    Announce();
    ABCacheInfo lone;
    lone.type = eABCacheInfoType::eANCIT_Network;
    lone.abCfg = MakeRef<LzmaABConfig>();
    lone.abCfg->AssetName = "plain";
    lone.abCfg->Version = 7;
    // Loads with no callback, gives the request two frames, and returns the version saved for the
    // bundle, where -1 means none.
    const auto load = [&] {
        lone.LoadAsset({});
        Step(2);
        return ABCacheInfo::GetRemoteABCacheVersion("plain");
    };
    EXPECT_EQ(load(), -1);
    // A lone bundle is served under its plain name and as a bare bundle, neither hashed nor packed
    // in an archive.
    server->Put("assetbundle/Linux/1/plain", AssetBundle::Encode({{"a.txt", "a"}}));
    EXPECT_EQ(load(), 7);
}

TEST_F(BundleUpdate, ThePackedGameInstallsAndFindsItsScenesOnDemand) {
    Package::SetFolder(WM_CONTENT_DIR "/package");
    // Replaces the fixture's temporary server with one for the packed content; emplace destroys
    // the old one first.
    server.emplace(WM_CONTENT_DIR "/server");
    // The policy table is copied from the package before the manager is initialised and the update
    // is planned, since it decides what is deferred.
    PreLoadStreamingAssets().Init({"config/sys/loadabpolicy"});
    GameABMgr::Instance().Init();
    Update();
    EXPECT_TRUE(versions.GetCanLoadABNameList().Contains("config/message"));
    // The update leaves the battle scene out, so the load below has to fetch it by itself.
    EXPECT_FALSE(versions.GetCanLoadABNameList().Contains("scene/battle/battle1"));
    EXPECT_TRUE(SceneManager::LoadScene("Battle1"));
}

TEST(LoadPolicy, DefersByNameAndWeight) {
    LoadABPolicyConfigMgr::Instance().Fill(
        "policy\nAssetName\tWeight\tIsForceUpdateRemote\tIsInStreamAssets\n"
        "light\t57\t0\t0\nheavy\t58\t0\t0\nforced\t10\t1\t1\nui/trvxbag\t100\t0\t1\n",
        "policy");
    // For the forced row the source decides: it is installed from the package but deferred when it
    // comes from the server. The ui/trvxbag row is deferred although its weight of 100 is above
    // that of heavy, and a name without a row is not deferred.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"light", true, true},   {"heavy", false, false},    {"forced", true, false},
        {"forced", false, true}, {"ui/trvxbag", true, true}, {"unlisted", false, false}};
    for (const auto& [name, isPackaged, isDeferred] : cases) {
        EXPECT_EQ(LoadABPolicyMgr::Instance().IsFilter({.IsStreamingAssets = isPackaged, .LoadABName = name}),
                  isDeferred)
            << name;
    }
}

// A trainer's pets load after every NPC of the scene, however the NPCs are ordered, and every pet of every
// area comes, whatever the day.
TEST(LoadPolicy, ASceneBringsItsPeopleThenEveryPetOfEveryArea) {
    test::LoadAllSampleTables();
    // Gives each day from 0 to 6 the same area and pet, so the result does not depend on the day
    // of the run.
    HuntingDayAreaPetConfigMgr::Instance().Fill(
        "days\nID\tDay\tPetArea\tPetAreaPetId\n1\t0\t21\t21\n2\t1\t21\t21\n3\t2\t21\t21\n4\t3\t21\t21\n"
        "5\t4\t21\t21\n6\t5\t21\t21\n7\t6\t21\t21\n",
        "days");
    // Counts the scenes that have both kinds of model. If there were none, the order check in the
    // loop would pass without proving anything.
    int scenesWithBoth = 0;
    for (const auto& [id, scene] : SceneConfigMgr::Instance().config) {
        const List<std::string> names = LoadABPolicyMgr::GetSceneABNames(*scene);
        for (const auto& [areaId, area] : scene->PetAreaCfgMgr.config) {
            for (const auto& [rowId, pet] : area->PetAreaPetCfgMgr.config) {
                const std::string sprite =
                    "model/sprite/" + PetConfigMgr::Instance().GetConfig(pet->PetId)->ResourceName;
                EXPECT_TRUE(names.Contains(sprite)) << scene->Scene << ": " << sprite;
            }
        }
        bool isPetSeen = false;
        bool isPersonSeen = false;
        for (const std::string& name : names) {
            // Stays true once a sprite has been seen, so a person's model anywhere behind one
            // fails the check.
            isPetSeen = isPetSeen || name.starts_with("model/sprite/");
            if (name.starts_with("model/human/")) {
                isPersonSeen = true;
                EXPECT_FALSE(isPetSeen) << scene->Scene << ": " << name;
            }
        }
        scenesWithBoth += isPetSeen && isPersonSeen ? 1 : 0;
    }
    EXPECT_GT(scenesWithBoth, 0);

    LoadABPolicyMgr::NameSet names;
    // A missing pet adds no name and does not crash.
    LoadABPolicyMgr::handlePetInfo(nullptr, names, true);
    EXPECT_TRUE(names.empty());
}

// A trigger point's stand-in model is asked for like any other, and a line-up's unknown species is skipped
// without a word.
TEST(LoadPolicy, EveryNpcBringsItsModelAndAnUnknownTrainerPetIsSkippedSilently) {
    test::LoadAllSampleTables();
    const Ref<PetConfig> species = PetConfigMgr::Instance().GetFirstConfig();
    ASSERT_TRUE(species);
    const auto lineUp = MakeRef<NpcPetConfigDict>();
    // The unknown id 9999 comes first, so that skipping it must not end the line-up before the
    // known pet.
    for (const std::uint32_t petId : {9999U, static_cast<std::uint32_t>(species->ID)}) {
        const auto row = MakeRef<NpcPetConfig>();
        row->NpcPetFightInfoCfg.petId = petId;
        lineUp->config.Set(petId, row);
    }
    SceneConfig scene;
    scene.ID = -1;
    scene.Scene = "Meadow";
    scene.FightSceneResource = "Battle1";
    scene.SceneSound = "bg_meadow";
    // Three NPCs give two models, because names are put in lower case and Keeper and keeper then
    // fall together. They also share one line-up, whose sprite is listed once.
    for (const char* model : {"Empty_NPC", "Keeper", "keeper"}) {
        const auto npc = MakeRef<NpcConfig>();
        npc->Model = model;
        npc->NpcPetCfgMgr.Set(eNpcFightDifficultyType::eNFDT_Normal, lineUp);
        // The current size serves as the key, which gives 0, 1 and 2.
        scene.NpcCfgMgr.config.Set(static_cast<std::uint32_t>(scene.NpcCfgMgr.config.size()), npc);
    }
    // The order counts: the scene and its navigation mesh, the battle scene, the sound, then
    // people, and pets last. Scene names keep their capitals.
    EXPECT_THAT(LoadABPolicyMgr::GetSceneABNames(scene),
                ElementsAre("scene/main/Meadow", "scene/main/Meadow_navmesh", "scene/battle/Battle1",
                            "sound/bg_meadow", "model/human/empty_npc", "model/human/keeper",
                            "model/sprite/" + species->ResourceName));
}

}  // namespace
}  // namespace wm
