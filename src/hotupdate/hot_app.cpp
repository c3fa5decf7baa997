#include "hotupdate/hot_app.h"

#include "hotupdate/il_object_model.h"

namespace wm::HotApp {
namespace {

ILObjectModel Model() {
    return ILObjectModel::GetSingleInstance("HotApp");
}

bool IsSet(std::string_view flag) {
    const ILObjectModel app = Model();
    return !app || app.GetFieldValue<bool>(flag);
}

}  // namespace

void OnLoadAllConfigFinished() {
    Model().Invoke("OnLoadAllConfigFinished");
}

bool IsModuleFinished() {
    return IsSet("IsModuleFinished");
}

bool IsCfgLoadFinished() {
    return IsSet("IsCfgLoadFinished");
}

bool IsUILoadFinished() {
    return IsSet("IsUILoadFinished");
}

}  // namespace wm::HotApp
