#pragma once

#include "engine/gui/controls/drag_drop.h"
#include "hotupdate/adaptors/il_adaptor.h"

namespace wm {

/// A drag-drop item whose class is a script's. What the script leaves out is the item's own behaviour.
class UIDragDropItemILAdaptor : public NamedILAdaptor<DragDropItem> {
public:
    void Attach(const ScriptValue& object) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnPress(bool down) override;
    void Update() override;
    void OnDragStart() override;
    void StartDragging() override;
    void OnClone(Handle<Node> original) override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnDragDropStart() override;
    void OnDragDropMove(Vec2 delta) override;
    void OnDragDropRelease(Handle<Node> surface) override;
    void OnDragDropEnd() override;

private:
    void OnApplicationFocus(bool focused);
};

}  // namespace wm
