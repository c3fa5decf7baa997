/*
 * Makes the battle classes callable from scripts under the names given as strings. A script starts
 * at FightMgr, takes the current room from it, and goes on from there to camps, pets and room
 * modules. The compiler checks the member pointers but not the strings, so renaming a C++ member
 * leaves its script name as it was, while changing a string breaks the scripts that use it.
 */
#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/modules/fight_weather_room_module.h"
#include "battle/modules/scripted_room_modules.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/scene/fighting_resource_mono.h"
#include "engine/scene/node.h"
#include "engine/script/script_class.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/command_result.pb.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_finished.pb.h"

namespace wm {

// Scripts can ask about the battle, hold back its start and leave its result. The steps that drive
// it, Init, Run and Release, are not bound.
WM_SCRIPT_CLASS(FightMgr) {
    type.Method("IsInFight", &FightMgr::IsInFight);
    type.Method("GetFightRoom", &FightMgr::GetFightRoom);
    type.Method("GetFightBein", &FightMgr::GetFightBein);
    // The check is passed as a raw pointer, so whoever registers one must unregister it before it
    // is destroyed. A check that refuses does not cancel the battle: FightMgr asks again on later
    // runs until all agree.
    type.Method("RegCheckCanFight", &FightMgr::RegCheckCanFight);
    type.Method("UnRegCheckCanFight", &FightMgr::UnRegCheckCanFight);
    // The way out of the result screen. It raises OnFinishedAction while the room still exists;
    // OnEndFightAction follows once the room has been released.
    type.Method("FightFinshed", &FightMgr::FightFinshed);
    // At this event the room exists but has not been initialised. Scripts that need its modules
    // should wait for OnPreStartFightAction, which is raised after FightRoom's Init.
    type.Subscribable("OnGetStartFightMsg", &FightMgr::OnGetStartFightMsg);
    type.Subscribable("OnPreStartFightAction", &FightMgr::OnPreStartFightAction);
    type.Subscribable("OnStartFightAction", &FightMgr::OnStartFightAction);
    type.Subscribable("OnSwitchRoomStateAction", &FightMgr::OnSwitchRoomStateAction);
    type.Subscribable("OnReadyUseCommandAction", &FightMgr::OnReadyUseCommandAction);
    type.Subscribable("OnSelectDeathPetAction", &FightMgr::OnSelectDeathPetAction);
    type.Subscribable("OnBigRoundTurned", &FightMgr::OnBigRoundTurned);
    type.Subscribable("OnFinishedAction", &FightMgr::OnFinishedAction);
    type.Subscribable("OnEndFightAction", &FightMgr::OnEndFightAction);
}

// GetFightRoom gives scripts this object, and it is empty outside a battle, so a script should
// test it before calling anything here.
WM_SCRIPT_CLASS(FightRoom) {
    type.Method("GetRoomState", &FightRoom::GetRoomState);
    type.Method("GetRoundNumber", &FightRoom::GetRoundNumber);
    type.Method("RoundCounter", &FightRoom::RoundCounter);
    type.Method("GetBigRound", &FightRoom::GetBigRound);
    type.Method("GetFightBegin", &FightRoom::GetFightBegin);
    type.Method("GetFightBattleType", &FightRoom::GetFightBattleType);
    type.Method("GetFightRoomType", &FightRoom::GetFightRoomType);
    type.Method("GetPetNumberType", &FightRoom::GetPetNumberType);
    type.Method("GetPlayerNumberType", &FightRoom::GetPlayerNumberType);
    type.Method("GetRoomParentGO", &FightRoom::GetRoomParentGO);
    type.Method("GetCampByType", &FightRoom::GetCampByType);
    type.Method("GetPlayerCampType", &FightRoom::GetPlayerCampType);
    type.Method("GetEnemyCampType", &FightRoom::GetEnemyCampType);
    type.Method("GetPlayerCamp", &FightRoom::GetPlayerCamp);
    type.Method("GetEnemyCamp", &FightRoom::GetEnemyCamp);
    type.Method("GetCampByPlayerId", &FightRoom::GetCampByPlayerId);
    type.Method("GetPetByPetId", &FightRoom::GetPetByPetId);
    type.Method("GetPlayerPetList", &FightRoom::GetPlayerPetList);
    type.Method("GetAllPetList", &FightRoom::GetAllPetList);
    // A script cannot supply a C++ template argument, so GetRoomModule is bound once for each
    // module type under a name of its own. Another module needs another line here to be reachable
    // this way.
    type.Method("GetWeatherModule", &FightRoom::GetRoomModule<FightWeatherRoomModule>);
    type.Method("GetObjectModule", &FightRoom::GetRoomModule<FightObjectRoomModule>);
    type.Method("GetResourceModule", &FightRoom::GetRoomModule<FightReourceMonoRoomModule>);
    type.Method("GetAutoModule", &FightRoom::GetRoomModule<FightAutoRoomModule>);
    type.Method("GetBallModule", &FightRoom::GetRoomModule<FightVKBallRoomModule>);
    type.Method("GetSceneInfoModule", &FightRoom::GetRoomModule<FightBattlSceneInfoRoomModule>);
    // These enums are registered with the room although types such as eFightRoomState belong to no
    // class. Room states can be negative: eFRS_Start is -1, and the first state in which commands
    // are chosen is 0.
    type.Enum<eFightRoomState>("eFightRoomState");
    type.Enum<eFightCampType>("eFightCampType");
    type.Enum<eFightBattleType>("eFightBattleType");
    type.Enum<eFightCommandType>("eFightCommandType");
    type.Enum<ePlayerFightResult>("ePlayerFightResult");
    type.Enum<eUseSkillReturnCode>("eUseSkillReturnCode");
    type.Enum<eFightSkillResultCode>("eFightSkillResultCode");
    type.Enum<eUseItemFailedCode>("eUseItemFailedCode");
    type.Enum<eWeatherType>("eWeatherType");
}

// A pet can be looked up by its place on the field or by its place in the bag, and the two numbers
// are not interchangeable. SetFightPosMap and SetMega are bound as well, so scripts are not
// limited to reading a camp.
WM_SCRIPT_CLASS(FightCamp) {
    type.Method("GetCampType", &FightCamp::GetCampType);
    type.Method("GetOppositeCamp", &FightCamp::GetOppositeCamp);
    type.Method("GetPetInfoList", &FightCamp::GetPetInfoList);
    type.Method("GetPetInfoByFightPos", &FightCamp::GetPetInfoByFightPos);
    type.Method("GetPetInfoByBagPos", &FightCamp::GetPetInfoByBagPos);
    type.Method("GetPetObjectByFightPos", &FightCamp::GetPetObjectByFightPos);
    type.Method("GetPetAllObject", &FightCamp::GetPetAllObject);
    type.Method("IsAllPetDeath", &FightCamp::IsAllPetDeath);
    type.Method("SetFightPosMap", &FightCamp::SetFightPosMap);
    type.Method("IsMega", &FightCamp::IsMega);
    type.Method("SetMega", &FightCamp::SetMega);
}

// Besides the getters, SetPetCfg, SetPetStatus, AddHp and AddPP are bound. They act on the
// client's own object, while the outcome of the battle is the server's to decide.
WM_SCRIPT_CLASS(PetInfo) {
    type.Method("GetPetID", &PetInfo::GetPetID);
    type.Method("GetOwnPlayerId", &PetInfo::GetOwnPlayerId);
    type.Method("GetBagIndex", &PetInfo::GetBagIndex);
    type.Method("GetCamp", &PetInfo::GetCamp);
    type.Method("GetFightPet", &PetInfo::GetFightPet);
    type.Method("GetPetCfg", &PetInfo::GetPetCfg);
    type.Method("SetPetCfg", &PetInfo::SetPetCfg);
    type.Method("GetHP", &PetInfo::GetHP);
    type.Method("GetMaxHp", &PetInfo::GetMaxHp);
    type.Method("GetLevel", &PetInfo::GetLevel);
    type.Method("IsDeath", &PetInfo::IsDeath);
    type.Method("GetPetStatus", &PetInfo::GetPetStatus);
    type.Method("SetPetStatus", &PetInfo::SetPetStatus);
    type.Method("GetSkill", &PetInfo::GetSkill);
    type.Method("AddHp", &PetInfo::AddHp);
    type.Method("AddPP", &PetInfo::AddPP);
}

WM_SCRIPT_CLASS(FightWeatherRoomModule) {
    type.Method("GetWeatherType", &FightWeatherRoomModule::GetWeatherType);
    // Bound as a data member and not through a getter, unlike the other entries in these blocks.
    type.Field("weatherFXGO", &FightWeatherRoomModule::weatherFXGO);
}

// Scripts reach this object through the room's GetAutoModule.
WM_SCRIPT_CLASS(FightAutoRoomModule) {
    type.Method("IsAuto", &FightAutoRoomModule::IsAuto);
    type.Method("SetIsAuto", &FightAutoRoomModule::SetIsAuto);
}

// The room hands this module out as GetSceneInfoModule, a shorter name than the class has.
WM_SCRIPT_CLASS(FightBattlSceneInfoRoomModule) {
    type.Method("GetSceneEfxGO", &FightBattlSceneInfoRoomModule::GetSceneEfxGO);
}

// These are static, so a script calls them on the class without an object. IsPvpType, for one, is
// given the room to judge as an argument.
WM_SCRIPT_CLASS(FightTool) {
    type.Static("IsPvpType", &FightTool::IsPvpType);
    type.Static("IsNpcType", &FightTool::IsNpcType);
    type.Static("IsFieldType", &FightTool::IsFieldType);
    type.Static("IsConsortiaBoss", &FightTool::IsConsortiaBoss);
    type.Static("IsShowPvpMatchUI", &FightTool::IsShowPvpMatchUI);
    type.Static("IsHaveRwd", &FightTool::IsHaveRwd);
    type.Static("GetBattleEnterEffectId", &FightTool::GetBattleEnterEffectId);
}

}  // namespace wm
