/*
 * Drives an InputMgr with simulated touches and writes what its actions report into one string,
 * which the tests compare step by step. Handlers are added before the first touch, and Heard then
 * runs the manager and takes the string. The last test looks instead at how strongly the walk
 * joystick is drawn.
 */
#include "world/input_mgr.h"

#include "engine/gui/controls/joystick.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/sprite.h"
#include "engine/gui/widget.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/harness.h"

namespace wm {
namespace {

struct InputMgrTest : test::GuiTest {
    // Empties the trace as it returns it, so each expectation sees just the events since the one
    // before.
    std::string Heard() {
        manager.Run();
        return std::exchange(trace, "");
    }

    InputMgr manager;
    std::string trace;
};

TEST_F(InputMgrTest, OnlyASingleFingerDrags) {
    manager.OnDragStartAction.Add(nullptr, [&](Vec3) { trace += "start "; });
    // A finger that moves right by 100 arrives with a negative x, so the sign is the reverse of
    // the finger's way. A finger at rest still reports, with x 0, as "held".
    manager.OnDraggingAction.Add(nullptr, [&](Vec3, float x, float) { trace += x < 0 ? "right" : "held"; });
    manager.OnDragEndAction.Add(nullptr, [&](Vec3) { trace += "end"; });
    Root();

    TouchDown({0, 0});
    EXPECT_EQ(Heard(), "start held");
    TouchMove({100, 0});
    EXPECT_EQ(Heard(), "right");
    // A second finger silences the drag without ending it: the end is heard only after the lifts
    // below.
    TouchDown({0, 200}, 1);
    EXPECT_EQ(Heard(), "");
    TouchUp({0, 200}, 1);
    TouchUp({100, 0});
    EXPECT_EQ(Heard(), "end");
}

TEST_F(InputMgrTest, ATapReachesTheSceneUnlessTheGuiCoversIt) {
    const auto eye = Node::Create("Eye");
    eye->SetTag(std::string(Camera::kMainTag));
    eye->Add<Camera>();
    const auto rock = Node::Create("Rock");
    rock->SetPosition({0, 0, 5});
    rock->Add<BoxCollider>();
    manager.OnTouchSceneObjectAction.Add(nullptr, [&](Vec3, Handle<Node> hit) { trace += hit->Name(); });
    Root();
    Step();

    TouchDown({0, 0});
    EXPECT_EQ(Heard(), "Rock");
    TouchUp({0, 0});

    // The cover lies over the very point that hit the rock before, and its listener takes the
    // touch.
    const auto cover = Node::Create("Cover", Root());
    cover->Add<Widget>()->SetSize({200, 200});
    cover->Add<EventListener>();
    Step();
    TouchDown({0, 0});
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputMgrTest, TheWalkJoystickIsFaint) {
    GameJoystick stick;
    stick.Init();
    const Handle<Joystick> joystick = Node::FindInScenes(GameJoystick::kNodeName)->Get<Joystick>();
    const Handle<Sprite> thumb = joystick->GetNode()->Get<Sprite>("Thumb");
    // FinalAlpha is read for both sprites, because a faint base with a solid thumb would still
    // stand out.
    EXPECT_FLOAT_EQ(joystick->GetNode()->Get<Sprite>()->FinalAlpha(), 0.2F);
    EXPECT_FLOAT_EQ(thumb->FinalAlpha(), 0.2F);
}

}  // namespace
}  // namespace wm
