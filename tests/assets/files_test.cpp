/*
 * Checks the paths, folders and small files on which the bundle code relies. The path tests set
 * the server address and compare the results, and the folder test works in a temporary folder. The
 * patch file tests write beneath the persistent data folder and follow the list from its backup
 * through its saves. The last fixture swaps the built-in resources of a shared manager and puts
 * them back afterwards.
 */
#include <gtest/gtest.h>

#include "app/game_data_center.h"
#include "assets/directory_utility.h"
#include "assets/local_asset_mgr.h"
#include "assets/qn_local_asset_bundle_patch_file.h"
#include "assets/resource_path.h"
#include "engine/io/asset_bundle.h"
#include "engine/io/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/prefab.h"
#include "support/harness.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

TEST(ResourcePaths, FollowTheServersLayout) {
    for (const char* address : {"http://host/res", "http://host/res/"}) {
        GameDataCenter::Instance().GameClientInfo().resUrl = address;
        EXPECT_EQ(ResourcePath::GetRemoteFilePath("", 57), "http://host/res/assetbundle/Linux/57");
        EXPECT_EQ(ResourcePath::GetRemoteFilePath("/a", 57), "http://host/res/assetbundle/Linux/57/a");
        EXPECT_EQ(ResourcePath::GetRemoteHotFixedILPath(""), "http://host/res/KRX/Linux/");
    }
    // Only one slash is dropped where the parts meet; the others stay.
    EXPECT_EQ(ResourcePath::Combine("a//", "/b"), "a//b");
}

TEST(Directories, AreCopiedAndEmptied) {
    const test::TempFolder folder;
    folder.Write("from/deep/file", "text");
    DirectoryUtility::CopyDirectory(folder / "from", folder / "to/here");
    // The folder itself stays and only its contents go. An empty path must do no harm.
    DirectoryUtility::DeleteAllFile(folder / "from/");
    DirectoryUtility::DeleteAllFile("");
    EXPECT_EQ(folder.Read("to/here/deep/file"), "text");
    EXPECT_TRUE(std::filesystem::is_empty(folder / "from"));
}

TEST(PatchFile, ReadsItsBackupAndSavesPastOneMebibyte) {
    const auto file = Folders::PersistentData() / "list";
    const auto backup = Folders::PersistentData() / "listtemp";
    // Only the backup exists, so Init reads that. The first row of a name wins, rows that do not
    // parse are skipped, and a negative version is accepted: a:x:3 and c:x:-1 remain.
    Files::WriteAtomically(backup, "a:x:3\r\n\nnonsense\na:y:4\nb:x:many\nc:x:-1\n");
    QNLocalAssetBundlePatchFile list;
    list.Init("list");
    // Exactly one mebibyte is not enough for Update to save. The one byte added below brings the
    // unsaved total to 1048577, although it replaces the same entry.
    list.AddFileContent("d", "z", 1, 1024 * 1024);
    list.Update();
    EXPECT_FALSE(std::filesystem::exists(file));

    list.AddFileContent("d", "z", 2, 1);
    list.Update();
    // Update has just saved, so nothing is left to write.
    EXPECT_FALSE(list.SavePatchFile());
    list.AddFileContent("a", "w", 5, 1);
    EXPECT_TRUE(list.SavePatchFile());
    // The backup holds the state of the save before, the list itself that of the latest.
    EXPECT_EQ(Files::Read(backup), "a:x:3\nc:x:-1\nd:z:2\n");
    EXPECT_EQ(Files::Read(file), "a:w:5\nc:x:-1\nd:z:2\n");
}

TEST(PatchFile, AFailedWriteReachesTheCallerAndSpendsTheUnsavedCount) {
    // A folder in the place of the list file makes the write fail.
    std::filesystem::create_directories(Folders::PersistentData() / "list");
    QNLocalAssetBundlePatchFile list;
    list.Init("list");
    list.AddFileContent("a", "x", 1, 5);
    EXPECT_ANY_THROW(list.SavePatchFile());
    EXPECT_EQ(list.GetNeedSaveFileTotalSize(), 0);
    // The count was reset despite the failure, so a second call does not try the write again.
    EXPECT_FALSE(list.SavePatchFile());
}

class BuiltInResources : public test::GuiTest {
protected:
    BuiltInResources() {
        assets.SetBuiltInResources(MakeRef<AssetBundle>(
            "resources", AssetBundle::Files{{"Prefab/Component/Stage.xml", "<Widget name=\"Stage\"/>"}}));
    }
    ~BuiltInResources() override { assets.SetBuiltInResources(resources); }

    LocalAssetMgr& assets = LocalAssetMgr::Instance();
    // Members are set before the constructor's body runs, so this holds the bundle from before the
    // swap, which the destructor puts back.
    const Ref<AssetBundle> resources = assets.GetBuiltInResources();
};

TEST_F(BuiltInResources, ATemplateComesOnlyWhenAskedForFromTheApplication) {
    EXPECT_TRUE(assets.LoadResource("Component", "Stage", true, {}));
    EXPECT_FALSE(assets.LoadResource("Component", "Stage", false, "Component/Stage"));
}

}  // namespace
}  // namespace wm
