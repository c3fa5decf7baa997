#include "engine/scene/node.h"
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

}  // namespace
}  // namespace wm
