#pragma once

#include "hotupdate/il_app.h"
#include "hotupdate/il_members.h"

namespace wm {

/// A handle on one script object, or on none. While a method runs, a call of the same name on the same handle
/// does not; that is how an override reaches its compiled base.
///
///     ILObjectModel::GetSingleInstance("RankNewUI").Invoke("Show", rankType);
///     ILObjectModel::GetSingleInstance("ConsortiaMgr").GetMethodReturn<bool>("IsJoinedConsortia");
class ILObjectModel : public ILMembers {
public:
    ILObjectModel() = default;
    explicit ILObjectModel(const ScriptValue& instance) : ILMembers(instance, Side::Object) {}

    /// A new object of "Hot.<type>". Empty when the library lacks the class.
    template <class... Args>
    static ILObjectModel Create(std::string_view type, const Args&... args) {
        return ILObjectModel(ILApp::Instance().Instantiate(ILApp::HotName(type), {args...}));
    }

    /// The singleton "Hot.<typeName>", or that of a full name. Empty when the library lacks it.
    static ILObjectModel GetSingleInstance(std::string_view typeName, bool withHot = true);

    /// The compiled object that stands for it, such as a script window's `BaseUI`.
    template <class T>
    static Ref<T> GetSingleInstance(std::string_view typeName, bool withHot = true) {
        return GetSingleInstance(typeName, withHot).AsCLR<T>();
    }

    /// For a library that has failed to start.
    static void ForgetSingletons();
    /// For a library that has started, with the types that were missing before.
    static void ForgetMissingTypes();

    /// The object's adaptor; empty when its class does not derive from `T`.
    template <class T>
    Ref<T> AsCLR() const {
        return Target().Find<T>();
    }

    const ScriptValue& Instance() const { return Target(); }
};

/// Between compiled objects and handles.
struct ILObjectModelExtensions {
    /// A new handle, never a kept one, on a script object or on an adaptor's. Throws for anything else.
    static ILObjectModel AsILModel(const ScriptValue& object);

    template <class T>
    static Ref<T> AsCLR(const ILObjectModel& model) {
        return model.AsCLR<T>();
    }

    template <class T>
    static Ref<T> AsCLR(const ScriptValue& scriptObject) {
        return scriptObject.Find<T>();
    }
};

}  // namespace wm
