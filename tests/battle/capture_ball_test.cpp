#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/ball/vk_ball.h"
#include "battle/ball/vk_ball_info.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/camera.h"
#include "support/game/battle_test.h"
#include "world/input_mgr.h"

namespace wm {
namespace {

class CaptureBall : public test::BattleTest {
protected:
    CaptureBall() {
        EnterBattle();
        const auto balls = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>();
        ball = balls->CreateVKBallInfo(100000, true);
        balls->SetThrowBallInfo(ball);
        ball->SetPosition(Camera::Main()->ViewportToWorldPoint({0.5F, 0.5F, 2}));
        Step();
    }

    void Flick(float pixelsUpEachFrame) {
        InputMgr& input = InputMgr::Instance();
        Vec3 touch = Camera::Main()->WorldToScreenPoint(ball->GetBallGO()->Position());
        input.OnDragStartAction(touch);
        for (int frame = 0; frame < 3; ++frame) {
            touch.y += pixelsUpEachFrame;
            input.OnDraggingAction(touch, 0, 0);
            Step();
        }
        input.OnDragEndAction(touch);
    }

    /// Drags the held ball right and up by turns, a step each frame.
    void Circle(Vec3& touch, int frames) {
        InputMgr& input = InputMgr::Instance();
        for (int frame = 0; frame < frames; ++frame) {
            (frame % 2 == 0 ? touch.x : touch.y) += kCirclingPixels;
            input.OnDraggingAction(touch, 0, 0);
            Step();
        }
    }

    static constexpr float kCirclingPixels = 12;

    Ref<VKBallInfo> ball;
};

TEST_F(CaptureBall, OnlyAnUpwardFlickThrowsAndAThrowAlwaysEnds) {
    const Vec3 home = ball->GetBallGO()->Position();
    Flick(-90);
    RunFor(0.5F);
    EXPECT_FALSE(ball->GetVKBall()->IsThrowed());
    EXPECT_LT(glm::distance(ball->GetBallGO()->Position(), home), 0.001F);

    Flick(90);
    EXPECT_TRUE(ball->GetVKBall()->IsThrowed());
    RunFor(1.6F);
    EXPECT_NE(ball->GetVKBallHitType(), eVKBallHitType::ePBHT_Unknown);
}

// A spin that runs down while the ball moves again ends on time, and the curve outlasts it.
TEST_F(CaptureBall, CirclingCurvesAThrowUntilTheBallRestsForAWholeRunDown) {
    InputMgr& input = InputMgr::Instance();
    Vec3 touch = Camera::Main()->WorldToScreenPoint(ball->GetBallGO()->Position());
    input.OnDragStartAction(touch);
    Circle(touch, 40);
    Step(3);
    Circle(touch, 20);
    Step(6);
    for (int frame = 0; frame < 3; ++frame) {
        touch.y += 90;
        input.OnDraggingAction(touch, 0, 0);
        Step();
    }
    input.OnDragEndAction(touch);
    ASSERT_TRUE(ball->GetVKBall()->IsThrowed());
    EXPECT_NE(ball->GetVKBall()->GetCurve(), 0);
}

TEST_F(CaptureBall, AHitPlaysTheCaptureAndStaysAHit) {
    ball->GetVKBall()->OnStartThrowAction();
    ball->GetVKBall()->OnCollideTargetAction();
    EXPECT_TRUE(RunUntil([this] { return ball->IsCaptureAnimaFinished(); }));
    EXPECT_EQ(ball->GetVKBallHitType(), eVKBallHitType::ePBHT_Greate);
}

using BallModels = test::BattleTest;

// A ball whose model cannot be had is not made, and the throw's show goes on without it.
TEST_F(BallModels, NoBallIsMadeWithoutItsModel) {
    EnterBattle();
    const Assets::Resolver content = Assets::FolderResolver(WM_CONTENT_DIR "/bundles");
    Assets::SetResolver([content](const std::string& name) {
        return name == "model/vkb" ? MakeRef<AssetBundle>(name, AssetBundle::Files{}) : content(name);
    });
    const auto balls = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>();
    EXPECT_FALSE(balls->CreateVKBallInfo(100000, true)) << "a ball model the bundle lacks";
    EXPECT_FALSE(balls->CreateVKBallInfo(1, true)) << "an item that is no ball";
    EXPECT_EQ(test::ExpectError("has no ball model"), 2);
    test::ExpectError("vkb9");
    EXPECT_FALSE(balls->GetVKBallInfo());
}

}  // namespace
}  // namespace wm
