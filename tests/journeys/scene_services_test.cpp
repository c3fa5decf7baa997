/*
 * Checks the camera's follow target, the switch from world to battle and back, and the test for
 * leaving a scene. It is one journey in a fixed order, as later steps use what earlier ones leave:
 * the meadow, once loaded, lends its config to the battle, the return and the last check.
 */
#include "engine/render/camera.h"
#include "support/game/journey.h"
#include "world/camera/smooth_follow.h"
#include "world/movement/walk_mgr.h"
#include "world/objects/game_check_tool.h"
#include "world/objects/scene_helper_mgr.h"
#include "world/players/player_mgr.h"
#include "world/stage/scene_config.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

TEST_F(Journey, SceneServices) {
    EXPECT_FALSE(GameCheckTool::CheckInCantLeaveScene());
    EnterWorld();
    SceneHelperMgr& helper = SceneHelperMgr::Instance();
    const Handle<Node> villageCamera = helper.GetMainCamera();
    Gm("scene 2");
    // The old handle turns false once the village camera is gone, so the wait cannot end on the
    // camera of the scene being left.
    WaitUntil("the meadow", [&] { return !villageCamera && helper.GetMainCamera(); });
    WaitUntilGone("LoadingUI");
    EXPECT_EQ(helper.GetMainCamera(), Camera::Main()->GetNode());

    // Only a camera with nothing to follow is taken back.
    const Handle<Node> signpost = Node::Create("Signpost");
    helper.GetSmoothFollow()->SetTarget(signpost);
    // The same 1.1 seconds serve both cases: the signpost keeps the camera through them, and once
    // it is destroyed the player has it back within them.
    RunFor(1.1F);
    EXPECT_EQ(helper.GetSmoothFollow()->GetTarget(), signpost);
    signpost->Destroy();
    RunFor(1.1F);
    EXPECT_EQ(helper.GetSmoothFollow()->GetTarget(), PlayerMgr::Instance().GetPlayerObject()->GetSceneNode());

    // What a battle has switched off is back afterwards.
    StageMgr& stages = StageMgr::Instance();
    const Ref<SceneConfig> meadow = WalkMgr::Instance().GetSceneConfig();
    stages.SwitchStage(eGameStage::eGS_Fight, meadow->FightSceneResource);
    WaitUntil("the battle ground", [&] { return !stages.IsInSwitchStage(); });
    const Handle<Node> worldCamera = helper.GetMainCamera();
    helper.SetActive(false);
    EXPECT_FALSE(worldCamera->ActiveSelf());
    stages.SwitchScene(meadow);
    WaitUntil("the world", [&] { return stages.IsMainSceneAndNoInSwitching(); });
    EXPECT_EQ(Camera::Main(), worldCamera->Get<Camera>());
    EXPECT_TRUE(Node::FindInScenes("SceneModels"));

    EXPECT_TRUE(GameCheckTool::CheckInCantLeaveScene());
    // This changes the config in use, not a copy, so the check's answer turns from true to false.
    meadow->RegionType = eRegionLogicType::eRLT_Gym;
    EXPECT_FALSE(GameCheckTool::CheckInCantLeaveScene());
    WaitForText("while you are in Clover Meadow");
}

}  // namespace
}  // namespace wm
