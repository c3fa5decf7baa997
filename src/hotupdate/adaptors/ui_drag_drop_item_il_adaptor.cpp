#include "hotupdate/adaptors/ui_drag_drop_item_il_adaptor.h"

#include "engine/platform/application.h"

namespace wm {

// The focus is not the script's to hear, and a drag that its script would keep must end when the focus goes.
void UIDragDropItemILAdaptor::Attach(const ScriptValue& object) {
    ILAdaptor::Attach(object);
    Application::OnFocus().Add(this, &UIDragDropItemILAdaptor::OnApplicationFocus);
}

void UIDragDropItemILAdaptor::OnApplicationFocus(bool focused) {
    if (!focused) {
        StopDragging();
    }
}

void UIDragDropItemILAdaptor::Awake() {
    if (!model.Invoke("Awake")) {
        DragDropItem::Awake();
    }
}

void UIDragDropItemILAdaptor::OnEnable() {
    if (!model.Invoke("OnEnable")) {
        DragDropItem::OnEnable();
    }
}

void UIDragDropItemILAdaptor::OnDisable() {
    if (!model.Invoke("OnDisable")) {
        DragDropItem::OnDisable();
    }
}

void UIDragDropItemILAdaptor::Start() {
    if (!model.Invoke("Start")) {
        DragDropItem::Start();
    }
}

void UIDragDropItemILAdaptor::OnPress(bool down) {
    if (!model.Invoke("OnPress", down)) {
        DragDropItem::OnPress(down);
    }
}

void UIDragDropItemILAdaptor::Update() {
    if (!model.Invoke("Update")) {
        DragDropItem::Update();
    }
}

void UIDragDropItemILAdaptor::OnDragStart() {
    if (!model.Invoke("OnDragStart")) {
        DragDropItem::OnDragStart();
    }
}

void UIDragDropItemILAdaptor::StartDragging() {
    if (!model.Invoke("StartDragging")) {
        DragDropItem::StartDragging();
    }
}

void UIDragDropItemILAdaptor::OnClone(Handle<Node> original) {
    if (!model.Invoke("OnClone", original)) {
        DragDropItem::OnClone(original);
    }
}

void UIDragDropItemILAdaptor::OnDrag(Vec2 delta) {
    if (!model.Invoke("OnDrag", delta)) {
        DragDropItem::OnDrag(delta);
    }
}

void UIDragDropItemILAdaptor::OnDragEnd() {
    if (!model.Invoke("OnDragEnd")) {
        DragDropItem::OnDragEnd();
    }
}

void UIDragDropItemILAdaptor::OnDragDropStart() {
    if (!model.Invoke("OnDragDropStart")) {
        DragDropItem::OnDragDropStart();
    }
}

void UIDragDropItemILAdaptor::OnDragDropMove(Vec2 delta) {
    if (!model.Invoke("OnDragDropMove", delta)) {
        DragDropItem::OnDragDropMove(delta);
    }
}

void UIDragDropItemILAdaptor::OnDragDropRelease(Handle<Node> surface) {
    if (!model.Invoke("OnDragDropRelease", surface)) {
        DragDropItem::OnDragDropRelease(surface);
    }
}

void UIDragDropItemILAdaptor::OnDragDropEnd() {
    if (!model.Invoke("OnDragDropEnd")) {
        DragDropItem::OnDragDropEnd();
    }
}

WM_SCRIPT_CLASS(DragDropItem) {
    type.Extends<Component>();
    type.Method("IsDragging", &DragDropItem::IsDragging);
    type.Method("StopDragging", &DragDropItem::StopDragging);
    type.Method("Awake", &DragDropItem::Awake);
    type.Method("OnEnable", &DragDropItem::OnEnable);
    type.Method("OnDisable", &DragDropItem::OnDisable);
    type.Method("Start", &DragDropItem::Start);
    type.Method("OnPress", &DragDropItem::OnPress);
    type.Method("Update", &DragDropItem::Update);
    type.Method("OnDragStart", &DragDropItem::OnDragStart);
    type.Method("StartDragging", &DragDropItem::StartDragging);
    type.Method("OnClone", &DragDropItem::OnClone);
    type.Method("OnDrag", &DragDropItem::OnDrag);
    type.Method("OnDragEnd", &DragDropItem::OnDragEnd);
    type.Method("OnDragDropStart", &DragDropItem::OnDragDropStart);
    type.Method("OnDragDropMove", &DragDropItem::OnDragDropMove);
    type.Method("OnDragDropRelease", &DragDropItem::OnDragDropRelease);
    type.Method("OnDragDropEnd", &DragDropItem::OnDragDropEnd);
}

}  // namespace wm
