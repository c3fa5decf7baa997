#pragma once

#include <map>

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/script/script_value.h"

namespace wm {

/// What a script gets when it subscribes to something. It lasts until it is cancelled.
class ScriptSubscription : public Tracked {
public:
    void Cancel() { EndLifetime(); }
};

/// The members of one compiled class, and the global table of its name. An object has the members of every
/// bound class that it derives from.
struct ScriptClassInfo {
    /// Makes the class when it is new.
    static ScriptClassInfo& Of(const std::type_info& type, std::string_view name);

    /// The classes of a living object, its own first.
    static const std::vector<const ScriptClassInfo*>& AllOf(const NativeObject& object);

    /// Runs the `WM_SCRIPT_CLASS` blocks. The interpreter calls it when it starts.
    static void BindAll();
    static bool RegisterBinding(void (*bind)());

    void AddFunction(std::string_view functionName, NativeFunction function);
    void InheritFrom(const std::type_info& base) const;
    static void AddEnum(std::string_view enumName, std::span<const EnumTable::Entry> entries);

    const std::type_info* type = nullptr;
    std::string name;
    ScriptValue table;
    std::map<std::string, ScriptValue, std::less<>> functions;
    std::map<std::string, NativeFunction, std::less<>> getters;
    std::map<std::string, NativeFunction, std::less<>> setters;

    // For members that are known only at run time: (object, key), (object, key, value) and (object).
    NativeFunction getAny;
    NativeFunction setAny;
    NativeFunction length;
};

/// Shows a class to scripts; see `WM_SCRIPT_CLASS`. An argument that a script leaves out is its zero value.
template <class T>
class ScriptClass {
public:
    explicit ScriptClass(std::string_view name) : info(ScriptClassInfo::Of(typeid(T), name)) {
        if constexpr (requires { T::Instance(); }) {
            Static("Instance", [] { return &T::Instance(); });
        }
    }

    /// `object:Name(...)`: a member function, or a lambda whose first parameter is the object.
    template <class F>
    void Method(std::string_view name, F method) {
        info.AddFunction(name, WrapMethod(method));
    }

    /// `Class.Name(...)`.
    template <class F>
    void Static(std::string_view name, F function) {
        info.AddFunction(name, detail::WrapFunction(function, detail::SignatureOf<F>()));
    }

    /// `object.name`, for reading only.
    template <class V, class Owner>
    void ReadOnly(std::string_view name, V Owner::* field) {
        info.getters[std::string(name)] = WrapMethod([field](T& self) -> const V& { return self.*field; });
    }

    template <class V, class Owner>
    void Field(std::string_view name, V Owner::* field) {
        ReadOnly(name, field);
        info.setters[std::string(name)] = WrapMethod([field](T& self, V value) { self.*field = value; });
    }

    /// `object:Name(handler)` subscribes, and gives the `ScriptSubscription`.
    template <class Owner, class... Args>
    void Subscribable(std::string_view name, Event<Args...> Owner::* event) {
        Method(name, [event](T& self, Action<Args...> handler) {
            const auto subscription = MakeRef<ScriptSubscription>();
            (self.*event).Add(subscription.Get(), [subscription, handler](Args... args) {
                handler(args...);
            });
            return subscription;
        });
    }

    /// `object[key]` and `object[key] = value`, for keys that name no other member.
    template <class Get, class Set>
    void Indexer(Get get, Set set) {
        info.getAny = WrapMethod(get);
        info.setAny = WrapMethod(set);
    }

    /// `#object`.
    template <class F>
    void Length(F length) {
        info.length = WrapMethod(length);
    }

    /// Only for a base of script classes, which then inherit the methods of `Base` too.
    template <class Base>
    void Extends() {
        info.InheritFrom(typeid(Base));
    }

    /// A global table of the enumerators.
    template <class E>
    void Enum(std::string_view name) {
        ScriptClassInfo::AddEnum(name, EnumTableOf<E>().Entries());
    }

private:
    template <class... Parameters, class F>
    static NativeFunction WithSelf(F method) {
        return [method](ScriptArgs args) {
            const Ref<T> self = detail::RequiredObject<T>(ArgumentAt(args, 0));
            return detail::CallConverted<Parameters...>(method, args.subspan(1), *self);
        };
    }

    template <class F, class R, class Self, class... Parameters>
    static NativeFunction WrapLambda(F method, std::function<R(Self, Parameters...)>*) {
        return WithSelf<Parameters...>(method);
    }

    template <detail::PlainLambda F>
    static NativeFunction WrapMethod(F method) {
        return WrapLambda(method, detail::SignatureOf<F>());
    }

    // For a function that keeps the object.
    template <class R, class... Parameters>
    static NativeFunction WrapMethod(R (*method)(const Ref<T>&, Parameters...)) {
        return detail::WrapFunction(method, detail::SignatureOf<decltype(method)>());
    }

    template <class R, class Self, class... Parameters>
    static NativeFunction WrapMethod(R (*method)(Self, Parameters...)) {
        return WithSelf<Parameters...>(method);
    }

    template <class R, class Owner, class... Parameters>
    static NativeFunction WrapMethod(R (Owner::*method)(Parameters...)) {
        return WithSelf<Parameters...>(method);
    }

    template <class R, class Owner, class... Parameters>
    static NativeFunction WrapMethod(R (Owner::*method)(Parameters...) const) {
        return WithSelf<Parameters...>(method);
    }

    ScriptClassInfo& info;
};

/// Begins a block that binds the class, inside `namespace wm`. A singleton gets `Instance()` by itself.
///
///     WM_SCRIPT_CLASS(MailMgr) {
///         type.Method("GetUnreadCount", &MailMgr::GetUnreadCount);
///     }
#define WM_SCRIPT_CLASS(Class)                                                             \
    static void Bind##Class(ScriptClass<Class> type);                                      \
    [[maybe_unused]] static const bool k##Class##IsBound =                                 \
        ScriptClassInfo::RegisterBinding([] { Bind##Class(ScriptClass<Class>(#Class)); }); \
    static void Bind##Class([[maybe_unused]] ScriptClass<Class> type)

/// Begins a block that sets globals with `Script::SetGlobal`.
#define WM_SCRIPT_GLOBALS(Topic)                                                                          \
    static void Bind##Topic();                                                                            \
    [[maybe_unused]] static const bool k##Topic##IsBound = ScriptClassInfo::RegisterBinding(Bind##Topic); \
    static void Bind##Topic()

}  // namespace wm
