/*
 * Throws capture balls in a running battle and checks how each throw ends, what is announced and
 * what stays behind. The fixture enters a battle, makes one ball, hands it to the room module as
 * the one to throw and collects announced hit types in `told`. Some tests drag that ball through
 * the input manager; others call the start, target and floor actions themselves, which leaves
 * aiming out of the result. Frames are then stepped before the outcome is read.
 */
#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/ball/vk_ball.h"
#include "battle/ball/vk_ball_animation.h"
#include "battle/ball/vk_ball_info.h"
#include "battle/fight_enums.h"
#include "battle/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "core/msg_event_type.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "support/game/battle_test.h"
#include "world/input_mgr.h"

namespace wm {
namespace {

class CaptureBall : public test::BattleTest {
protected:
    CaptureBall() {
        EnterBattle();
        balls = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>();
        ball = balls->CreateVKBallInfo(100000, true);
        MsgEventType::THROW_BALL_HIT_TYPE.Add(
            &lifetime, Action<eVKBallHitType>([this](eVKBallHitType hit) { told.push_back(hit); }));
        balls->SetThrowBallInfo(ball);
        ball->SetPosition(Camera::Main()->ViewportToWorldPoint({0.5F, 0.5F, 2}));
        Step();
    }

    // Each drag gets its own frame, so Flick(90) moves the touch 270 pixels up over three frames
    // and lets go at the last point. A negative value pulls the ball down.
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

