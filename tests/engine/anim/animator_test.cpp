/*
 * Plays clips on small node trees and compares the resulting poses with values worked out by hand.
 * Most tests share one controller, decoded from XML, whose parameters move an Animator between
 * states; time passes through Advance, or through whole frames where enabling matters. The rest
 * cover the simpler Animation component, the binding of model clips to bones, and the errors for a
 * faulty controller.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

// Run moves Body from x 0 to 8 in 2 seconds at an even pace, so x is four times the clip time;
// most numbers below follow from that. Idle has no clip and leaves the rest pose, where x is 0.
// Scrub plays the Run clip at the place that the Time parameter gives.
constexpr const char* kController = R"(<Controller>
  <Bool name="IsRun"/>
  <Float name="Time"/>
  <Trigger name="Stop"/>
  <State name="Idle"><To state="Run" when="IsRun" fade="0"/><To state="Scrub" when="Time>0" fade="0"/></State>
  <State name="Run" loop="true">
    <To state="Idle" when="Stop" fade="1"/>
    <Event name="Step" at="0.25"/>
  </State>
  <State name="Scrub" clip="Run" time="Time"/>
  <State name="Zoom" trigger="Zoom" next="Idle" fade="0"/>
  <Clip name="Run"><Track path="Body" position="0: 0 0 0; 2: 8 0 0" ease="Linear"/></Clip>
  <Clip name="Zoom"><Track field="fieldOfView" keys="0: 30; 1: 10" rotation="0: 0 0 0; 1: 0 180 0"/></Clip>
</Controller>)";

// The name Moves and the extension controller given here return in error messages as
// Moves.controller.
Ref<AnimatorController> Decode(std::string xml) {
    return AnimatorController::Decode({"test", "Moves", "controller", std::move(xml)});
}

class AnimatorTest : public testing::Test {
protected:
    // The members are built before this body runs, so Body already hangs under the animator's
    // node, where the track path looks for it.
    AnimatorTest() { animator->SetController(Decode(kController)); }
    ~AnimatorTest() override { SceneLoop::Shutdown(); }

    float BodyXAfter(float seconds) {
        animator->Advance(seconds);
        return body->LocalPosition().x;
    }

    Handle<Node> root = Node::Create("Root");
    Handle<Node> body = Node::Create("Body", root);
    Handle<Camera> camera = root->Add<Camera>();
    Handle<Animator> animator = root->Add<Animator>();
};

// After 0.25 s, five steps of 0.25 s at double speed add 2.5 s. The total of 2.75 s wraps round
// the 2 s clip to 0.75, which gives x 3. The event comes once in each of the two rounds begun.
TEST_F(AnimatorTest, LoopsAtItsSpeedAndRaisesEachEventOnceARound) {
    List<std::string> events;
    animator->OnEvent.Add(nullptr, [&](const std::string& name) { events.push_back(name); });
    animator->SetBool("IsRun", true);
    EXPECT_FLOAT_EQ(BodyXAfter(0.25F), 1);
    EXPECT_TRUE(events.empty());

    animator->SetSpeed(2);
    for (int step = 0; step < 5; ++step) {
        animator->Advance(0.25F);
    }
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 3);
    EXPECT_EQ(events, (List<std::string>{"Step", "Step"}));
    EXPECT_EQ(animator->FindClip("Run")->length, 2);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionWhichFadesToTheRestPose) {
    // No transition out of Idle asks for Stop, so it stays set through these 5 seconds and fires
    // once Run is the current state.
    animator->SetTrigger("Stop");
    animator->Advance(5);
    animator->SetBool("IsRun", true);
    EXPECT_FLOAT_EQ(BodyXAfter(0.5F), 2);
    // Without this, Idle would go straight back to Run.
    animator->SetBool("IsRun", false);

    // Half of the run, which has gone on to 4 meanwhile.
    EXPECT_FLOAT_EQ(BodyXAfter(0.5F), 2);
    // The target state counts as current from the start of the fade, and taking the transition
    // uses up the trigger.
    EXPECT_EQ(animator->CurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("Stop"));
    EXPECT_FLOAT_EQ(BodyXAfter(0.5F), 0);
}

TEST_F(AnimatorTest, AnInterruptedFadeGoesOnFromWhereItWas) {
    // The start is a fraction of the clip: 0.5 means 1 s in, at x 4.
    animator->Play("Run", 0.5F);
    animator->CrossFade("Idle", 1);
    // Run goes on to 1.5 s, x 6, and is halfway faded to rest, which gives 3. The next fade starts
    // from that held 3 and not from a moving Run, so half of it gives 1.5.
    EXPECT_FLOAT_EQ(BodyXAfter(0.5F), 3);
    animator->CrossFade("Zoom", 1);
    EXPECT_FLOAT_EQ(BodyXAfter(0.5F), 1.5F);
}

TEST_F(AnimatorTest, AFloatCanStandInForTheClock) {
    // Time is a fraction as well: 0.75 of 2 s is 1.5 s, or x 6. The 0.01 s that passes does not
    // add to it.
    animator->SetFloat("Time", 0.75F);
    EXPECT_FLOAT_EQ(BodyXAfter(0.01F), 6);
}

TEST_F(AnimatorTest, MovesACameraAndReturnsWhenTheClipEnds) {
    const float restingView = camera->fieldOfView;
    animator->SetTrigger("Zoom");
    animator->Advance(0.5F);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 20);
    EXPECT_NEAR(root->EulerAngles().y, 90, 0.01F);

    // This step only reaches the end of the clip; the small one after it carries the animator past
    // it, into Idle.
    animator->Advance(0.5F);
    animator->Advance(0.01F);
    EXPECT_EQ(camera->fieldOfView, restingView);
}

TEST_F(AnimatorTest, DisablingPausesAndDeactivatingStartsAfresh) {
    animator->SetBool("IsRun", true);
    SceneLoop::RunFrame(0.25);
    animator->SetEnabled(false);
    SceneLoop::RunFrame(0.25);
    animator->SetEnabled(true);
    SceneLoop::RunFrame(0.25);
    // The frame spent disabled does not count, so two frames of 0.25 s give x 2.
    EXPECT_FLOAT_EQ(body->LocalPosition().x, 2);

    root->SetActive(false);
    root->SetActive(true);
    // Reactivating also clears IsRun. Had it survived, Run would have started again and x would be
    // 1.
    EXPECT_FLOAT_EQ(BodyXAfter(0.25F), 0);
}

TEST_F(AnimatorTest, AnAnimationLetsGoOfItsNodesWhenItsClipIsOver) {
    const Handle<Animation> animation = body->Add<Animation>();
    animation->SetController(
        Decode(R"(<Controller><Clip name="Grow"><Track scale="0: 1 1 1; 0.3: 2 2 2"/></Clip></Controller>)"));
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(animation->Play());
    // Two frames of 0.2 s pass the clip's end at 0.3 s, so the last key is applied in full before
    // the animation stops.
    SceneLoop::RunFrame(0.2);
    SceneLoop::RunFrame(0.2);
    EXPECT_EQ(body->LocalScale(), Vec3(2));
    EXPECT_FALSE(animation->IsPlaying());

    // A clip that still held the node would pull the scale back to 2.
    body->SetLocalScale(Vec3(5));
    SceneLoop::RunFrame(0.2);
    EXPECT_EQ(body->LocalScale(), Vec3(5));
}

Ref<AnimationClip> MoveClip(std::string name, const std::vector<std::pair<std::string, float>>& moves) {
    auto clip = MakeRef<AnimationClip>();
    clip->name = std::move(name);
    for (const auto& [path, x] : moves) {
        AnimationTrack track;
        track.path = path;
        // A single key at 0 holds the same value for the whole clip, so the moment of sampling
        // does not matter.
        track.times = {0};
        track.values = {Vec4(x, 0, 0, 0)};
        clip->Add(std::move(track));
    }
    return clip;
}

// A model's clips mostly repeat one another's tracks; each must still move the bones it names.
TEST(AnimatorBinding, EachModelClipMovesTheBonesItsTracksName) {
    const Handle<Node> root = Node::Create("Model");
    const Handle<Node> arm = Node::Create("Arm", root);
    const Handle<Node> leg = Node::Create("Leg", root);
    const Handle<Animator> animator = root->Add<Animator>();
    // The clips differ in ways that would upset a binding carried over from another: Wave swaps
    // the order, Kick has no Arm track, and Hop names a Tail that no node matches ahead of its
    // Arm.
    animator->SetModelClips({MoveClip("Walk", {{"Arm", 1}, {"Leg", 2}}),
                             MoveClip("Run", {{"Arm", 3}, {"Leg", 4}}),
                             MoveClip("Wave", {{"Leg", 5}, {"Arm", 6}}), MoveClip("Kick", {{"Leg", 7}}),
                             MoveClip("Hop", {{"Leg", 8}, {"Tail", 9}, {"Arm", 10}})});
    const struct {
        const char* clip;
        float arm;
        // Kick expects the arm at 0: a bone without a track returns to rest instead of keeping the
        // 6 from Wave.
        float leg;
    } kPoses[] = {{"Run", 3, 4}, {"Wave", 6, 5}, {"Kick", 0, 7}, {"Hop", 10, 8}, {"Walk", 1, 2}};
    for (const auto& pose : kPoses) {
        ASSERT_TRUE(animator->Play(pose.clip)) << pose.clip;
        animator->Advance(0.01F);
        EXPECT_EQ(arm->LocalPosition().x, pose.arm) << pose.clip;
        EXPECT_EQ(leg->LocalPosition().x, pose.leg) << pose.clip;
    }
    SceneLoop::Shutdown();
}

TEST(AnimatorController, AFaultNamesItsFileAndLine) {
    for (const std::string fault :
         {R"(<State name="A" next="B"/>)", R"(<State name="A"><To state="A" when="Unknown"/></State>)",
          R"(<Clip name="A"><Track position="1: 0 0 0; 0: 0 0 0"/></Clip>)",
          R"(<Clip name="A"><Track scale=""/></Clip>)", "<Stat/>"}) {
        EXPECT_THAT([&] { Decode("<Controller>\n" + fault + "</Controller>"); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("Moves.controller:2")));
    }
}

}  // namespace
}  // namespace wm
