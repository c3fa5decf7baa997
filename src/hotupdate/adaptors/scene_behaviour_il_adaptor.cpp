#include "hotupdate/adaptors/scene_behaviour_il_adaptor.h"

#include "engine/gui/controls/debug_gui.h"
#include "engine/gui/event_listener.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"

namespace wm {

template <class... Args>
void SceneBehaviourILAdaptor::Forward(Event<Args...>& event, const char* method) {
    if (!ScriptObject().Get(method).IsFunction()) {
        return;
    }
    event.Add(this, [this, method](Args... args) {
        if (IsActiveAndEnabled()) {
            Guard(method, [&] { model.Invoke(method, args...); });
        }
    });
}

void SceneBehaviourILAdaptor::Attach(const ScriptValue& object) {
    ILAdaptor::Attach(object);
    Forward(DebugGui::OnDraw(), "OnDebugGui");
    Forward(Application::OnQuit(), "OnQuit");
    Forward(Application::OnPause(), "OnPause");
    Forward(Application::OnFocus(), "OnFocus");
    ForwardContacts();
    ForwardPointer();
}

std::string SceneBehaviourILAdaptor::ToString() const {
    if (std::optional<std::string> told = model.TryInvoke<std::string>("ToString")) {
        return *std::move(told);
    }
    return Format("{0} ({1})", node ? node->Name() : std::string(), Script::FullNameOf(ScriptObject()));
}

void SceneBehaviourILAdaptor::ForwardContacts() {
    for (const Handle<Collider>& collider : node->GetAll<Collider>()) {
        Forward(collider->onCollisionEnter, "OnCollisionEnter");
        Forward(collider->onTriggerEnter, "OnTriggerEnter");
        Forward(collider->onTriggerExit, "OnTriggerExit");
    }
}

void SceneBehaviourILAdaptor::ForwardPointer() {
    if (const Handle<EventListener> listener = node->Get<EventListener>()) {
        Forward(listener->onPress, "OnPress");
        Forward(listener->onClick, "OnClick");
        Forward(listener->onDrag, "OnDrag");
        Forward(listener->onHover, "OnHover");
    }
}

}  // namespace wm
