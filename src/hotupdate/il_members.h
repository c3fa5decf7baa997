#pragma once

#include <string>
#include <string_view>

#include "engine/script/script_value.h"

namespace wm {

/// Calls into a script object or class by name. A member that is missing, or has another number of
/// parameters, does nothing and gives the zero value, without a log; so does everything on an empty handle.
/// An error in the script, or a result that is no `T`, is thrown. Copies are the same handle.
class ILMembers {
public:
    explicit operator bool() const { return state != nullptr; }

    /// Tells whether the method ran.
    template <class... Args>
    bool Invoke(std::string_view name, const Args&... args) const {
        return Call(name, {args...}).has_value();
    }

    template <class Arg>
    bool InvokeSingleArg(std::string_view name, const Arg& arg) const {
        return Invoke(name, arg);
    }

    /// The result, or nothing when the method did not run.
    template <class T, class... Args>
    std::optional<T> TryInvoke(std::string_view name, const Args&... args) const {
        const std::optional<ScriptValue> result = Call(name, {args...});
        return result ? std::optional<T>(result->As<T>()) : std::nullopt;
    }

    template <class T, class... Args>
    T GetMethodReturn(std::string_view name, const Args&... args) const {
        return TryInvoke<T>(name, args...).value_or(T{});
    }

    template <class T, class... Args>
    T GetMethodReturnWithMutilArgs(std::string_view name, const Args&... args) const {
        return GetMethodReturn<T>(name, args...);
    }

    template <class... Args>
    int GetMethodEnumValueReturn(std::string_view name, const Args&... args) const {
        return GetMethodReturn<int>(name, args...);
    }

    /// Through the method "get_<name>".
    template <class T>
    std::optional<T> TryGetPropertyValue(std::string_view name) const {
        const std::optional<ScriptValue> result = CallGetter(name);
        return result ? std::optional<T>(result->As<T>()) : std::nullopt;
    }

    template <class T>
    T GetPropertyValue(std::string_view name) const {
        return TryGetPropertyValue<T>(name).value_or(T{});
    }

    template <class T = ScriptValue>
    T GetFieldValue(std::string_view name) const {
        return Target().Field(name).As<T>();
    }

    /// A field that is nil counts as missing.
    void SetFieldValue(std::string_view name, const ScriptValue& value) const;

    /// For a field made with `Delegate()`. Removing takes the same `ScriptValue` that was added.
    void AddDelegate(std::string_view field, const ScriptValue& function) const;
    void RemoveDelegate(std::string_view field, const ScriptValue& function) const;

protected:
    enum class Side : int { Object, Static };

    ILMembers() = default;
    ILMembers(const ScriptValue& target, Side side);

    const ScriptValue& Target() const;

private:
    struct State;

    std::optional<ScriptValue> Call(std::string_view name, std::initializer_list<ScriptValue> args) const;
    std::optional<ScriptValue> CallGetter(std::string_view name) const;
    void ChangeDelegate(std::string_view field, std::string_view change, const ScriptValue& function) const;

    std::shared_ptr<State> state;
};

}  // namespace wm
