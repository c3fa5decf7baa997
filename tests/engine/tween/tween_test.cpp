/*
 * Plays tweens, curves, tween sequences and springs on real nodes by running the scene loop in
 * fixed frames, and compares the values reached with ones worked out by hand. The fixture's tween
 * moves x from 0 to 100 in one second, so x reads as the percentage played.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "engine/tween/spring.h"
#include "engine/tween/transform_tweens.h"

namespace wm {
namespace {

// A power of two, so that the times add up exactly.
constexpr double kFrame = 1.0 / 64;

// Runs whole frames until the time is reached, so 0.5 takes exactly 32 frames, while 0.1 is
// rounded up to 7.
void Pass(double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrame) {
        SceneLoop::RunFrame(kFrame);
    }
}

class TweenerTest : public testing::Test {
protected:
    TweenerTest() {
        // An enabled tween starts by itself; switched off, it waits for the test to play it.
        tween->SetEnabled(false);
        tween->to = {100, 0, 0};
        tween->SetOnFinished([this] { ++finishes; });
    }

    float X() const { return node->LocalPosition().x; }

    Handle<Node> node = Node::Create("Moved");
    Handle<TweenPosition> tween = node->Add<TweenPosition>();
    int finishes = 0;
};

TEST_F(TweenerTest, TurnsRoundFromWhereItStands) {
    tween->PlayForward();
    Pass(0.5);
    tween->PlayReverse();
    EXPECT_FLOAT_EQ(X(), 50);
    Pass(0.25);
    EXPECT_FLOAT_EQ(X(), 25);
    EXPECT_EQ(finishes, 0);
    Pass(1);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenerTest, ReportsItsFinishWithNoWayToGoAndOnAnInactiveNode) {
    // It already stands at the beginning, yet the finish is still reported, on the next frame and
    // not inside the call.
    tween->PlayReverse();
    EXPECT_EQ(finishes, 0);
    Pass(kFrame);
    EXPECT_EQ(finishes, 1);

    tween->PlayForward();
    Pass(0.25);
    // Time goes on counting while the node is inactive: three quarters of a second give 75, though
    // only two of them were spent active. The last quarter then finishes while inactive.
    node->SetActive(false);
    Pass(0.25);
    node->SetActive(true);
    Pass(0.25);
    EXPECT_FLOAT_EQ(X(), 75);
    node->SetActive(false);
    Pass(0.25);
    EXPECT_EQ(finishes, 2);
}

TEST_F(TweenerTest, AOneShotHandlerMayPlayItAgain) {
    int returns = 0;
    tween->AddOnFinishedOnce([&] {
        // Added while the finish is being reported, this handler must wait for the next one. The
        // way forward ends at 1 s and the way back at 2 s, so at 1.5 s it has not run.
        tween->AddOnFinishedOnce([&] { ++returns; });
        tween->PlayReverse();
    });
    tween->PlayForward();
    Pass(1.5);
    EXPECT_EQ(returns, 0);
    Pass(1);
    tween->PlayForward();
    Pass(2);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(finishes, 3);
}

TEST_F(TweenerTest, SwitchingItOffAndOnRestartsItAfterItsDelay) {
    tween->delay = 0.25F;
    tween->PlayForward();
    // A quarter second of delay and half a second of play give 50. After the restart the delay
    // counts again, so 0.5 s gives 25.
    Pass(0.75);
    EXPECT_FLOAT_EQ(X(), 50);
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    Pass(0.5);
    EXPECT_FLOAT_EQ(X(), 25);
}

TEST_F(TweenerTest, LoopsNeverFinish) {
    for (const auto& [loop, x] : {std::pair{Tweener::Loop::Repeat, 25}, {Tweener::Loop::PingPong, 75}}) {
        tween->loop = loop;
        tween->ResetToBeginning();
        tween->PlayForward();
        // Three whole rounds and a quarter: repeating stands at 25, while the fourth leg of the
        // ping-pong runs backwards from 100 to 75.
        Pass(3.25);
        EXPECT_FLOAT_EQ(X(), x);
    }
    EXPECT_EQ(finishes, 0);
}

TEST(Curve, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, value] : EnumTableOf<Ease>().Entries()) {
        const Curve curve(static_cast<Ease>(value));
        EXPECT_NEAR(curve.Evaluate(-1), 0, 1e-6) << name;
        EXPECT_NEAR(curve.Evaluate(2), 1, 1e-6) << name;
        for (float t = 0; t < 1; t += 0.001F) {
            // Allows a slope of up to 20, enough for steep eases but not for a jump.
            ASSERT_NEAR(curve.Evaluate(t), curve.Evaluate(t + 0.001F), 0.02) << name << " at " << t;
        }
    }
}

TEST(Curve, ALayoutGivesKeysAndTheTweenStartsByItself) {
    const auto layout = R"(<TweenScale from="0 0" to="2 2" curve="0 0; 0.5 1.25; 1 1"/>)";
    const Handle<Node> node = ParsePrefab(layout)->Instantiate(nullptr);
    Pass(0.5);
    // The key at 0.5 overshoots: 1.25 times 2 is 2.5, not held to the end value. The z left out
    // stays 1.
    EXPECT_EQ(node->LocalScale(), Vec3(2.5F, 2.5F, 1));
    EXPECT_THROW(ParsePrefab(R"(<TweenScale curve="0 0; 0 1"/>)"), Error);
}

Task GrowThenTurn(Handle<Node> node) {
    co_await Tween::Scale(node, Vec3(3), 0.5F);
    co_await Tween::RotateBy(node, {0, 360, 0}, 1, Ease::Linear);
}

TEST(Tween, RunsInSequenceUntilKilledOrDestroyed) {
    const Handle<Node> node = Node::Create("Prize");
    const TaskHandle sequence = StartTask(GrowThenTurn(node));
    Pass(0.75);
    EXPECT_EQ(node->LocalScale(), Vec3(3));
    Tween::Kill(node);
    Pass(0.5);
    // The turn began after the 0.5 s of scaling, so 0.25 s of it gives 90 degrees. One frame turns
    // about 5.6, hence the tolerance for frames spent between the tweens.
    EXPECT_NEAR(node->LocalEulerAngles().y, 90, 10);
    EXPECT_FALSE(sequence);

    const TaskHandle move = Tween::Move(node, {1, 2, 3}, 1);
    node->Destroy();
    Pass(0.1);
    EXPECT_FALSE(move);
}

TEST(SpringPosition, ArrivesExactlyAndSaysSoOnce) {
    const Handle<Node> node = Node::Create("Icon");
    int arrivals = 0;
    SpringPosition::Begin(node, {300, -20, 0}, 8)->onFinished = [&] { ++arrivals; };
    Pass(2);
    // Compared exactly, so the spring has to land on its target and not merely come near it.
    EXPECT_EQ(node->LocalPosition(), Vec3(300, -20, 0));
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace wm
