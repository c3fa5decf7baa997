#include "activities/daily/daily_info_goto_tool.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/go_targets.h"
#include "activities/hunting/hunting_zone_ui.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_ui.h"
#include "core/co_delegator.h"
#include "engine/base/pending.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_static_class_model.h"
#include "items/currency/buy_gold_ui.h"
#include "items/stamina/power_windows.h"
#include "pets/acquisition/lottery/lottery_egg_ui.h"
#include "pets/info/pet_info_module.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/functions/function_token_type.h"
#include "runes/tower/rune_tower_ui.h"
#include "social/friends/friend_ui.h"
#include "social/share/share2_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/hud_actions.h"

namespace wm {
namespace {

using enum DailyTaskType;
using enum eFunctionTokenType;
using enum ePetUITabType;

constexpr std::uint32_t kShareTeamSlot = 1;

void Hint(std::string_view key) {
    HintsUI::Instance().ShowByMsgId(key);
}

void ShareFirstPet() {
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(kShareTeamSlot)) {
        Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {pet});
    }
}

}  // namespace

void DailyInfoGotoTool::GotoBtnClicked(const Ref<DailyConfig>& row) {
    if (row) {
        Jump(row->TaskTypeNumber);
    }
}

bool DailyInfoGotoTool::CheckFuncIsOpen(eFunctionTokenType function) {
    return GoTargets::CheckFuncIsOpen(function);
}

void DailyInfoGotoTool::Jump(DailyTaskType type) {
    switch (type) {
        case eDTT_CostPower:
        case eDTT_FightNpc:
            GoTargets::ShowNpcChallenges();
            break;
        case eDTT_CatchPet:
            Hint("AchieveQuestInfoWidgetTool_0");
            break;
        case eDTT_PetUpStar:
            GoTargets::ShowPetTab(eFTT_PetReinforce, ePUITT_Star);
            break;
        case eDTT_ReinforceRune:
            GoTargets::ShowPetTab(eFTT_RuneReinforce, ePUITT_Rune);
            break;
        case eDTT_FightPlayer:
            Hint("DailyInfoGotoTool_1");
            break;
        case eDTT_ShareGame:
            ShareFirstPet();
            break;
        case eDTT_RuneTower:
            GoTargets::ShowWindow<RuneTowerUI>(eFTT_RuneTower);
            break;
        case eDTT_Arena:
            GoTargets::ShowWindow<ArenaNewUI>(eFTT_ArenaLeague);
            break;
        case eDTT_Boat:
            // The boat has no window of its own; the test's reminder is all there is.
            CheckFuncIsOpen(eFTT_Boat);
            break;
        case eDTT_PvpLeague:
            GoTargets::ShowWindow<PvpLeagueUI>(eFTT_PvpLeague);
            break;
        case eDTT_HonorPvp:
            GoTargets::ShowLibrary(eFTT_HonorPvp, "HonorPvpUI");
            break;
        case eDTT_LotteryEgg:
            if (CheckFuncIsOpen(eFTT_LotteryEgg)) {
                LotteryEggUI::Instance().SetVisible(true);
            }
            break;
        case eDTT_BuyPower:
            BuyPowerUI::Instance().SetVisible(true);
            break;
        case eDTT_BuyStoreItem:
        case eDTT_CostDiamond:
            StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
            break;
        case eDTT_BuyGold:
            BuyGoldUI::Instance().SetVisible(true);
            break;
        case eDTT_ConsortiaDonation:
            GotoConsortiaDonation();
            break;
        case eDTT_AttrConquest:
            GoTargets::ShowLibrary(eFTT_AttrConquest, "AttrTrialUI");
            break;
        case eDTT_Forest:
            GoTargets::ShowLibrary(eFTT_Forest, "ForestBattleUI");
            break;
        case eDTT_Expedition:
            if (CheckFuncIsOpen(eFTT_TrainChallenge)) {
                GoTargets::CallLibrary("FixManager", "OpenUIByFunctionTokenType", eFTT_TrainChallenge);
            }
            break;
        case eDTT_PetUpDegree:
            GoTargets::ShowPetTab(eFTT_PetDegree, ePUITT_Degree);
            break;
        case eDTT_PetTrain:
            GoTargets::ShowPetTab(eFTT_Train, ePUITT_Train);
            break;
        case eDTT_PetIntimacy:
            GoTargets::ShowPetTab(eFTT_Intimacy, ePUITT_Intimacy);
            break;
        case eDTT_SendFriendPower:
            if (CheckFuncIsOpen(eFTT_Friend)) {
                FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
            }
            break;
        case eDTT_Detective:
            GoTargets::ShowLibrary(eFTT_Detective, "DetectiveUI");
            break;
        case eDTT_CorssPvpLeague:
            GoTargets::ShowWindow<CrossServPvpUI>(eFTT_CrossServPvp);
            break;
        case eDTT_Hunting:
            if (CheckFuncIsOpen(eFTT_Hunter)) {
                HuntingZoneUI::ShowUI();
            }
            break;
        case eDTT_DefeatPet:
            Hint("FixDailyInfoGotoTool_0");
            break;
        default:
            break;
    }
}

void DailyInfoGotoTool::GotoConsortiaDonation() {
    const std::optional<bool> joined =
        ILObjectModel::GetSingleInstance("ConsortiaMgr").TryInvoke<bool>("IsJoinedConsortia");
    if (!joined.value_or(false)) {
        Hint("DailyInfoGotoTool_3");
        return;
    }
    // A library without the tab's constant gets no call at all.
    const int infoTab =
        ILApp::Instance().HasType("eConsortiaTabType") ? ILEnumModel::Get("eConsortiaTabType")["Info"] : -1;
    if (infoTab < 0) {
        GoTargets::ReportMissing("eConsortiaTabType.Info");
        return;
    }
    GoTargets::CallLibrary("ConsortiaUI", "ShowTab", infoTab);
    CoDelegator::DelayFrameAction([] { GoTargets::CallLibrary("ConsortiaDonationUI", "SetVisible", true); });
}

}  // namespace wm
