#include "engine/script/script_class.h"
#include "pvp/gyms/gym_config.h"
#include "pvp/gyms/gym_mgr.h"

// The gym's windows are the script library's; these are what they call.
namespace wm {

WM_SCRIPT_CLASS(GymMgr) {
    type.Method("EnterReq", &GymMgr::EnterReq);
    type.Method("QuitReq", &GymMgr::QuitReq);
    type.Method("IsInGym", &GymMgr::IsInGym);
    type.Method("GetPassedTime", &GymMgr::GetPassedTime);
    type.Method("GetGymFinishedCnt", &GymMgr::GetGymFinishedCnt);
    type.Method("IsPassedGymBySceneId", &GymMgr::IsPassedGymBySceneId);
}

WM_SCRIPT_CLASS(GymConfig) {
    type.ReadOnly("ID", &GymConfig::ID);
    type.ReadOnly("SceneId", &GymConfig::SceneId);
    type.ReadOnly("GymIndex", &GymConfig::GymIndex);
    type.ReadOnly("Difficulty", &GymConfig::Difficulty);
    type.ReadOnly("Title", &GymConfig::Title);
    type.ReadOnly("Content", &GymConfig::Content);
}

WM_SCRIPT_CLASS(GymConfigMgr) {
    type.Method("GetConfig", [](GymConfigMgr& table, std::uint32_t id) { return table.GetConfig(id); });
}

}  // namespace wm
