/*
 * Exposes the reading side of the settings to scripts: the record, three values that have an
 * answer even before a push, and the two events to subscribe to.
 */
#include "engine/script/script_class.h"
#include "protocol/system/setting.pb.h"
#include "social/settings/setting_mgr.h"

namespace wm {

WM_SCRIPT_CLASS(SettingMgr) {
    type.Method("GetSettingInfo", &SettingMgr::GetSettingInfo);
    type.Method("IsOtherShowPlayerPet", &SettingMgr::IsOtherShowPlayerPet);
    type.Method("IsPlayBikeSound", &SettingMgr::IsPlayBikeSound);
    type.Method("GetPersonalNote", &SettingMgr::GetPersonalNote);
    type.Subscribable("OnSettingAction", &SettingMgr::OnSettingAction);
    type.Subscribable("OnChangeGraphicsAction", &SettingMgr::OnChangeGraphicsAction);
}

}  // namespace wm
