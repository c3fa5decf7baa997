#pragma once

#include "engine/script/script_class.h"

namespace wm {

/// The second base of a tracked, compiled object that stands for a script object. Compiled code that is
/// handed the script object gets the adaptor, and the other way round. The adaptor keeps its script object
/// alive.
class ScriptAdaptor {
public:
    enum class Lifetime : int {
        /// For as long as compiled code holds its `Ref`.
        WhileUsed,
        /// For a base with state of its own, which must not be lost in between.
        ForGood,
    };

    /// Lets script classes name `Base` among their bases, as `name`.
    template <class Base, class Adaptor>
    static void Register(std::string_view name, Lifetime lifetime = Lifetime::WhileUsed) {
        const auto create = []() -> Ref<ScriptAdaptor> { return MakeRef<Adaptor>(); };
        AddKind({ScriptClassInfo::Of(typeid(Base), name).table, &typeid(Base), &typeid(Adaptor), create,
                 lifetime});
    }

    /// The `target` part of a script object's adaptor, which is made if need be. Null when it can have none.
    static std::shared_ptr<void> Obtain(const ScriptValue& scriptObject, const std::type_info& target);
    static void KeepForGood(std::shared_ptr<void> adaptor);

    ScriptAdaptor() = default;
    ScriptAdaptor(const ScriptAdaptor&) = delete;
    virtual ~ScriptAdaptor();

    /// Once. Only a component's adaptor, which its node makes, is attached by hand.
    virtual void Attach(const ScriptValue& object);
    const ScriptValue& ScriptObject() const { return scriptObject; }

private:
    struct Kind {
        ScriptValue baseTable;
        const std::type_info* base;
        const std::type_info* adaptor;
        Ref<ScriptAdaptor> (*create)();
        Lifetime lifetime;
    };

    static std::vector<Kind>& Kinds();
    static void AddKind(Kind kind);

    ScriptValue scriptObject;
};

}  // namespace wm
