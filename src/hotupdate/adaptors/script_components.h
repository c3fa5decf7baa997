#pragma once

#include "engine/scene/node.h"
#include "engine/script/script_value.h"

/// A node's components as scripts ask for them. `kind` is a script class, or a compiled one by table or name.
namespace wm::ScriptComponents {

/// A script class gets an adaptor, and no constructor of it runs. Throws when `kind` is no component.
Handle<Component> Add(Node& node, const ScriptValue& kind);

/// Derived classes count.
List<Handle<Component>> GetAll(Node& node, const ScriptValue& kind);
Handle<Component> GetFirst(Node& node, const ScriptValue& kind);

}  // namespace wm::ScriptComponents
