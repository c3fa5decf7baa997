#include "hotupdate/il_object_model.h"

#include "engine/script/script_adaptor.h"

namespace wm {
namespace {

OrderedMap<std::string, ILObjectModel>& SingletonDict() {
    static auto& singletonDict = *new OrderedMap<std::string, ILObjectModel>;
    return singletonDict;
}

}  // namespace

ILObjectModel ILObjectModel::GetSingleInstance(std::string_view typeName, bool withHot) {
    // Asked every second by the HUD: the key is built in place, and a type the library lacks is kept as well.
    static std::string key;
    key.assign(withHot ? ILApp::kHotPrefix : std::string_view()).append(typeName);
    if (const ILObjectModel* known = SingletonDict().Find(key)) {
        return *known;
    }
    // The library's getter may ask for another singleton, which reuses the buffer.
    const std::string typeKey = key;
    const ScriptValue getInstance = ILApp::Instance().FindType(typeKey).Get("get_Instance");
    const ILObjectModel model(getInstance.IsScriptFunction(0) ? getInstance() : nullptr);
    SingletonDict().Set(typeKey, model);
    return model;
}

void ILObjectModel::ForgetSingletons() {
    SingletonDict().clear();
}

ILObjectModel ILObjectModel::AsILModel(const ScriptValue& object) {
    if (object.IsTable()) {
        return ILObjectModel(object);
    }
    if (const Ref<ScriptAdaptor> adaptor = object.Find<ScriptAdaptor>()) {
        return ILObjectModel(adaptor->ScriptObject());
    }
    throw Error("The object is not a script instance");
}

}  // namespace wm
