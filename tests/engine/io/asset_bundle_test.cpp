#include "engine/io/asset_bundle.h"

#include <gtest/gtest.h>

#include "engine/scene/prefab.h"
#include "support/log_check.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

TEST(AssetBundle, RoundTripsAndRefusesDamage) {
    const std::string bytes = AssetBundle::Encode({{"Sys/Table.tsv", "payload"}, {"empty.txt", ""}});
    const auto bundle = AssetBundle::Decode("config", bytes);
    EXPECT_EQ(bundle->Load<TextAsset>("sys/TABLE")->text, "payload");
    EXPECT_EQ(bundle->Load<TextAsset>("empty")->text, "");
    EXPECT_FALSE(bundle->Load<Prefab>("sys/table"));

    EXPECT_THROW(AssetBundle::Decode("config", bytes.substr(0, bytes.size() / 2)), Error);
    EXPECT_THROW(AssetBundle::Decode("config", ReplaceAll(bytes, "payload", "paylord")), Error);
}

// The folder's bundles are read from their files, which must be checked as those in memory are.
TEST(AssetBundle, FolderResolverReadsFilesAndRefusesDamage) {
    const test::TempFolder folder;
    const std::string bytes = AssetBundle::Encode({{"Sys/Table.tsv", "payload"}});
    folder.Write("bundles/config.bundle", bytes);
    folder.Write("bundles/damaged.bundle", ReplaceAll(bytes, "payload", "paylord"));
    folder.Write("bundles/short.bundle", bytes.substr(0, bytes.size() / 2));
    const Assets::Resolver resolve = Assets::FolderResolver(folder / "bundles");

    EXPECT_EQ(resolve("config")->Load<TextAsset>("sys/table")->text, "payload");
    EXPECT_FALSE(resolve("absent"));
    EXPECT_THROW(resolve("damaged"), Error);
    EXPECT_THROW(resolve("short"), Error);
}

TEST(AssetBundle, FollowsReferencesAndReportsACircleOnce) {
    const auto parts = MakeRef<AssetBundle>("model/wheel", AssetBundle::Files{{"wheel.xml", "<Node/>"}});
    Assets::SetResolver([parts](const std::string& name) { return name == parts->Name() ? parts : nullptr; });
    AssetBundle bundle("model/cart", {{"cart.xml", "<Node><Instance src='axle'/></Node>"},
                                      {"axle.xml", "<Node><Instance src='Model/Wheel'/></Node>"},
                                      {"circle.xml", "<Node><Instance src='circle'/></Node>"}});
    EXPECT_TRUE(bundle.Load<Prefab>("cart")->Root()->Find("axle/wheel"));
    EXPECT_FALSE(bundle.Load<Prefab>("circle"));
    EXPECT_EQ(test::ExpectError("model/cart:circle.xml:1"), 1);
}

}  // namespace
}  // namespace wm
