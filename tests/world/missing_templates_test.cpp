/*
 * Swaps the application's built-in resources for an empty bundle and then uses the parts that
 * build themselves from templates there. Each part must carry on without its nodes and log a fixed
 * number of errors, which ExpectError checks after each step. The real bundle goes back when the
 * test ends.
 */
#include "assets/local_asset_mgr.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "support/harness.h"
#include "support/log_check.h"
#include "ui/models/ui3d_widgets.h"
#include "world/game_stage.h"
#include "world/map/map_mgr.h"
#include "world/movement/game_joystick.h"
#include "world/npc/fight/npc_exclamation_mark_widget.h"
#include "world/objects/head_widgets.h"
#include "world/objects/scene_node_type.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

/// An application without its built-in templates.
class MissingTemplates : public test::GuiTest {
protected:
    // Members are initialised before this body runs, so `resources` already holds the real bundle
    // when the empty one replaces it.
    MissingTemplates() {
        LocalAssetMgr::Instance().SetBuiltInResources(
            MakeRef<AssetBundle>("resources", AssetBundle::Files{}));
        UIRoot::Create("UI Root");
    }
    // The asset manager is a shared instance and outlives the test, so later tests would otherwise
    // find the empty bundle too.
    ~MissingTemplates() override { LocalAssetMgr::Instance().SetBuiltInResources(resources); }

    const Ref<AssetBundle> resources = LocalAssetMgr::Instance().GetBuiltInResources();
};

// Each template that cannot be had costs only what it would have made.
TEST_F(MissingTemplates, EachCostsOnlyWhatItMakes) {
    GameJoystick joystick;
    joystick.Init();
    // Switching on a joystick that was never built must add no second error to that of Init.
    joystick.SetActive(true);
    EXPECT_EQ(test::ExpectError("JoystickCanvas"), 1);

    const Handle<Node> head = Node::Create("Head");
    SceneObjectNameWidget name(head, eSceneNodeType::eGOT_Npc);
    name.SetName("Hazel");
    bool over = false;
    NpcExclamationMarkWidget mark;
    mark.Show(head, [&over] { over = true; });
    EXPECT_TRUE(over) << "a show with nothing to show is over at once";
    // The name plate and the mark need the same template, and log two errors between them.
    EXPECT_EQ(test::ExpectError("Hub/HudRoot"), 2);

    UI3dPetWidget pet({}, 1);
    pet.SetVisible(true);
    EXPECT_FALSE(pet.IsVisible());
    EXPECT_EQ(test::ExpectError("PetObjectPos"), 1);

    MapMgr& maps = MapMgr::Instance();
    maps.Init();
    StageMgr::Instance().OnStartSwitchGameStageAction(eGameStage::eGS_Main, eGameStage::eGS_Login);
    EXPECT_FALSE(maps.IsMiniMap());
    // The manager is shared, so it is released here rather than left initialised for later tests.
    maps.Release();
    EXPECT_EQ(test::ExpectError("MapSettings"), 1);
}

}  // namespace
}  // namespace wm
