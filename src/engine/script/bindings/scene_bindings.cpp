/*
 * Gives scripts their basic globals for logging, time and liveness, and registers the scene
 * classes: nodes, components, prefabs, animators and tweeners. The globals are tables of functions
 * or a plain function, while the classes map script names to C++ members. Most entries bind a
 * member directly, and a lambda stands in where the script's argument list is spelled out by hand.
 */
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/prefab.h"
#include "engine/script/script.h"
#include "engine/script/script_class.h"
#include "engine/tween/tweener.h"

namespace wm {

WM_SCRIPT_GLOBALS(Basics) {
    Script::SetGlobal("Log", ScriptValue::FromEntries({
                                 {"Info", [](std::string_view text) { Log::Info(text); }},
                                 {"Warning", [](std::string_view text) { Log::Warning(text); }},
                                 {"Error", [](std::string_view text) { Log::Error(text); }},
                             }));
    // The entries are functions and not numbers, so a script gets the current value with each
    // call. A number stored here would stay as it was at registration.
    Script::SetGlobal("Time", ScriptValue::FromEntries({
                                  {"DeltaTime", [] { return Time::DeltaTime(); }},
                                  {"Now", [] { return Time::Now(); }},
                                  {"UnscaledNow", [] { return Time::UnscaledNow(); }},
                                  {"TimeScale", [] { return Time::TimeScale(); }},
                              }));
    // This is a global and not a method because looking up a member on a destroyed object throws
    // before any method could run.
    Script::SetGlobal("IsAlive", [](const ScriptValue& object) {
        // A script may still hold a native object after its destruction, so that case asks the
        // object itself. Any other value counts as alive unless it is nil: a string gives true,
        // nil gives false.
        const auto* native = std::get_if<NativeObject>(&object.GetData());
        return native ? native->IsAlive() : !object.IsNil();
    });
}

WM_SCRIPT_CLASS(Node) {
    // Statics belong to the class and need no node to be called on, unlike the methods below.
    type.Static("Create", &Node::Create);
    type.Static("FindInScenes", &Node::FindInScenes);
    type.Method("Clone", &Node::Clone);
    type.Method("Destroy", &Node::Destroy);
    type.Method("DestroyAfter", &Node::DestroyAfter);
    type.Method("Name", &Node::Name);
    type.Method("SetName", &Node::SetName);
    type.Method("ActiveSelf", &Node::ActiveSelf);
    type.Method("SetActive", &Node::SetActive);
    type.Method("Parent", &Node::Parent);
    type.Method("SetParent", &Node::SetParent);
    type.Method("Children", &Node::Children);
    type.Method("Find", &Node::Find);
    type.Method("FindByName", &Node::FindByName);
    type.Method("Position", &Node::Position);
    type.Method("SetPosition", &Node::SetPosition);
    type.Method("LocalPosition", &Node::LocalPosition);
    type.Method("SetLocalPosition", &Node::SetLocalPosition);
    type.Method("EulerAngles", &Node::EulerAngles);
    type.Method("SetEulerAngles", &Node::SetEulerAngles);
    type.Method("LocalEulerAngles", &Node::LocalEulerAngles);
    type.Method("SetLocalEulerAngles", &Node::SetLocalEulerAngles);
    type.Method("LocalScale", &Node::LocalScale);
    type.Method("SetLocalScale", &Node::SetLocalScale);
    type.Method("Forward", &Node::Forward);
    // The lambda fixes the script's call to a single argument, the target.
    type.Method("LookAt", [](Node& node, Vec3 target) { node.LookAt(target); });
}

WM_SCRIPT_CLASS(Component) {
    type.Method("GetNode", &Component::GetNode);
    type.Method("Enabled", &Component::Enabled);
    type.Method("SetEnabled", &Component::SetEnabled);
    type.Method("SetField", &Component::SetField);
    type.Method("Destroy", &Component::Destroy);
}

WM_SCRIPT_CLASS(Prefab) {
    // The lambda fixes the script's call to a single argument, the parent, which travels as a
    // handle.
    type.Method("Instantiate",
                [](Prefab& prefab, Handle<Node> parent) { return prefab.Instantiate(parent); });
}

WM_SCRIPT_CLASS(Animator) {
    type.Method("Play", &Animator::Play);
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("SetBool", &Animator::SetBool);
    type.Method("SetSpeed", &Animator::SetSpeed);
}

WM_SCRIPT_CLASS(Tweener) {
    type.Method("Play", &Tweener::Play);
    type.Method("ResetToBeginning", &Tweener::ResetToBeginning);
    type.Method("SetOnFinished", &Tweener::SetOnFinished);
}

}  // namespace wm
