/*
 * Checks a camera shake from start to finish, and the reading of shake presets from a layout. The
 * first test steps the scene loop in one-millisecond frames and watches how far the camera strays,
 * when the callback comes and whether the rest pose returns. The second only builds a node and
 * inspects the fields it was given.
 */
#include "core/vibration.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"
#include "support/harness.h"

namespace wm {
namespace {

TEST(Vibration, SwingsThroughItsRunsAndPutsTheCameraBack) {
    const Vec3 rest(1, 2, 3);
    const auto node = Node::Create("Camera");
    node->SetLocalPosition(rest);
    const auto camera = node->Add<Camera>();
    const float restSize = camera->orthographicSize;
    int finishes = 0;
    node->Add<Vibration>()->StartShaking({2, 0, 0}, {0, 0.1F, 0}, 60, 0.5F, 8, false, false, 1,
                                         [&] { ++finishes; });

    float farthest = 0;
    int milliseconds = 0;
    // The limit of 5000 frames turns a callback that never comes into a failed check instead of an
    // endless loop. Such short frames also sample the swing close to its peak, within 0.01 of the
    // full 2 units.
    for (; finishes == 0 && milliseconds < 5000; ++milliseconds) {
        SceneLoop::RunFrame(0.001);
        farthest = std::max(farthest, glm::distance(node->LocalPosition(), rest));
    }
    EXPECT_NEAR(farthest, 2, 0.01);
    EXPECT_NEAR(milliseconds, 2 * 840 + 100, 20);
    // The comparisons are exact: the camera must be put back, not merely settle near its place.
    EXPECT_EQ(node->LocalPosition(), rest);
    EXPECT_EQ(node->LocalRotation(), Quat());
    EXPECT_EQ(camera->orthographicSize, restSize);
    SceneLoop::Shutdown();
}

using VibrationFile = test::GuiTest;

TEST_F(VibrationFile, KeepsThePresetsThatALayoutGivesIt) {
    // Semicolons part the presets. Each has twelve values: the awake flag, three for distance,
    // four for rotation, then speed, decrease, number of shakes and the continuous flag.
    const Handle<Node> camera = Build(R"(
        <Node name="Camera">
          <With class="Vibration" vibrateOnAwake="false" presetToUse="1"
                presets="false 1 2 3 0.1 0.2 0.3 1 30 0.4 6 true; true 0 0 0 0 0 0 0 60 0.5 8 false"/>
        </Node>)");
    const Handle<Vibration> vibration = camera->Get<Vibration>();
    ASSERT_EQ(vibration->presets.Count(), 2);
    const Vibration::Preset& first = vibration->presets[0];
    EXPECT_FALSE(first.vibrateOnAwake);
    EXPECT_EQ(first.startingShakeDistance, Vec3(1, 2, 3));
    // The layout gives the rotation as x, y, z, w, but this constructor takes w first.
    EXPECT_EQ(first.startingRotationAmount, Quat(1, 0.1F, 0.2F, 0.3F));
    EXPECT_EQ(std::tuple(first.shakeSpeed, first.decreaseMultiplier, first.numberOfShakes),
              std::tuple(30.0F, 0.4F, 6));
    EXPECT_TRUE(first.shakeContinuous);
    EXPECT_EQ(vibration->presetToUse, 1);
}

}  // namespace
}  // namespace wm
