/*
 * Drives a component from flags: Refresh compares what ShouldRun asks for with the running flag
 * and calls Awake, OnEnable or OnDisable to close the gap. SetEnabled and Finish change a flag and
 * then refresh, as the node does when its activity switches. Hooks called through Call have their
 * errors logged there. A registry shared by the whole process maps class names to types, filled by
 * Register and read by Find.
 */
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/text_form.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Looked up by name for every element of every layout, so hashed rather than ordered.
auto& Registry() {
    // Built on first use, since WM_COMPONENT registers from static initialisers, whose order
    // across source files is unspecified.
    static std::unordered_map<std::string, const ComponentType*, NameHash, std::equal_to<>> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(std::string_view name, const ComponentType& type) {
    return Registry().emplace(name, &type).second;
}

Handle<Node> Component::GetNode() const {
    return finished ? nullptr : node;
}

bool Component::IsActiveAndEnabled() const {
    // A class that switches quietly is not visited at its node's switches, so its state is read as it stands.
    return type->switchesQuietly ? ShouldRun() : running;
}

bool Component::ShouldRun() const {
    return awake && enabled && !finished && node->ActiveInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled != value && node) {
        node->NoteChanged();
        node->NoteChangeBeneath();
    }
    // Read before the flag changes, as a quiet class works its state out from the flags and would
    // lose the old answer.
    const bool wasRunning = IsActiveAndEnabled();
    enabled = value;
    Refresh();
    NoteSwitch(wasRunning);
}

void Component::NoteSwitch(bool wasRunning) const {
    if (type->kinds != 0 && wasRunning != IsActiveAndEnabled()) {
        Node::NoteKindSwitched();
    }
}

void Component::Destroy() {
    SceneLoop::DestroyLater(*this);
}

TaskHandle Component::StartTask(Task task) {
    return wm::StartTask(std::move(task), this);
}

void Component::StopAllTasks() {
    StopTasks(this);
}

void Component::SetField(std::string_view name, std::string_view text) {
    Fields fields;
    Describe(fields);
    const Fields::Field* field = fields.Find(name);
    if (!field) {
        throw Error(Format("{0} has no field \"{1}\"", TypeName(typeid(*this)), name));
    }
    field->parse(field->value, text, {node, node->Root().Get(), {}});
    OnFieldsChanged();
}

void Component::Call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        LogCaught(Format("{0} on {1}", TextFormOf(*this), node->Path()), error);
    }
}

// Any hook may change the flags again, so each step looks at them afresh.
void Component::Refresh() {
    // The enabled flag is not asked, so a disabled component on an active node wakes too. The
    // awake flag is set before the hook, so a refresh from within Awake does not call it again.
    if (!awake && !finished && node->ActiveInHierarchy()) {
        awake = true;
        Call(&Component::Awake);
    }
    if (type->switchesQuietly) {
        return;
    }
    const bool shouldRun = ShouldRun();
    if (shouldRun == running) {
        return;
    }
    running = shouldRun;
    if (running) {
        SceneLoop::Enlist(*this);
    }
    Call(running ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (finished) {
        return;
    }
    const bool wasRunning = IsActiveAndEnabled();
    // Set before the refresh: ShouldRun now says no, so a running component gets OnDisable first
    // and OnDestroy after it, and one that never woke gets neither.
    finished = true;
    node->NoteChangeBeneath();
    Refresh();
    NoteSwitch(wasRunning);
    if (awake) {
        Call(&Component::OnDestroy);
    }
}

}  // namespace wm
