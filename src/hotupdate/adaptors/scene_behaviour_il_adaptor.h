#pragma once

#include "engine/scene/component.h"
#include "hotupdate/adaptors/il_adaptor.h"

namespace wm {

/// A component whose class is a script's. It hears of contacts and of the pointer through the colliders and
/// the listener that its node has when it is added.
class SceneBehaviourILAdaptor : public NamedILAdaptor<Component> {
public:
    void Attach(const ScriptValue& object) override;

    /// The script's "ToString", else its node's name with the script class in brackets.
    std::string ToString() const override;

    void Awake() override { model.Invoke("Awake"); }
    void OnEnable() override { model.Invoke("OnEnable"); }
    void Start() override { model.Invoke("Start"); }
    void FixedUpdate() override { model.Invoke("FixedUpdate"); }
    void Update() override { model.Invoke("Update"); }
    void LateUpdate() override { model.Invoke("LateUpdate"); }
    void OnDisable() override { model.Invoke("OnDisable"); }
    void OnDestroy() override { model.Invoke("OnDestroy"); }

private:
    template <class... Args>
    void Forward(Event<Args...>& event, const char* method);

    void ForwardContacts();
    void ForwardPointer();
};

}  // namespace wm
