#include "hotupdate/il_app.h"

#include <utility>

#include "engine/script/library_signature.h"
#include "engine/script/script.h"
#include "hotupdate/adaptors/adaptor_list.h"
#include "hotupdate/il_object_model.h"

namespace wm {
namespace {

constexpr const char* kNamespaces[] = {"Hot", "TRVX"};

void EmptyNamespaces() {
    for (const char* name : kNamespaces) {
        Script::SetGlobal(name, ScriptValue::FromEntries({}));
    }
    ILObjectModel::ForgetSingletons();
}

/// By name, because a table keeps no order.
List<std::string> AutoInitTypes() {
    List<std::string> names;
    for (const std::string space : kNamespaces) {
        for (const auto& [name, type] : Script::Global(space).Entries()) {
            if (type.Get("AutoInit").As<bool>()) {
                names.push_back(space + "." + name.As<std::string>());
            }
        }
    }
    names.Sort();
    return names;
}

}  // namespace

std::string ILApp::HotName(std::string_view type) {
    return std::string(kHotPrefix).append(type);
}

bool ILApp::Start(std::string_view library) {
    return Start([library] { return std::string(library); });
}

bool ILApp::Start(const std::function<std::string()>& readLibrary) {
    if (isStarted) {
        return isLoaded;
    }
    // Set first: compiled code that the library calls while it starts may call back.
    isStarted = true;
    RegisterAdaptors();
    EmptyNamespaces();
    isLoaded =
        Guard("The script library", [&] { Script::Run(readLibrary(), LibrarySignature::kLibraryFile); });
    if (isLoaded) {
        // The start-up waits for its end, so an error in the library's own start is only logged.
        Guard("The script library's start", [this] { RunEntryCalls(); });
    } else {
        EmptyNamespaces();
    }
    // A type asked for while the library was still defining its types was taken as missing.
    ILObjectModel::ForgetMissingTypes();
    return isLoaded;
}

void ILApp::RunEntryCalls() const {
    InvokeStatic("HotApp", "Init");
    for (const std::string& name : AutoInitTypes()) {
        if (const ScriptValue init = FindType(name).Get("Init"); init.IsScriptFunction(0)) {
            init();
        }
    }
}

ScriptValue ILApp::FindType(std::string_view fullName) const {
    const ScriptValue type = isStarted ? Script::Global(fullName) : nullptr;
    return type.IsTable() ? type : nullptr;
}

ScriptValue ILApp::Instantiate(std::string_view fullName, std::initializer_list<ScriptValue> args) const {
    const ScriptValue type = FindType(fullName);
    if (type.IsNil()) {
        return {};
    }
    const ScriptValue object = Script::Allocate(type);
    if (const ScriptValue construct = type.Get("Construct"); construct.IsFunction()) {
        std::vector<ScriptValue> withSelf{object};
        withSelf.insert(withSelf.end(), args);
        construct.Apply(withSelf);
    }
    return object;
}

ScriptValue ILApp::CreateInstance(std::string_view fullName) const {
    const ScriptValue type = FindType(fullName);
    const bool isCompiled = !type.Get("__native").IsNil() && Script::FullNameOf(type).empty();
    if (!isCompiled) {
        return Instantiate(fullName);
    }
    const ScriptValue create = type.Get("New");
    return create.IsFunction() ? create() : nullptr;
}

ScriptValue ILApp::CallStatic(std::string_view type, std::string_view method,
                              std::initializer_list<ScriptValue> args) const {
    const ScriptValue function = FindType(HotName(type)).Get(method);
    return function.IsScriptFunction(static_cast<int>(args.size())) ? function.Apply(args) : nullptr;
}

}  // namespace wm
