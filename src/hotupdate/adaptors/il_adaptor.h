#pragma once

#include <string_view>
#include <type_traits>

#include "engine/base/text_form.h"
#include "engine/script/script.h"
#include "engine/script/script_adaptor.h"
#include "hotupdate/il_object_model.h"

namespace wm {

template <class Base>
class WithTracking : public Base, public Tracked {
public:
    using Base::Base;
};

/// The base of the adaptor of `Base`, whose overrides forward to `model`. An override for a class falls back
/// on the class's own method when the script's does not run.
template <class Base>
class ILAdaptor : public std::conditional_t<std::is_base_of_v<Tracked, Base>, Base, WithTracking<Base>>,
                  public ScriptAdaptor {
    using TrackedBase = std::conditional_t<std::is_base_of_v<Tracked, Base>, Base, WithTracking<Base>>;

public:
    using TrackedBase::TrackedBase;

    void Attach(const ScriptValue& object) override {
        ScriptAdaptor::Attach(object);
        model = ILObjectModel(object);
    }

protected:
    /// Runs the script's operation `name`; where the script lacks it, or asks for its base, `own` runs.
    template <class Own, class... Args>
    void InvokeOr(std::string_view name, Own own, const Args&... args) {
        if (!model.Invoke(name, args...)) {
            own();
        }
    }

    ILObjectModel model;
};

/// An adaptor named by its script object: the script's "ToString", else the script class's full name.
template <class Base>
class NamedILAdaptor : public ILAdaptor<Base>, public TextForm {
public:
    using ILAdaptor<Base>::ILAdaptor;

    std::string ToString() const override {
        return this->model.template TryInvoke<std::string>("ToString")
            .value_or(Script::FullNameOf(this->ScriptObject()));
    }
};

}  // namespace wm
