#include "hotupdate/il_members.h"

#include <map>

namespace wm {
namespace {

struct Method {
    ScriptValue function;
    bool isInvoking = false;
};

class InvokingMark {
public:
    explicit InvokingMark(Method& method) : method(method) { method.isInvoking = true; }
    InvokingMark(const InvokingMark&) = delete;
    ~InvokingMark() { method.isInvoking = false; }

private:
    Method& method;
};

}  // namespace

struct ILMembers::State {
    ScriptValue Find(std::string_view name, std::size_t argumentCount) const {
        const ScriptValue function = target.Get(name);
        const int selfCount = side == Side::Object ? 1 : 0;
        return function.IsScriptFunction(static_cast<int>(argumentCount) + selfCount) ? function : nullptr;
    }

    ScriptValue Run(const ScriptValue& function, ScriptArgs args) const {
        if (side == Side::Static) {
            return function.Apply(args);
        }
        std::vector<ScriptValue> withSelf{target};
        withSelf.insert(withSelf.end(), args.begin(), args.end());
        return function.Apply(withSelf);
    }

    ScriptValue target;
    Side side;

    // By name alone: the first call of a name decides, for any number of arguments.
    std::map<std::string, Method, std::less<>> methodDict;
};

ILMembers::ILMembers(const ScriptValue& target, Side side)
    : state(target.IsTable() ? std::make_shared<State>(State{target, side, {}}) : nullptr) {}

const ScriptValue& ILMembers::Target() const {
    static const ScriptValue kNone;
    return state ? state->target : kNone;
}

std::optional<ScriptValue> ILMembers::Call(std::string_view name,
                                           std::initializer_list<ScriptValue> args) const {
    // The script may drop this handle while it runs.
    const std::shared_ptr<State> held = state;
    if (!held) {
        return std::nullopt;
    }
    auto entry = held->methodDict.find(name);
    if (entry == held->methodDict.end()) {
        entry = held->methodDict.emplace(name, Method{held->Find(name, args.size())}).first;
    }
    Method& method = entry->second;
    if (method.function.IsNil() || method.isInvoking) {
        return std::nullopt;
    }
    if (held->side == Side::Static) {
        return held->Run(method.function, args);
    }
    const InvokingMark mark(method);
    return held->Run(method.function, args);
}

std::optional<ScriptValue> ILMembers::CallGetter(std::string_view name) const {
    const ScriptValue getter = state ? state->Find("get_" + std::string(name), 0) : nullptr;
    if (getter.IsNil()) {
        return std::nullopt;
    }
    return state->Run(getter, {});
}

void ILMembers::SetFieldValue(std::string_view name, const ScriptValue& value) const {
    if (!Target().Get(name).IsNil()) {
        Target().Set(name, value);
    }
}

void ILMembers::AddDelegate(std::string_view field, const ScriptValue& function) const {
    ChangeDelegate(field, "Add", function);
}

void ILMembers::RemoveDelegate(std::string_view field, const ScriptValue& function) const {
    ChangeDelegate(field, "Remove", function);
}

void ILMembers::ChangeDelegate(std::string_view field, std::string_view change,
                               const ScriptValue& function) const {
    const ScriptValue delegate = Target().Get(field);
    const ScriptValue method = delegate.Get(change);
    if (function.IsFunction() && method.IsFunction()) {
        method(delegate, function);
    }
}

}  // namespace wm