    Ref<FightVKBallRoomModule> balls;
    Ref<VKBallInfo> ball;
    /// Every hit type announced.
    List<eVKBallHitType> told;
    // Declared last and so destroyed first, before the list that the handler writes to.
    Tracked lifetime;
};

Handle<Node> Shadow() {
    return Node::FindInScenes("BattleSceneEffectPos/Enemy/Bottom/SpriteCaptureShadow");
}

TEST_F(CaptureBall, OnlyAnUpwardFlickThrowsAndAThrowAlwaysEnds) {
    const Vec3 home = ball->GetBallGO()->Position();
    Flick(-90);
    RunFor(0.5F);
    EXPECT_FALSE(ball->GetVKBall()->IsThrowed());
    EXPECT_LT(glm::distance(ball->GetBallGO()->Position(), home), 0.001F);

    Flick(90);
    EXPECT_TRUE(ball->GetVKBall()->IsThrowed());
    // Long enough for a throw that touches nothing to end as a miss.
    RunFor(1.6F);
    // Whether this flick hits is left open; only some outcome is required.
    EXPECT_NE(ball->GetVKBallHitType(), eVKBallHitType::ePBHT_Unknown);
}

// A spin that runs down while the ball moves again ends on time, and the curve outlasts it.
TEST_F(CaptureBall, CirclingCurvesAThrowUntilTheBallRestsForAWholeRunDown) {
    InputMgr& input = InputMgr::Instance();
    Vec3 touch = Camera::Main()->WorldToScreenPoint(ball->GetBallGO()->Position());
    input.OnDragStartAction(touch);
    Circle(touch, 40);
    // This short rest lets the run-down begin, and the circling after it keeps the ball moving
    // meanwhile.
    Step(3);
    Circle(touch, 20);
    // The ball rests again, but for less than a whole run-down, so the curve must survive.
    Step(6);
    // Flick() would start a second drag; these moves continue the one that built up the spin.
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
    // Read only after the capture has played, so a later change of the outcome would show here.
    EXPECT_EQ(ball->GetVKBallHitType(), eVKBallHitType::ePBHT_Greate);
}

// The ball sends one command, its first outcome, and a ground touch after a hit is no miss.
TEST_F(CaptureBall, EachOutcomeIsToldAndTheFirstIsSent) {
    using enum eVKBallHitType;
    struct Case {
        const char* name;
        bool hitsTarget;
        bool touchesGround;
        List<eVKBallHitType> told;
    };
    // A throw with no contact is told as one miss when its time runs out. Touching the ground adds
    // a miss of its own, hence two, while a hit leaves just the hit.
    for (const Case& row : {Case{"nothing", false, false, {ePBHT_Missed}},
                            Case{"ground", false, true, {ePBHT_Missed, ePBHT_Missed}},
                            Case{"target", true, false, {ePBHT_Greate}},
                            Case{"target, then ground", true, true, {ePBHT_Greate}}}) {
        SCOPED_TRACE(row.name);
        told.clear();
        const Ref<VKBallInfo> thrown = balls->CreateVKBallInfo(100000, true);
        thrown->GetVKBall()->OnStartThrowAction();
        if (row.hitsTarget) {
            thrown->GetVKBall()->OnCollideTargetAction();
        }
        if (row.touchesGround) {
            thrown->GetVKBall()->OnCollideFloorAction();
        }
        RunFor(1.6F);
        EXPECT_EQ(told, row.told);
        // The ball keeps the first outcome told, whatever follows.
        EXPECT_EQ(thrown->GetVKBallHitType(), row.told.front());
        balls->RemoveVKBallInfo(thrown);
    }
}

// What a throw set going outlasts the ball, but a ball taken back is not sent as a throw.
TEST_F(CaptureBall, AThrowTakenBackStillTellsItsMissAndSendsNothing) {
    ball->GetVKBall()->OnStartThrowAction();
    Ref<VKBallInfo> other = balls->CreateVKBallInfo(100000, true);
    other->GetVKBall()->OnStartThrowAction();
    balls->RemoveThrowBallInfo();
    balls->RemoveVKBallInfo(other);
    // The watch must be made while `other` still points to the ball; the next line gives up the
    // test's own reference.
    const Watch dropped(other.Get());
    other = nullptr;
    RunFor(1.6F);
    EXPECT_EQ(told, List<eVKBallHitType>({eVKBallHitType::ePBHT_Missed, eVKBallHitType::ePBHT_Missed}));
    // Both misses were announced, yet the ball itself never took on an outcome.
    EXPECT_EQ(ball->GetVKBallHitType(), eVKBallHitType::ePBHT_Unknown);
    EXPECT_TRUE(dropped.Died());
}

// A ball removed during its show ends the show; one removed after it leaves the shadow to the show.
TEST_F(CaptureBall, ARemovedBallEndsItsShowAndLeavesItsShadow) {
    int ends = 0;
    const Ref<VKBallInfo> early = balls->CreateVKBallInfo(100000, false);
    early->GetVKBallAnimation()->PlayCapureAnima([&ends] { ++ends; });
    RunFor(0.2F);
    balls->RemoveVKBallInfo(early);
    RunFor(4);
    // The wait outlasts the show, so zero means that the callback was dropped and not just
    // delayed.
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(Shadow());

    ball->GetVKBallAnimation()->PlayCapureAnima([&ends] { ++ends; });
    ASSERT_TRUE(RunUntil([&ends] { return ends == 1; }));
    ASSERT_TRUE(Shadow());
    balls->RemoveThrowBallInfo();
    Step();
    EXPECT_TRUE(Shadow());
    // The test's reference has kept the ball and its animation alive since the removal, so the
    // show can still be released here.
    ball->GetVKBallAnimation()->Release();
    Step();
    EXPECT_FALSE(Shadow());
}

using BallModels = test::BattleTest;

// A ball whose model cannot be had is not made, and the throw's show goes on without it.
TEST_F(BallModels, NoBallIsMadeWithoutItsModel) {
    // The battle is entered without the CaptureBall fixture, which would make a ball before the
    // bundle is swapped.
    EnterBattle();
    const Assets::Resolver content = Assets::FolderResolver(WM_CONTENT_DIR "/bundles");
    // Only the ball bundle comes back empty; other names go to the usual folder. The resolver is
    // captured by value because the lambda is stored beyond this statement.
    Assets::SetResolver([content](const std::string& name) {
        return name == "model/vkb" ? MakeRef<AssetBundle>(name, AssetBundle::Files{}) : content(name);
    });
    const auto balls = FightMgr::Instance().GetFightRoom()->GetRoomModule<FightVKBallRoomModule>();
    EXPECT_FALSE(balls->CreateVKBallInfo(100000, true)) << "a ball model the bundle lacks";
    EXPECT_FALSE(balls->CreateVKBallInfo(1, true)) << "an item that is no ball";
    // One report for each of the two refused calls.
    EXPECT_EQ(test::ExpectError("has no ball model"), 2);
    test::ExpectError("vkb9");
    EXPECT_FALSE(balls->GetVKBallInfo());
}

}  // namespace
}  // namespace wm
