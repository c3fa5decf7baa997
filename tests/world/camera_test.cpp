/*
 * Runs three camera controls frame by frame and compares positions once they have settled: a
 * follower that takes its view from the area the target stands in, a shake started through
 * CameraCtrlMgr, and a top-down rig dragged with the mouse. The scenes are built from inline
 * prefabs. Movement is eased, so the tests run some seconds before they measure and allow a small
 * tolerance, except where a shake must put the camera back exactly.
 */
#include "engine/anim/animator.h"
#include "engine/platform/mouse.h"
#include "engine/scene/prefab_xml.h"
#include "support/game/tables.h"
#include "support/harness.h"
#include "world/camera/camera_ctrl_mgr.h"

namespace wm {
namespace {

using Cameras = test::GuiTest;

// Two areas that overlap from x 20 to 30.
constexpr char kViews[] = R"(
<Node>
  <Node name="Target"/>
  <SmoothFollow name="Camera" target="../Target"/>
  <ChangeCameraViewControl smoothFollow="../Camera">
    <ChangeCameraViewPolygon name="CommonCamraView" distance="10" height="6" heightDamping="6"/>
    <ChangeCameraViewPolygon name="West" distance="4" targetEulerAnglesY="270">
      <ChangeCameraViewPolygonPoint at="10 0 -5"/>
      <ChangeCameraViewPolygonPoint at="10 0 5"/>
      <ChangeCameraViewPolygonPoint at="30 0 0"/>
    </ChangeCameraViewPolygon>
    <ChangeCameraViewPolygon name="East" distance="7">
      <ChangeCameraViewPolygonPoint at="20 0 0"/>
      <ChangeCameraViewPolygonPoint at="40 0 5"/>
      <ChangeCameraViewPolygonPoint at="40 0 -5"/>
    </ChangeCameraViewPolygon>
  </ChangeCameraViewControl>
</Node>)";

// At x 25 both areas hold the target. Coming from outside, West wins, and its yaw of 270 with
// distance 4 puts the camera at +4 on x. After x 35, which is in East alone, the same spot keeps
// East's view. At x 50 neither applies and the common view returns.
TEST_F(Cameras, TheViewFollowsTheAreaAndIsKeptWhereAreasOverlap) {
    const Handle<Node> scene = ParsePrefab(kViews)->Instantiate();
    const auto offset = [&] { return scene->Find("Camera")->Position() - scene->Find("Target")->Position(); };
    Step(2);
    EXPECT_LT(glm::distance(offset(), Vec3(0, 6, -10)), 0.1F) << "it starts in its place";

    const std::pair<float, Vec3> stops[] = {
        {25, {4, 5, 0}}, {35, {0, 5, -7}}, {25, {0, 5, -7}}, {50, {0, 6, -10}}};
    for (const auto& [x, expected] : stops) {
        scene->Find("Target")->SetPosition({x, 2, 0});
        RunFor(8);
        EXPECT_LT(glm::distance(offset(), expected), 0.1F) << x;
    }
}

// The second shake is not limited to the main camera: with two cameras in the scene its callback
// comes twice, which takes the count from 1 to 3.
TEST_F(Cameras, AShakeRestsTheAnimatorAndEndsOnceForEachCamera) {
    test::LoadSampleTables({"CameraShake"});
    const Handle<Node> main = ParsePrefab(R"(<Camera tag="MainCamera" at="1 2 3"/>)")->Instantiate();
    const Handle<Animator> animator = main->Add<Animator>();
    int finished = 0;
    CameraCtrlMgr::Instance().ShakeMainCameraByCfgId(2, [&] { ++finished; });
    Step(2);
    EXPECT_NE(main->Position(), Vec3(1, 2, 3));
    EXPECT_FALSE(animator->Enabled());
    RunFor(3);
    EXPECT_EQ(main->Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(animator->Enabled());
    EXPECT_EQ(finished, 1);

    ParsePrefab("<Camera/>")->Instantiate();
    CameraCtrlMgr::Instance().ShakeCameraByCfgId(1, [&] { ++finished; });
    RunFor(3);
    EXPECT_EQ(finished, 3);
}

TEST_F(Cameras, TheTopDownRigPansAwayReturnsAndTurns) {
    const Handle<Node> scene = ParsePrefab(R"(
        <Node>
          <Node name="Target" at="5 0 5"/>
          <CameraParent name="Pivot" target="../Target" cam="Eye"><TopDownCamera name="Eye"/></CameraParent>
        </Node>)")
                                   ->Instantiate();
    const Handle<Node> pivot = scene->Find("Pivot");
    // The button goes down before the move is posted, so that the step sees a drag. The long run
    // afterwards lets easing and coasting die out.
    const auto drag = [&](Mouse::Button button, float toX) {
        Mouse::SetHeld(button, true);
        Input::Post(MouseMoveEvent{{toX, 0}});
        Step();
        Mouse::SetHeld(button, false);
        RunFor(8);
    };
    Step();
    drag(Mouse::Button::Middle, 30);
    EXPECT_LT(glm::distance(pivot->Position(), Vec3(2, 0, 5)), 0.05F);
    // The pointer is already at 30, so this press moves nothing and merely ends the pan: the pivot
    // goes back to its target. The next drag, from 30 to 60, is the one that turns it.
    drag(Mouse::Button::Right, 30);
    EXPECT_LT(glm::distance(pivot->Position(), Vec3(5, 0, 5)), 0.05F);
    drag(Mouse::Button::Right, 60);
    EXPECT_GT(pivot->EulerAngles().y, 12) << "the drag, and some coasting";
}

}  // namespace
}  // namespace wm
