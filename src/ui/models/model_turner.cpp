/*
 * Turns a model from two inputs that both end in the virtual `Turn`: drags, handled as their
 * events arrive, and held buttons, polled in `Run`. Nothing moves until `StartListening` has
 * registered the handlers, and `StopListening` takes them off again. The three flags are the only
 * state between events.
 */
#include "ui/models/model_turner.h"

#include "core/game_mgr.h"
#include "engine/base/clock.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/ui_root.h"
#include "world/input_mgr.h"

namespace wm {
namespace {

constexpr float kHeldDegreesPerSecond = 200;
constexpr float kDegreesPerDragUnit = 1000;

}  // namespace

void ModelTurner::StartListening() {
    // Removing first means that a second start cannot register a handler twice and double each
    // turn.
    StopListening();
    InputMgr& input = InputMgr::Instance();
    input.OnDragStartAction.Add(this, &ModelTurner::OnDragStartAction);
    input.OnDragEndAction.Add(this, &ModelTurner::OnDragEndAction);
    input.OnDraggingAction.Add(this, &ModelTurner::OnDraggingAction);
    GameMgr::Instance().OnRunAction.Add(this, &ModelTurner::Run);
}

void ModelTurner::StopListening() {
    InputMgr& input = InputMgr::Instance();
    input.OnDragStartAction.RemoveAll(this);
    input.OnDragEndAction.RemoveAll(this);
    input.OnDraggingAction.RemoveAll(this);
    GameMgr::Instance().OnRunAction.RemoveAll(this);
}

void ModelTurner::StopTurning() {
    isRotate = leftRotatePressed = rightRotatePressed = false;
}

void ModelTurner::BindHeld(Handle<Button> button, bool& held) {
    button->onPress.Clear();
    button->onRelease.Clear();
    // The handler writes through a reference to a flag of this object, so `Run` sees the change on
    // its next call.
    button->onPress.Add(this, [&held] { held = true; });
    button->onRelease.Add(this, [&held] { held = false; });
}

void ModelTurner::Run() {
    // Both buttons held cancel out. With one held, a frame of 0.02 seconds turns the model 4
    // degrees.
    if (leftRotatePressed != rightRotatePressed) {
        Turn(Time::DeltaTime() * (leftRotatePressed ? kHeldDegreesPerSecond : -kHeldDegreesPerSecond));
    }
}

void ModelTurner::OnDragStartAction(Vec3 screenPosition) {
    const Handle<EventListener> hit = GuiInput::HitTest(GuiSpace::FromScreen(Vec2(screenPosition)));
    // A drag that begins on a control counts only if that control is the drag area itself. One
    // that begins on nothing counts only when there is no drag area.
    isRotate = hit ? hit->GetNode() == dragColliGO : !dragColliGO;
}

void ModelTurner::OnDragEndAction(Vec3) {
    isRotate = false;
}

void ModelTurner::OnDraggingAction(Vec3, float xDelta, float) {
    if (isRotate) {
        // A drag overrides a held button, which must be pressed again to resume turning.
        leftRotatePressed = rightRotatePressed = false;
        // A delta of 0.09 gives 90 degrees.
        Turn(xDelta * kDegreesPerDragUnit);
    }
}

void TurnAboutVertical(Handle<Node> model, float degrees) {
    if (model) {
        // The new turn multiplies from the left, which keeps its axis the world's even when the
        // model is tilted.
        model->SetRotation(FromEuler({0, degrees, 0}) * model->Rotation());
    }
}

}  // namespace wm
