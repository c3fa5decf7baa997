/*
 * Exposes the gym manager, the gym rows and the gym table to the script library. Scripts send
 * requests and read the visit through GymMgr, and subscribe to its events to learn when to read
 * again. The quoted names are what scripts use, so changing one breaks the scripts that call it,
 * even if the C++ member keeps its name.
 */
#include "engine/script/script_class.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_config.h"
#include "pvp/gyms/gym_mgr.h"

// The gym's windows are the script library's; these are what they call and follow.
namespace wm {

WM_SCRIPT_CLASS(GymMgr) {
    type.Method("EnterReq", &GymMgr::EnterReq);
    type.Method("QuitReq", &GymMgr::QuitReq);
    type.Method("IsInGym", &GymMgr::IsInGym);
    type.Method("GetGymConfig", &GymMgr::GetGymConfig);
    type.Method("GetPassedTime", &GymMgr::GetPassedTime);
    type.Method("GetProgress", &GymMgr::GetProgress);
    type.Method("GetNpcDefeatedList", &GymMgr::GetNpcDefeatedList);
    type.Method("GetGymInfo", &GymMgr::GetGymInfo);
    type.Method("GetGymFinishedCnt", &GymMgr::GetGymFinishedCnt);
    type.Method("IsPassedThisGym", &GymMgr::IsPassedThisGym);
    type.Method("IsPassedGymBySceneId", &GymMgr::IsPassedGymBySceneId);
    type.Method("IsPassedGymByGymIndex", &GymMgr::IsPassedGymByGymIndex);
    // The finish and auto-fight events hand the server's message to the subscriber; the other
    // three carry nothing, so their subscribers read the state from GymMgr.
    type.Subscribable("OnGymInfoUpdateAction", &GymMgr::OnGymInfoUpdateAction);
    type.Subscribable("OnGymStartAction", &GymMgr::OnGymStartAction);
    type.Subscribable("OnGymQuitAction", &GymMgr::OnGymQuitAction);
    type.Subscribable("OnGymFinishedAction", &GymMgr::OnGymFinishedAction);
    type.Subscribable("OnAutoFightResAction", &GymMgr::OnAutoFightResAction);
}

WM_SCRIPT_CLASS(GymConfig) {
    // Only these columns can be read from scripts, and none can be written; a window that needs
    // another, such as PassMinutes, needs a line here.
    type.ReadOnly("ID", &GymConfig::ID);
    type.ReadOnly("SceneId", &GymConfig::SceneId);
    type.ReadOnly("GymIndex", &GymConfig::GymIndex);
    type.ReadOnly("Difficulty", &GymConfig::Difficulty);
    type.ReadOnly("Title", &GymConfig::Title);
    type.ReadOnly("Content", &GymConfig::Content);
    type.ReadOnly("DayMaxCnt", &GymConfig::DayMaxCnt);
    type.ReadOnly("CostPower", &GymConfig::CostPower);
}

WM_SCRIPT_CLASS(GymConfigMgr) {
    // The lambda takes the table as its first argument and passes the id on to GetConfig.
    type.Method("GetConfig", [](GymConfigMgr& table, std::uint32_t id) { return table.GetConfig(id); });
}

}  // namespace wm
