#include "engine/gui/ui_root.h"
#include "engine/render/camera.h"
#include "pets/acquisition/select_pet_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/sandbox.h"
#include "sandbox/server/handlers.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "world/players/player_mgr.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kBrookle = 7;

Vec2 BallOnScreen(int species) {
    const Vec3 ball = SelectPetMgr::Instance().GetBalls().At(species)->Position();
    return GuiSpace::FromScreen(Camera::Main()->WorldToScreenPoint(ball));
}

// The sync that asks for a first pet may come before the client has begun to load the world, as when the
// world's scene change waits for its table: the starter stage still comes after the world, with the role in
// it, and not under a loading screen that waits for the role.
TEST_F(Journey, Starter_AskedForBeforeTheWorldLoads) {
    Server().Override(MSG_PLAYER_SETROLENAME_REQ, [](sandbox::Session& session, const Frame& frame) {
        session.Send(MSG_PET_TEAM_NEED_SELECT_PET_SYNC, MSG::MsgPetTeamNeedSelectPetSync());
        (*sandbox::FindHandler(MSG_PLAYER_SETROLENAME_REQ))(session, frame);
    });
    Sandbox().Web().Configure([](sandbox::WebSettings& settings) { settings.announcements.clear(); });
    Sandbox().GetAccounts().Register(kAccount, kPassword);
    StartToLogin();
    LogIn();
    WaitFor("LoginUI");
    Tap("LoginUI/StartButton");
    CreateRole();
    ChooseStarter("GrassButton");
    EXPECT_TRUE(PlayerMgr::Instance().GetPlayerObject());
    EXPECT_EQ(PetMgr::Instance().GetTeamAllPetInfo().Count(), 1);
}

TEST_F(Journey, Starter) {
    ShootEveryAction();
    EnterWorldAsNewPlayer();
    WaitFor("SelectPetMainUI");
    EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGameStage::eGS_SelectPet));
    EXPECT_TRUE(PetMgr::Instance().GetTeamAllPetInfo().empty());
    EXPECT_EQ(SelectPetMgr::Instance().GetBalls().Count(), 3);

    TapAt(BallOnScreen(kBrookle));
    WaitFor("SelectPetNewUI");
    EXPECT_EQ(TextOf("WhiteSprite/PetNameLabel"), "Brookle");
    EXPECT_EQ(TextOf("ModelContainer/NameLabel2"), "Torrendle") << "the evolution line";
    EXPECT_EQ(TextOf("ModelContainer/LevelLabel1"), "Lv.1");
    EXPECT_TRUE(IsShown("RightContainer/AttrContainer/AttrValueSprite/AbilityTexture"));
    Shot("starter_preview");

    // Back to the balls, and in again by the overlay's button.
    Tap("SelectPetNewUI/BgContainer/NextButton");
    WaitUntilGone("SelectPetNewUI");
    Tap("SelectPetMainUI/GrassButton");
    WaitFor("SelectPetNewUI");
    EXPECT_EQ(TextOf("WhiteSprite/PetNameLabel"), "Mossmuff");
    Tap("SelectPetNewUI/BgContainer/NextButton");
    WaitUntilGone("SelectPetNewUI");
    // The right button, like the right ball, is Brookle.
    Tap("SelectPetMainUI/WaterButton");
    WaitFor("SelectPetNewUI");
    Tap("LeftContainer/ConfirmButton");
    WaitUntil("the world", [] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
    Settle();

    EXPECT_EQ(
        Server().Wire().Last<MSG::MsgPetTeamSelectStartPetReq>(MSG_PET_TEAM_SELECT_START_PET_REQ)->petCfgId,
        static_cast<std::uint32_t>(kBrookle));
    EXPECT_FALSE(IsShown("SelectPetMainUI"));
    const auto& team = PetMgr::Instance().GetTeamAllPetInfo();
    ASSERT_EQ(team.Count(), 1);
    EXPECT_EQ(team.Values().front()->petCfgId, static_cast<std::uint32_t>(kBrookle));
    EXPECT_TRUE(PetMgr::Instance().GetBagAllPetInfo().empty());
    EXPECT_TRUE(SelectPetMgr::Instance().GetBalls().empty());
    Shot("starter_world");
}

}  // namespace
}  // namespace wm
