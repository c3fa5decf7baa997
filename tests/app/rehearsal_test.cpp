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
    const Handle<Node> spark = original->Clone()->Find("Spark");
    original->Destroy();
    Step();
    PressKey(Key::A);
    EXPECT_FALSE(spark->ActiveSelf());
    RunFor(0.6F);
    EXPECT_TRUE(spark->ActiveSelf());
    PressKey(Key::S);
    EXPECT_FALSE(spark->ActiveSelf());
}

TEST_F(Rehearsal, TheFollowTunerHandsAllItsValuesToTheFollowingPets) {
    Build(R"(
        <Node name="Tuner">
          <With class="EasyFollowTest" FLASH_DISTANCE="21" Y_FLASH_DISTANCE="7" FOLLOW_BACK_DISTANCE="-4"
                HOLD_DISTANCE="3" STOP_DISTANCE="2" STANDARD_DISTANCE="11"/>
        </Node>)");
    Step();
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
