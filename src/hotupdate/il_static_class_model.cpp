#include "hotupdate/il_static_class_model.h"

#include "engine/base/format.h"
#include "hotupdate/il_app.h"

namespace wm {
namespace {

ScriptValue RequiredType(const std::string& fullName) {
    const ScriptValue type = ILApp::Instance().FindType(fullName);
    if (type.IsNil()) {
        throw Error(Format("The script library has no type {0}", fullName));
    }
    return type;
}

// A type that the library lacks throws before anything is kept.
template <class Model>
Model& CachedModel(std::map<std::string, Model>& models, std::string_view type) {
    const std::string key = ILApp::HotName(type);
    return models.try_emplace(key, key).first->second;
}

}  // namespace

ILStaticClassModel& ILStaticClassModel::Get(std::string_view type) {
    static auto& staticClassDict = *new std::map<std::string, ILStaticClassModel>;
    return CachedModel(staticClassDict, type);
}

ILStaticClassModel::ILStaticClassModel(std::string fullName)
    : ILMembers(RequiredType(fullName), Side::Static), fullName(std::move(fullName)) {}

const std::string& ILStaticClassModel::GetValue(const std::string& name) {
    if (!defCache.contains(name)) {
        const ScriptValue field = GetFieldValue(name);
        const auto* text = std::get_if<std::string>(&field.GetData());
        defCache[name] = text ? *text : "";
    }
    return defCache[name];
}

ILEnumModel& ILEnumModel::Get(std::string_view type) {
    static auto& enumDict = *new std::map<std::string, ILEnumModel>;
    return CachedModel(enumDict, type);
}

ILEnumModel::ILEnumModel(const std::string& fullName) : enumType(RequiredType(fullName)) {}

int ILEnumModel::GetValue(const std::string& name) {
    if (!cache.contains(name)) {
        cache.emplace(name, enumType.Get(name).As<std::optional<int>>().value_or(-1));
    }
    return cache[name];
}

}  // namespace wm
