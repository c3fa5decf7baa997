#include "activities/events/seven_day/open_serv_go_button_handle.h"
#include "activities/activity_type.h"

#include "activities/events/open_serv/open_serv_config.h"
#include "activities/hunting/hunting_zone_ui.h"
#include "activities/store/store_ui.h"
#include "activities/vip/vip_tools.h"
#include "activities/window/activity_ui.h"
#include "config/msg_cfg_tool.h"
#include "hotupdate/il_object_model.h"
#include "items/currency/buy_gold_ui.h"
#include "items/stamina/power_windows.h"
#include "pets/info/pet_new_ui.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/gyms/gym_config.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "quests/windows/quest_info_ui.h"
#include "runes/tower/rune_tower_ui.h"
#include "social/friends/friend_ui.h"
#include "social/share/share_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/hud_actions.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/challenge/world_npc_new_ui.h"

namespace wm {
namespace {

using enum eOpenServAtyType;
using enum eFunctionTokenType;

constexpr int kEggSceneId = 302;
constexpr Vec3 kEggPosition{36.16F, 0.715F, 142.04F};

bool ShowPetTab(ePetUITabType tab) {
    PetNewUI::Instance().ShowUIByTabType(tab);
    return true;
}

bool ShowQuestTab(eQuestInfoUITabType tab) {
    QuestInfoUI::Instance().ShowUIByTabType(tab);
    return true;
}

template <class Window>
bool Show() {
    Window::Instance().SetVisible(true, false);
    return true;
}

// The library's windows and modes may be missing; then nothing opens.
bool ShowScriptWindow(std::string_view name) {
    const Ref<BaseUI> window = ILObjectModel::GetSingleInstance<BaseUI>(name);
    if (!window) {
        return false;
    }
    window->SetVisible(true, false);
    return true;
}

bool InvokeScript(std::string_view name, std::string_view method) {
    return ILObjectModel::GetSingleInstance(name).Invoke(method);
}

bool WalkToGym(std::uint32_t gymId) {
    const Ref<GymConfig> gym = GymConfigMgr::Instance().GetConfig(gymId);
    if (!gym) {
        return false;
    }
    AutoWalkMgr::Instance().WalkToScenePos(static_cast<int>(gym->SceneId), gym->Position);
    return true;
}

bool Unrouted(eOpenServAtyType kind) {
    HintsUI::Instance().ShowByMsgId(Format("OpenServGotoDesc{0}", static_cast<int>(kind)));
    return false;
}

// The function that a kind needs, or none.
std::optional<eFunctionTokenType> CheckOf(eOpenServAtyType kind) {
    switch (kind) {
        case eOSAT_PetAddStar:
        case eOSAT_PetStar:
            return eFTT_PetReinforce;
        case eOSAT_PetEvolute:
            return eFTT_PetEvolution;
        case eOSAT_GoHunting:
            return eFTT_Hunter;
        case eOSAT_GoShip:
            return eFTT_Boat;
        case eOSAT_Area:
        case eOSAT_AreaContinueWin:
        case eOSAT_AreaTotalWin:
            return eFTT_ArenaLeague;
        case eOSAT_PvpLeague:
        case eOSAT_PvpLeagueContinueWin:
        case eOSAT_PvpLeagueTotalWin:
            return eFTT_PvpLeague;
        case eOSAT_DrawLottery:
            return eFTT_LotteryEgg;
        case eOSAT_FinishAllDailyQuest:
            return eFTT_DailyQuest;
        case eOSAT_InviteFriend:
            return eFTT_Activity;
        case eOSAT_FriendAdd:
        case eOSAT_FriendGivePower:
            return eFTT_Friend;
        case eOSAT_RuneTowerNumber:
        case eOSAT_RuneTowerLayer:
            return eFTT_RuneTower;
        case eOSAT_FightNpc:
            return eFTT_FightNpc;
        case eOSAT_PetExpedition:
        case eOSAT_PetExpeditionLayer:
            return eFTT_TrainChallenge;
        case eOSAT_AttrConquest:
            return eFTT_AttrConquest;
        case eOSAT_Forest:
            return eFTT_Forest;
        case eOSAT_PetDegree:
            return eFTT_PetDegree;
        case eOSAT_PetTrain:
            return eFTT_Train;
        case eOSAT_PetIntimacy:
            return eFTT_Intimacy;
        case eOSAT_CrossLeague:
            return eFTT_CrossServPvp;
        case eOSAT_HonorLeague:
            return eFTT_HonorPvp;
        default:
            return std::nullopt;
    }
}

bool Go(const OpenServAtyRewardConfig& row) {
    switch (row.AtyType) {
        case eOSAT_PlayerLv:
        case eOSAT_FinishQuest:
        case eOSAT_BranchQuestNumber:
            return ShowQuestTab(eQuestInfoUITabType::eQIUITT_Main);
        case eOSAT_PetAddStar:
            return ShowPetTab(ePetUITabType::ePUITT_Reinforce);
        case eOSAT_PetEvolute:
        case eOSAT_PetLv:
            return ShowPetTab(ePetUITabType::ePUITT_BaseInfo);
        case eOSAT_GoHunting:
            HuntingZoneUI::ShowUI();
            return true;
        case eOSAT_GoShip:
            return true;
        case eOSAT_Area:
        case eOSAT_AreaContinueWin:
        case eOSAT_AreaTotalWin:
        case eOSAT_PvpLeague:
        case eOSAT_PvpLeagueContinueWin:
        case eOSAT_PvpLeagueTotalWin:
            return Show<ArenaNewUI>();
        case eOSAT_Gym:
        case eOSAT_GymStar:
            return WalkToGym(row.Param1);
        case eOSAT_CostDiamond:
        case eOSAT_CostGold:
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
            return true;
        case eOSAT_PayCurrency:
            VipBuyUITool::ShowCharge();
            return true;
        case eOSAT_DrawLottery:
            HudActions::OpenWindow("LotteryEggUI");
            return true;
        case eOSAT_BuyPower:
            return Show<BuyPowerUI>();
        case eOSAT_BuyGold:
            return Show<BuyGoldUI>();
        case eOSAT_FinishAllDailyQuest:
            return ShowQuestTab(eQuestInfoUITabType::eQIUITT_Daily);
        case eOSAT_InviteFriend:
            ActivityUI::Instance().ShowUIByTabType(eActivityType::eATT_InviteFriend);
            return true;
        case eOSAT_ShareGame:
            ShareUI::Instance().ShowWithRandomIndex();
            return true;
        case eOSAT_FriendAdd:
        case eOSAT_FriendGivePower:
            FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
            return true;
        case eOSAT_EggGet:
            AutoWalkMgr::Instance().WalkToScenePos(kEggSceneId, kEggPosition);
            return true;
        case eOSAT_EvolveTrail:
            return true;
        case eOSAT_RuneTowerNumber:
        case eOSAT_RuneTowerLayer:
            return Show<RuneTowerUI>();
        case eOSAT_FightNpc:
            WorldNpcNewUI::Instance().ShowByCurrentMap();
            return true;
        case eOSAT_PetExpedition:
        case eOSAT_PetExpeditionLayer: {
            const auto token = static_cast<int>(eFTT_TrainChallenge);
            return ILObjectModel::GetSingleInstance("FixManager").Invoke("OpenUIByFunctionTokenType", token);
        }
        case eOSAT_AttrConquest:
            return ShowScriptWindow("AttrTrialUI");
        case eOSAT_Forest:
            return InvokeScript("ForestBattleUI", "Show");
        case eOSAT_PetDegree:
            return ShowPetTab(ePetUITabType::ePUITT_Degree);
        case eOSAT_PetStar:
            return ShowPetTab(ePetUITabType::ePUITT_Star);
        case eOSAT_PetTrain:
            return ShowPetTab(ePetUITabType::ePUITT_Train);
        case eOSAT_PetIntimacy:
            return ShowPetTab(ePetUITabType::ePUITT_Intimacy);
        case eOSAT_FightPower:
            HintsUI::Instance().ShowString(MsgCfgTool::GetMsgByMsgId("OpenServAtyGoButtonHandle_0"));
            return true;
        case eOSAT_CrossLeague:
            HudActions::OpenWindow("CrossServPvpUI");
            return true;
        case eOSAT_HonorLeague:
            return InvokeScript("HonorPvpUI", "Show");
        default:
            return Unrouted(row.AtyType);
    }
}

}  // namespace

bool OpenServAtyGoButtonHandle::isOpenSysFunc(eFunctionTokenType function) {
    return FunctionTokenTool::CheckFuncIsOpen(function);
}

bool OpenServAtyGoButtonHandle::Handle(const OpenServAtyRewardConfig& row) {
    const std::optional<eFunctionTokenType> check = CheckOf(row.AtyType);
    if (check && !isOpenSysFunc(*check)) {
        return false;
    }
    return Go(row);
}

}  // namespace wm
