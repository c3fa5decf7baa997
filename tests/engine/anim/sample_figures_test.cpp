// The packed figures, driven as the game drives them.
#include "engine/anim/animator.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/prefab_xml.h"
#include "support/harness.h"

namespace wm {
namespace {

// Each test spawns figures from their bundles, sets triggers or parameters on an Animator, lets
// frames pass and then reads node transforms, the state's name or the last event.
class SampleFiguresTest : public test::GuiTest {
protected:
    static Handle<Node> Spawn(const std::string& bundle, const std::string& asset) {
        return Assets::OpenBundle("model/" + bundle)->Load<Prefab>(asset)->Instantiate();
    }
};

TEST_F(SampleFiguresTest, AFollowerKeepsRunningThoughItsTriggerIsSetOnEveryFrame) {
    const Handle<Animator> animator =
        Spawn("sprite/brookle", "BrookleFlash")->Find("Brookle")->Get<Animator>();
    for (const char* trigger : {"SceneIdle", "SceneRun", "SceneIdle"}) {
        for (int frame = 0; frame < 30; ++frame) {
            // The trigger is set again before each of the 30 steps. If that restarted the state,
            // its normalized time would stay near the start and miss 0.3.
            animator->SetTrigger(trigger);
            Step();
        }
        EXPECT_GT(animator->NormalizedTime(), 0.3F) << trigger;
    }
    Step();
    EXPECT_EQ(animator->CurrentStateName(), "Idle1");
}

TEST_F(SampleFiguresTest, ACapturedCreatureStaysAwayUntilItEntersAgain) {
    const Handle<Node> creature = Spawn("sprite/cindlamb", "Cindlamb");
    creature->Get<Animator>()->SetTrigger("Capture");
    RunFor(2);
    // The scale is read on the inner node that bears the prefab's name. The effect position is
    // found from the outer node and must not collapse with it, so its height is checked too.
    EXPECT_LT(creature->Find("Cindlamb")->LocalScale().y, 0.01F);
    EXPECT_GT(creature->Find("EffectPos/Hit")->Position().y, 0.3F);
    creature->Get<Animator>()->SetTrigger("Enter");
    RunFor(1);
    EXPECT_FLOAT_EQ(creature->Find("Cindlamb")->LocalScale().y, 1);
}

// The steps are the role animation set-up's, which the game makes once at its start.
TEST_F(SampleFiguresTest, ARoleReportsItsStepsHoweverItTravelsOnceItsAnimationIsSetUp) {
    const Handle<Animator> animator = Spawn("role/heroine", "heroine")->Get<Animator>();
    std::string lastEvent;
    animator->OnEvent.Add(nullptr, [&](const std::string& name) { lastEvent = name; });
    animator->SetBool("IsRun", true);
    RunFor(2);
    EXPECT_EQ(lastEvent, "");
    animator->SetBool("IsRun", false);
    // The same role has already run for two seconds, so the runs before and after this spawn
    // differ in the set-up and not in the figure.
    Spawn("role/roleanimation", "RoleAnimation");
    for (const std::string way : {"", "Bike", "Skate"}) {
        // For "Bike" this sets IsBike and IsBikeRun, and the event expected is "BikeRun". Both are
        // cleared after the check so that the next way starts without them.
        animator->SetBool("Is" + way, true);
        animator->SetBool("Is" + way + "Run", true);
        for (int frame = 0; frame < 30; ++frame) {
            // Time rises by two frame lengths a step, from 0 to 58 frame lengths at frame 29.
            animator->SetFloat("Time", static_cast<float>(frame) * 2 * kFrameSeconds);
            Step();
        }
        EXPECT_EQ(lastEvent, way + "Run");
        animator->SetBool("Is" + way, false);
        animator->SetBool("Is" + way + "Run", false);
    }
}

TEST_F(SampleFiguresTest, ABallOpensWhereItsCaptureEffectPlays) {
    const Handle<Node> ball = Spawn("vkb", "VKB9");
    ball->Find("VKB9")->Get<Animator>()->SetTrigger("CaptureLeft");
    RunFor(2);
    const Vec3 mount = ball->Find("VKB9/CapturePosLeft")->Position();
    EXPECT_LT(mount.x, 0);
    EXPECT_LT(glm::distance(ball->Find("VKB9/Root")->Position(), mount), 0.01F);
}

}  // namespace
}  // namespace wm
