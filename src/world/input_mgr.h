#pragma once

#include "core/game_module.h"
#include "core/singleton.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "world/game_stage.h"
#include "world/keyboard_handle.h"
#include "world/movement/game_joystick.h"

namespace wm {

class Node;
struct Touch;

/// Turns touches into the drags and taps that the game uses outside the GUI, and owns the walk joystick.
/// Screen positions are (x, y, 0) in pixels.
class InputMgr : public Singleton<InputMgr>, public IGameModule {
public:
    void Init() override;
    void Release() override;
    void Run() override;

    /// Of the first touch; zero when there is none.
    Vec3 GetHoldTouchPosition() const;
    void SetJoystickVisible(bool visible);

    void OnStartSwitchGameStage(eGameStage stage, eGameStage previous);
    void OnSwitchGameStageSuccess(eGameStage stage, eGameStage previous);

    /// Raised only while there is exactly one touch. Dragging also gives the frame's movement, scaled down
    /// and reversed.
    Event<Vec3> OnDragStartAction;
    Event<Vec3, float, float> OnDraggingAction;
    Event<Vec3> OnDragEndAction;

    /// A touch began on a collider of the scene: the point and the node that were hit.
    Event<Vec3, Handle<Node>> OnTouchSceneObjectAction;

private:
    void RaiseDrag(Touch touch);
    void OnTouchStartHandler(Vec2 position);
    void OnKey(const KeyEvent& event) { keyboardHandle.Handle(event); }

    GameJoystick joystick;
    KeyboardHandle keyboardHandle;
};

}  // namespace wm
