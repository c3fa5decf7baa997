#include "hotupdate/il_object_model.h"

#include <set>

#include "engine/script/script_adaptor.h"

namespace wm {
namespace {

OrderedMap<std::string, ILObjectModel>& SingletonDict() {
    static auto& singletonDict = *new OrderedMap<std::string, ILObjectModel>;
    return singletonDict;
}

/// Types that the running library lacks, which it cannot gain. A type whose getter gives nothing is not
/// among them: its singleton may come later.
std::set<std::string, std::less<>>& MissingTypes() {
    static auto& missingTypes = *new std::set<std::string, std::less<>>;
    return missingTypes;
}

}  // namespace

ILObjectModel ILObjectModel::GetSingleInstance(std::string_view typeName, bool withHot) {
    // Asked every second by the HUD: the key is built in place.
    static std::string key;
    key.assign(withHot ? ILApp::kHotPrefix : std::string_view()).append(typeName);
    if (const ILObjectModel* known = SingletonDict().Find(key)) {
        return *known;
    }
    if (MissingTypes().contains(key)) {
        return {};
    }
    const ScriptValue getInstance = ILApp::Instance().FindType(key).Get("get_Instance");
    if (!getInstance.IsScriptFunction(0)) {
        MissingTypes().emplace(key);
        return {};
    }
    // The library's getter may ask for another singleton, which reuses the buffer.
    const std::string typeKey = key;
    const ILObjectModel model(getInstance());
    // Nothing is kept for a singleton that is not there yet, so that the next ask looks again.
    if (model) {
        SingletonDict().Set(typeKey, model);
    }
    return model;
}

void ILObjectModel::ForgetSingletons() {
    SingletonDict().clear();
    MissingTypes().clear();
}

void ILObjectModel::ForgetMissingTypes() {
    MissingTypes().clear();
}

ILObjectModel ILObjectModelExtensions::AsILModel(const ScriptValue& object) {
    if (object.IsTable()) {
        return ILObjectModel(object);
    }
    if (const Ref<ScriptAdaptor> adaptor = object.Find<ScriptAdaptor>()) {
        return ILObjectModel(adaptor->ScriptObject());
    }
    throw Error("The object is not a script instance");
}

}  // namespace wm
