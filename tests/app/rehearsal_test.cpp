/*
 * Builds small node trees from markup, drives them with key presses and simulated time, and checks
 * what their components do to the nodes around them. Two tests follow effects as they are hidden,
 * shown and moved to other parents. The last one reads shared tuning values after a component has
 * written them.
 */
#include "engine/scene/node.h"
#include "pets/follow/follow_logic.h"
#include "support/harness.h"

namespace wm {
namespace {

using Rehearsal = test::GuiTest;

TEST_F(Rehearsal, ACopyOfAnEffectListPlaysItsOwnEffectsByKeys) {
    const Handle<Node> original = Build(R"(
        <Node name="Stage">
          <Node name="Spark"/>
          <With class="SkillEffectTest" effectList="0.5 Spark"/>
        </Node>)");
    // The copy needs its own Spark: the original is destroyed before the first step, so a list
    // still bound to the original's nodes would leave this one unchanged.
    const Handle<Node> spark = original->Clone()->Find("Spark");
    original->Destroy();
    Step();
    PressKey(Key::A);
    EXPECT_FALSE(spark->ActiveSelf());
    // The entry "0.5 Spark" holds the effect back for half a second after A, so 0.6 seconds is
    // just past it.
    RunFor(0.6F);
    EXPECT_TRUE(spark->ActiveSelf());
    PressKey(Key::S);
    EXPECT_FALSE(spark->ActiveSelf());
}

TEST_F(Rehearsal, TheCaptureShowPutsItsEffectAtTheSideItComesFromAndKeepsItsTurn) {
    const Handle<Node> stage = Build(R"(
        <Node name="Stage">
          <Node name="Rig"><With class="Animator"/></Node>
          <Node name="Ball">
            <With class="Animator"/>
            <Node name="Model">
              <Node name="CapturePosLeft" at="-1 0 0"/>
              <Node name="CapturePosRight" at="1 0 0"/>
              <Node name="CenterPos"/>
              <Node name="FallPos"/>
            </Node>
          </Node>
          <Node name="Capture" at="5 5 5" rotate="0 90 0"/>
          <Node name="Flash" rotate="0 90 0"/>
          <Node name="Success"/>
          <Node name="Spin"/>
          <With class="BattleTest" vkball="Ball" particalFlash="Flash" particalCapture="Capture"
                particalSuccess="Success" particalRotate="Spin" camera="Rig" isRight="false"/>
        </Node>)");
    const Handle<Node> capture = stage->Find("Capture");
    const Handle<Node> flash = stage->Find("Flash");
    // Read before the key press, because the show moves the node under another parent, where its
    // position of 5 5 5 is reset but this turn is kept.
    const Quat turn = capture->LocalRotation();
    PressKey(Key::A);
    EXPECT_EQ(capture->Parent()->Name(), "CapturePosLeft");
    EXPECT_EQ(capture->LocalPosition(), Vec3());
    EXPECT_EQ(capture->LocalRotation(), turn);
    RunFor(1.6F);
    EXPECT_TRUE(capture->ActiveSelf());
    EXPECT_EQ(flash->Parent()->Name(), "FallPos");
    // Unlike the capture effect, the flash loses its 90 degree turn when it is moved.
    EXPECT_EQ(flash->LocalRotation(), Quat());
}

TEST_F(Rehearsal, TheFollowTunerHandsAllItsValuesToTheFollowingPets) {
    Build(R"(
        <Node name="Tuner">
          <With class="EasyFollowTest" FLASH_DISTANCE="21" Y_FLASH_DISTANCE="7" FOLLOW_BACK_DISTANCE="-4"
                HOLD_DISTANCE="3" STOP_DISTANCE="2" STANDARD_DISTANCE="11"/>
        </Node>)");
    Step();
    // The array copies the shared values, so it is filled after the step. The two speeds are
    // absent from the markup and show what holds when none is given.
    const std::pair<float, float> tuned[] = {
        {FollowLogic::FLASH_DISTANCE, 21},       {FollowLogic::Y_FLASH_DISTANCE, 7},
        {FollowLogic::FOLLOW_BACK_DISTANCE, -4}, {FollowLogic::HOLD_DISTANCE, 3},
        {FollowLogic::STOP_DISTANCE, 2},         {FollowLogic::STANDARD_DISTANCE, 11},
        {FollowLogic::SPEED_MAX, 1.1F},          {FollowLogic::SPEED_MIN, 0.75F},
    };
    for (const auto& [value, expected] : tuned) {
        EXPECT_EQ(value, expected);
    }
}

}  // namespace
}  // namespace wm
