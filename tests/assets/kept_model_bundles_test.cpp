#include "assets/kept_model_bundles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "assets/asset_bundle_mgr.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/prefab.h"
#include "support/temp_folder.h"

namespace wm {
namespace {

constexpr const char* kPebbit = "model/sprite/pebbit";

Ref<AssetBundle> PebbitBundle(std::string model) {
    return MakeRef<AssetBundle>(kPebbit,
                                AssetBundle::Files{{"pebbit.xml", std::move(model)}, {"note.txt", "n"}});
}

// Opened again unchanged, a model's bundle gives back the model that it decoded before; what does not expire
// is let go of with the bundle, a changed bundle decodes anew, and a bundle with no model left is not kept.
TEST(KeptModelBundles, GiveAnUnchangedBundleItsDecodedModelsBack) {
    KeptModelBundles kept;
    Ref<AssetBundle> first = PebbitBundle("<Node/>");
    const Weak<Prefab> model = first->Load<Prefab>("pebbit");
    const Weak<TextAsset> note = first->Load<TextAsset>("note");
    kept.Keep(kPebbit, std::move(first));
    EXPECT_FALSE(note.Lock());
    ASSERT_TRUE(model.Lock());

    Ref<AssetBundle> again = kept.Reopen(kPebbit, [] { return PebbitBundle("<Node/>"); });
    EXPECT_EQ(again->Load<Prefab>("pebbit"), model.Lock());
    kept.Keep(kPebbit, std::move(again));
    const Ref<AssetBundle> changed =
        kept.Reopen(kPebbit, [] { return PebbitBundle("<Node name=\"Changed\"/>"); });
    EXPECT_NE(changed->Load<Prefab>("pebbit"), model.Lock());

    Ref<AssetBundle> textOnly = PebbitBundle("<Node/>");
    textOnly->Load<TextAsset>("note");
    kept.Keep(kPebbit, std::move(textOnly));
    const Ref<AssetBundle> fresh = PebbitBundle("<Node/>");
    EXPECT_EQ(kept.Reopen(kPebbit, [&] { return fresh; }), fresh);
}

// A window unloads its model's bundle once it has made the model: the next opening finds the model decoded,
// until an update replaces the bundle's file. A layout's bundle is not kept.
TEST(KeptModelBundles, AModelBundleUnloadedAndOpenedAgainGivesTheSameModel) {
    const test::TempFolder folder;
    folder.Write("model/sprite/pebbit.bundle", AssetBundle::Encode({{"pebbit.xml", "<Node/>"}}));
    folder.Write("ui/bagui.bundle", AssetBundle::Encode({{"bagui.xml", "<Node/>"}}));
    AssetBundleMgr& bundles = AssetBundleMgr::Instance();
    bundles.TakeBundlesAsPresent(folder / "");
    for (const auto& [bundle, name, isKept] :
         {std::tuple(kPebbit, "pebbit", true), {"ui/bagui", "bagui", false}}) {
        const Weak<Prefab> first = bundles.LoadAsset<Prefab>(bundle, name);
        ASSERT_TRUE(first.Lock()) << bundle;
        bundles.Unload(bundle);
        EXPECT_EQ(bundles.LoadAsset<Prefab>(bundle, name) == first.Lock(), isKept) << bundle;
    }

    const Ref<Prefab> kept = bundles.LoadAsset<Prefab>(kPebbit, "pebbit");
    bundles.Unload(kPebbit);
    const std::string path = folder / "model/sprite/pebbit.bundle";
    const auto writeTime = std::filesystem::last_write_time(path);
    folder.Write("model/sprite/pebbit.bundle", AssetBundle::Encode({{"pebbit.xml", "<Node name=\"New\"/>"}}));
    std::filesystem::last_write_time(path, writeTime + std::chrono::seconds(1));
    const Ref<Prefab> updated = bundles.LoadAsset<Prefab>(kPebbit, "pebbit");
    EXPECT_TRUE(updated);
    EXPECT_NE(updated, kept);
}

}  // namespace
}  // namespace wm
