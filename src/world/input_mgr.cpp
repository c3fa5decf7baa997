/*
 * Turns the touches of each frame into events and shows or hides the joystick as the stage
 * changes. A touch that begins outside the GUI is cast as a ray into the scene, and a lone touch
 * is also reported as a drag.
 */
#include "world/input_mgr.h"

#include "engine/gui/gui_input.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "world/stage/stage_mgr.h"

namespace wm {
namespace {

// The negative sign reverses the movement: a touch that moves 50 pixels to the right gives 50 /
// -500 = -0.1.
constexpr float kPixelsPerDragUnit = -500;

// The world stays loaded during these, and the joystick with it.
bool IsInterlude(eGameStage stage) {
    return stage == eGameStage::eGS_Fight || stage == eGameStage::eGS_Lottery;
}

}  // namespace

WM_GAME_MODULE(InputMgr);

void InputMgr::Init() {
    Input::OnKey().Add(this, &InputMgr::OnKey);
    StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &InputMgr::OnStartSwitchGameStage);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &InputMgr::OnSwitchGameStageSuccess);
}

void InputMgr::Release() {
    Input::OnKey().RemoveAll(this);
    StageMgr::Instance().OnStartSwitchGameStageAction.RemoveAll(this);
    StageMgr::Instance().OnSwitchGameStageSuccessAction.RemoveAll(this);
}

void InputMgr::Run() {
    const std::vector<Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            OnTouchStartHandler(touch.position);
        }
    }
    // A second finger silences the drag events, so listeners cannot count on a start and an end
    // coming in pairs.
    if (touches.size() == 1) {
        RaiseDrag(touches.front());
    }
}

void InputMgr::RaiseDrag(Touch touch) {
    const Vec3 position(touch.position, 0);
    // A beginning touch is not over yet, so it raises a dragging event right after the start event
    // in the same frame.
    if (touch.phase == TouchPhase::Began) {
        OnDragStartAction(position);
    }
    if (touch.IsOver()) {
        OnDragEndAction(position);
    } else {
        const Vec2 movement = touch.deltaPosition / kPixelsPerDragUnit;
        OnDraggingAction(position, movement.x, movement.y);
    }
}

void InputMgr::OnTouchStartHandler(Vec2 position) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || GuiInput::IsPointerOverGui() || GuiInput::IsOverGui(position)) {
        return;
    }
    // A ray that hits nothing raises no event.
    if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(position))) {
        OnTouchSceneObjectAction(hit->point, hit->node);
    }
}

Vec3 InputMgr::GetHoldTouchPosition() const {
    return Input::Touches().empty() ? Vec3() : Vec3(Input::Touches().front().position, 0);
}

void InputMgr::SetJoystickVisible(bool visible) {
    joystick.SetActive(visible);
}

void InputMgr::OnStartSwitchGameStage(eGameStage stage, eGameStage) {
    if (IsInterlude(stage)) {
        SetJoystickVisible(false);
    }
}

void InputMgr::OnSwitchGameStageSuccess(eGameStage stage, eGameStage previous) {
    if (stage != eGameStage::eGS_Main) {
        return;
    }
    // Coming back from a fight or the lottery keeps the joystick as it was; from another stage it
    // is set up anew before it is shown.
    if (!IsInterlude(previous)) {
        joystick.Init();
    }
    SetJoystickVisible(true);
}

}  // namespace wm
