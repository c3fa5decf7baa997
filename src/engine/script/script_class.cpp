/*
 * Keeps the registry that maps compiled types to what scripts see of them. `RegisterBinding`
 * collects the binding blocks during static initialization, and `BindAll` runs them once the
 * interpreter is up; class blocks reach their entry through `Of`. `AllOf` then works out, by
 * casting, which bound classes an object has, and remembers the answer for its type until `Of` is
 * called again.
 */
#include "engine/script/script_class.h"

#include <typeindex>
#include <unordered_map>

#include "engine/script/script.h"

namespace wm {
namespace {

struct Registry {
    std::vector<void (*)()> bindings;
    std::map<std::type_index, ScriptClassInfo> classes;
    std::unordered_map<std::type_index, std::vector<const ScriptClassInfo*>> classesOfType;
};

// Made on first use, since bindings register from static initializers, whose order across files is
// not fixed.
Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

ScriptClassInfo& ScriptClassInfo::Of(const std::type_info& type, std::string_view name) {
    // Starts the interpreter first, which binds the other classes.
    ScriptValue table = Script::Global(name);
    if (table.IsNil()) {
        Script::SetGlobal(name, ScriptValue::FromEntries({{"__native", name}}));
        table = Script::Global(name);
    }
    ScriptClassInfo& info = TheRegistry().classes[type];
    info.type = &type;
    info.name = name;
    info.table = table;
    // The class may also be a base of types already looked up. References that `AllOf` returned
    // end here.
    TheRegistry().classesOfType.clear();
    return info;
}

// The object must be alive: a dead one casts to nothing, and the empty list would stay for its
// type.
const std::vector<const ScriptClassInfo*>& ScriptClassInfo::AllOf(const NativeObject& object) {
    const auto [entry, isNew] = TheRegistry().classesOfType.try_emplace(object.Type());
    auto& found = entry->second;
    if (isNew) {
        for (const auto& [index, info] : TheRegistry().classes) {
            if (object.Cast(*info.type)) {
                found.insert(*info.type == object.Type() ? found.begin() : found.end(), &info);
            }
        }
    }
    return found;
}

void ScriptClassInfo::BindAll() {
    for (const auto bind : TheRegistry().bindings) {
        bind();
    }
}

bool ScriptClassInfo::RegisterBinding(void (*bind)()) {
    TheRegistry().bindings.push_back(bind);
    return true;
}

void ScriptClassInfo::AddFunction(std::string_view functionName, NativeFunction function) {
    const ScriptValue value = ScriptValue::FromFunction(std::move(function));
    functions[std::string(functionName)] = value;
    table.Set(functionName, value);
}

// `Of` makes the base's table if need be, so the base's own block may run later under the same
// name.
void ScriptClassInfo::InheritFrom(const std::type_info& base) const {
    Script::Global("setmetatable")(table,
                                   ScriptValue::FromEntries({{"__index", Of(base, TypeName(base)).table}}));
}

void ScriptClassInfo::AddEnum(std::string_view enumName, std::span<const EnumTable::Entry> entries) {
    ScriptEntries constants;
    for (const EnumTable::Entry& entry : entries) {
        constants.emplace_back(entry.name, entry.value);
    }
    Script::SetGlobal(enumName, ScriptValue::FromEntries(std::move(constants)));
}

WM_SCRIPT_CLASS(ScriptSubscription) {
    type.Method("Cancel", &ScriptSubscription::Cancel);
}

}  // namespace wm
