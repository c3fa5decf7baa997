#include "core/vibration.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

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
    for (; finishes == 0 && milliseconds < 5000; ++milliseconds) {
        SceneLoop::RunFrame(0.001);
        farthest = std::max(farthest, glm::distance(node->LocalPosition(), rest));
    }
    EXPECT_NEAR(farthest, 2, 0.01);
    EXPECT_NEAR(milliseconds, 2 * 840 + 100, 20);
    EXPECT_EQ(node->LocalPosition(), rest);
    EXPECT_EQ(node->LocalRotation(), Quat());
    EXPECT_EQ(camera->orthographicSize, restSize);
    SceneLoop::Shutdown();
}

}  // namespace
}  // namespace wm
