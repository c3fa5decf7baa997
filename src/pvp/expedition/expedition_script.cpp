/*
 * Makes the expedition's windows, managers and config rows usable from scripts, with one
 * registration block per class. Each block ties a script name, given as a string, to a C++ member.
 * State is read through getters and read-only fields, commands go in through methods such as
 * GetBoxReq, and news comes back through the subscribable events. The strings are what scripts
 * look up: renaming a C++ member leaves its callers working, while changing a string breaks them.
 */
#include "engine/script/script_class.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_fight_mgr.h"
#include "pvp/expedition/expedition_mgr.h"
#include "pvp/expedition/train_challenge_three_ui.h"
#include "pvp/expedition/train_challenge_two_ui.h"
#include "pvp/expedition/train_challenge_ui.h"

// The expedition's entry, box and battle-show windows are the script library's; these are what they call.
namespace wm {

WM_SCRIPT_CLASS(TrainChallengeUI) {
    type.Method("ShowUI", &TrainChallengeUI::ShowUI);
    type.Method("ShowAwardUIWithoutBg", &TrainChallengeUI::ShowAwardUIWithoutBg);
    type.Method("ShowEmbattleUIWithExpeditionPetData",
                &TrainChallengeUI::ShowEmbattleUIWithExpeditionPetData);
}

WM_SCRIPT_CLASS(TrainChallengeTwoUI) {
    type.Method("ShowUI", &TrainChallengeTwoUI::ShowUI);
}

WM_SCRIPT_CLASS(TrainChallengeThreeUI) {
    type.Method("ShowUI", &TrainChallengeThreeUI::ShowUI);
}

// Only part of the manager is bound here: the getters of the raw sync messages, HasPetWithHp and
// the events for entering, quitting, resetting and battling are left out of this block.
WM_SCRIPT_CLASS(ExpeditionMgr) {
    type.Method("GetPassLevel", &ExpeditionMgr::GetPassLevel);
    type.Method("GetExpeditionTimePeriod", &ExpeditionMgr::GetExpeditionTimePeriod);
    type.Method("GetMaxLayer", &ExpeditionMgr::GetMaxLayer);
    type.Method("GetBuyBoxCnt", &ExpeditionMgr::GetBuyBoxCnt);
    type.Method("IsBoxFreeGet", &ExpeditionMgr::IsBoxFreeGet);
    type.Method("GetBuyBoxMaxCnt", &ExpeditionMgr::GetBuyBoxMaxCnt);
    // GetBoxReq and NpcPetInfoReq return nothing. The answers arrive as OnExpeditionBoxRwdGetRes
    // and OnExpeditionNpcPetInfoRes, so a script has to subscribe to learn the outcome.
    type.Method("GetBoxReq", &ExpeditionMgr::GetBoxReq);
    type.Method("NpcPetInfoReq", &ExpeditionMgr::NpcPetInfoReq);
    type.Subscribable("OnExpeditionBoxRwdInfoSync", &ExpeditionMgr::OnExpeditionBoxRwdInfoSync);
    type.Subscribable("OnExpeditionBoxRwdGetRes", &ExpeditionMgr::OnExpeditionBoxRwdGetRes);
    type.Subscribable("OnExpeditionNpcPetInfoRes", &ExpeditionMgr::OnExpeditionNpcPetInfoRes);
    type.Subscribable("OnUnlockDiffcultyTypeAction", &ExpeditionMgr::OnUnlockDiffcultyTypeAction);
    // Carries no argument, unlike the events above, so a handler has to call the getters for any
    // new numbers.
    type.Subscribable("OnSweepAction", &ExpeditionMgr::OnSweepAction);
    // GetMaxLayer takes this enum and OnUnlockDiffcultyTypeAction hands it over, so scripts need
    // its values by name.
    type.Enum<eExpeditionDiffcultyType>("eExpeditionDiffcultyType");
}

WM_SCRIPT_CLASS(ExpeditionFightMgr) {
    type.Method("IsInFight", &ExpeditionFightMgr::IsInFight);
    type.Method("IsFinished", &ExpeditionFightMgr::IsFinished);
    // IsAutoFight is called without an instance. The lambda takes one and ignores it, so that
    // scripts can call it in the same form as the methods around it.
    type.Method("IsAutoFight", [](ExpeditionFightMgr&) { return ExpeditionFightMgr::IsAutoFight(); });
    type.Method("IsWinNpc", &ExpeditionFightMgr::IsWinNpc);
    type.Method("GetNextNpcCfg", &ExpeditionFightMgr::GetNextNpcCfg);
    type.Method("GetNpcCfgList", &ExpeditionFightMgr::GetNpcCfgList);
    type.Subscribable("OnExpeditionFightStartAction", &ExpeditionFightMgr::OnExpeditionFightStartAction);
    type.Subscribable("OnFightResultAction", &ExpeditionFightMgr::OnFightResultAction);
    type.Subscribable("OnQuitFightAction", &ExpeditionFightMgr::OnQuitFightAction);
}

WM_SCRIPT_CLASS(ExpeditionNpcConfig) {
    type.ReadOnly("ID", &ExpeditionNpcConfig::ID);
    type.ReadOnly("NpcIndex", &ExpeditionNpcConfig::NpcIndex);
    type.ReadOnly("NpcName", &ExpeditionNpcConfig::NpcName);
    type.ReadOnly("Model", &ExpeditionNpcConfig::Model);
    type.ReadOnly("Location", &ExpeditionNpcConfig::Location);
    type.ReadOnly("Rotation", &ExpeditionNpcConfig::Rotation);
    type.ReadOnly("FightEffectId", &ExpeditionNpcConfig::FightEffectId);
}

// The box and layer rewards have no window of their own here: the library's windows read them.
WM_SCRIPT_CLASS(ExpeditionRwdBoxConfig) {
    type.ReadOnly("ID", &ExpeditionRwdBoxConfig::ID);
    type.ReadOnly("PassLevel", &ExpeditionRwdBoxConfig::PassLevel);
    type.ReadOnly("VIPBuyCostDiamond", &ExpeditionRwdBoxConfig::VIPBuyCostDiamond);
    type.ReadOnly("rwdCfgMgr", &ExpeditionRwdBoxConfig::rwdCfgMgr);
}

WM_SCRIPT_CLASS(ExpeditionLayerRwdConfig) {
    type.ReadOnly("Layer", &ExpeditionLayerRwdConfig::Layer);
    type.ReadOnly("BackGroundMusic", &ExpeditionLayerRwdConfig::BackGroundMusic);
    type.ReadOnly("rwdCfgMgr", &ExpeditionLayerRwdConfig::rwdCfgMgr);
}

// Bound with Static, so scripts call these functions on the class and need no instance, unlike the
// manager methods above.
WM_SCRIPT_CLASS(ExpeditionRwdBoxConfigTool) {
    type.Static("GetSortedConfigs", &ExpeditionRwdBoxConfigTool::GetSortedConfigs);
    type.Static("GetByPassLevel", &ExpeditionRwdBoxConfigTool::GetByPassLevel);
}

WM_SCRIPT_CLASS(ExpeditionLayerRwdConfigTool) {
    type.Static("GetSortedCfgs", &ExpeditionLayerRwdConfigTool::GetSortedCfgs);
}

}  // namespace wm
