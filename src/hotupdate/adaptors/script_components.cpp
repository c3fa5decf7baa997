#include "hotupdate/adaptors/script_components.h"

#include "engine/script/script.h"
#include "hotupdate/adaptors/scene_behaviour_il_adaptor.h"
#include "hotupdate/adaptors/ui_drag_drop_item_il_adaptor.h"

namespace wm {
namespace {

bool IsScriptClass(const ScriptValue& kind) {
    return !Script::FullNameOf(kind).empty();
}

std::string CompiledName(const ScriptValue& kind) {
    return (kind.IsTable() ? kind.Get("__native") : kind).As<std::string>();
}

template <class Adaptor>
Handle<Component> AddScripted(Node& node, const ScriptValue& kind) {
    // The node has woken and enabled the adaptor before that had a script to tell.
    const Handle<Adaptor> adaptor = node.Add<Adaptor>();
    adaptor->Attach(Script::Allocate(kind));
    if (adaptor->IsAwake()) {
        adaptor->Awake();
    }
    if (adaptor && adaptor->IsActiveAndEnabled()) {
        adaptor->OnEnable();
    }
    return adaptor;
}

bool IsOfCompiledClass(Component& component, const std::string& name) {
    const auto isNamed = [&](const ScriptClassInfo* info) { return info->name == name; };
    return TypeName(typeid(component)) == name ||
           std::ranges::any_of(ScriptClassInfo::AllOf(NativeObject(&component, nullptr)), isNamed);
}

bool IsOfKind(Component& component, const ScriptValue& kind) {
    if (!IsScriptClass(kind)) {
        return IsOfCompiledClass(component, CompiledName(kind));
    }
    const auto* adaptor = dynamic_cast<const ScriptAdaptor*>(&component);
    return adaptor && Script::IsA(adaptor->ScriptObject(), kind);
}

}  // namespace

Handle<Component> ScriptComponents::Add(Node& node, const ScriptValue& kind) {
    if (IsScriptClass(kind)) {
        const bool isDragDropItem = Script::IsA(kind, Script::Global("DragDropItem"));
        return isDragDropItem ? AddScripted<UIDragDropItemILAdaptor>(node, kind)
                              : AddScripted<SceneBehaviourILAdaptor>(node, kind);
    }
    const ComponentType* type = ComponentType::Find(CompiledName(kind));
    if (!type) {
        throw Error(Format("There is no component \"{0}\"", CompiledName(kind)));
    }
    return &node.Add(*type);
}

List<Handle<Component>> ScriptComponents::GetAll(Node& node, const ScriptValue& kind) {
    return node.GetAll<Component>().FindAll(
        [&](const Handle<Component>& component) { return IsOfKind(*component, kind); });
}

Handle<Component> ScriptComponents::GetFirst(Node& node, const ScriptValue& kind) {
    const List<Handle<Component>> found = GetAll(node, kind);
    return found.empty() ? nullptr : found.front();
}

WM_SCRIPT_CLASS(Node) {
    type.Method("AddComponent", &ScriptComponents::Add);
    type.Method("GetComponent", &ScriptComponents::GetFirst);
    type.Method("GetComponents", &ScriptComponents::GetAll);
}

}  // namespace wm
