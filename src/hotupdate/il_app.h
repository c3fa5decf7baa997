#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/script/script_value.h"

namespace wm {

class Node;

/// The script host. Before a library runs, and for a class or method that it lacks, every call does nothing
/// and gives nil or an empty `Ref`, without a log. An error in a script reaches the caller.
class ILApp : public Singleton<ILApp> {
public:
    /// What the library's type names begin with.
    static constexpr std::string_view kHotPrefix = "Hot.";

    /// "Hot.<type>".
    static std::string HotName(std::string_view type);

    /// Runs a library that has been checked, and then its "Hot.HotApp.Init". Only the first start of a
    /// process does anything, even when its library cannot be read or loaded: that is logged, and no library
    /// types are there for good. Tells whether the running library loaded.
    bool Start(std::string_view library);
    /// The same, reading the library only when this is the first start.
    bool Start(const std::function<std::string()>& readLibrary);
    bool IsStarted() const { return isStarted; }

    /// The table of a class or enumeration, by full name.
    ScriptValue FindType(std::string_view fullName) const;
    bool HasType(std::string_view type) const { return !FindType(HotName(type)).IsNil(); }

    /// A new script object, by full name.
    ScriptValue Instantiate(std::string_view fullName, std::initializer_list<ScriptValue> args = {}) const;

    /// The same, unless a compiled class of that name is bound with a `New`.
    ScriptValue CreateInstance(std::string_view fullName) const;

    /// A new object of "Hot.<type>" as the compiled base that it derives from. Throws when that is not `T`.
    template <class T, class... Args>
    Ref<T> CreateILObject(std::string_view type, const Args&... args) const {
        return Instantiate(HotName(type), {args...}).template As<Ref<T>>();
    }

    template <class... Args>
    ScriptValue InvokeStatic(std::string_view type, std::string_view method, const Args&... args) const {
        return CallStatic(type, method, {args...});
    }

    /// Through the static "AddComponent" of the class, which may also take a compiled behaviour.
    template <class... Behaviour>
    ScriptValue AddComponent(const Handle<Node>& node, std::string_view type,
                             const Behaviour&... behaviour) const {
        return InvokeStatic(type, "AddComponent", node, behaviour...);
    }

private:
    ScriptValue CallStatic(std::string_view type, std::string_view method,
                           std::initializer_list<ScriptValue> args) const;
    void RunEntryCalls() const;

    bool isStarted = false;
    bool isLoaded = false;
};

}  // namespace wm
