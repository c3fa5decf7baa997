#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace wm {

class Button;
class Node;

/// Lets the player turn a window's model, by dragging over it or by holding one of two buttons.
class ModelTurner : public Tracked {
public:
    // These replace the button's press and release handlers.
    void SetLeftRotateButton(Handle<Button> button) { BindHeld(button, leftRotatePressed); }
    void SetRightRotateButton(Handle<Button> button) { BindHeld(button, rightRotatePressed); }

protected:
    /// Without a `dragArea`, the drags that begin on no control turn the model.
    explicit ModelTurner(Handle<Node> dragArea) : dragColliGO(std::move(dragArea)) {}

    virtual void Turn(float degrees) = 0;

    void StartListening();
    void StopListening();
    void StopTurning();

private:
    void BindHeld(Handle<Button> button, bool& held);
    void Run();
    void OnDragStartAction(Vec3 screenPosition);
    void OnDragEndAction(Vec3 screenPosition);
    void OnDraggingAction(Vec3 screenPosition, float xDelta, float yDelta);

    Handle<Node> dragColliGO;
    bool isRotate = false;
    bool leftRotatePressed = false;
    bool rightRotatePressed = false;
};

/// About the world's vertical through the node's origin. Does nothing without a node.
void TurnAboutVertical(Handle<Node> model, float degrees);

}  // namespace wm
