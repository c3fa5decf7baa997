#include "activities/daily/daily_info_goto_tool.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/library_targets.h"
#include "activities/hunting/hunting_zone_ui.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_ui.h"
#include "core/co_delegator.h"
#include "engine/base/pending.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_static_class_model.h"
#include "items/currency/buy_gold_ui.h"
#include "items/stamina/power_windows.h"
#include "pets/info/pet_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "runes/tower/rune_tower_ui.h"
#include "social/friends/friend_ui.h"
#include "social/share/share2_ui.h"
#include "ui/boxes/hints_ui.h"
#include "ui/hud/hud_actions.h"
#include "world/npc/challenge/world_npc_new_ui.h"

namespace wm {
namespace {

using enum DailyTaskType;
using enum eFunctionTokenType;
using enum ePetUITabType;

constexpr std::uint32_t kShareTeamSlot = 1;

void Hint(std::string_view key) {
    HintsUI::Instance().ShowByMsgId(key);
}

void ShowPetTab(eFunctionTokenType function, ePetUITabType tab) {
    if (DailyInfoGotoTool::CheckFuncIsOpen(function)) {
        PetNewUI::Instance().ShowUIByTabType(tab);
    }
}

template <class Window>
void ShowWindow(eFunctionTokenType function) {
    if (DailyInfoGotoTool::CheckFuncIsOpen(function)) {
        Window::Instance().SetVisible(true);
    }
}

void ShowLibrary(eFunctionTokenType function, std::string_view type) {
    if (DailyInfoGotoTool::CheckFuncIsOpen(function)) {
        LibraryTargets::Call(type, "Show");
    }
}

void ShareFirstPet() {
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(kShareTeamSlot)) {
        Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {pet});
    }
}

void ShowNpcChallenges() {
    if (DailyInfoGotoTool::CheckFuncIsOpen(eFTT_FightNpc)) {
        WorldNpcNewUI::Instance().ShowByCurrentMap();
    }
}

}  // namespace

void DailyInfoGotoTool::GotoBtnClicked(const Ref<DailyConfig>& row) {
    if (row) {
        Jump(row->TaskTypeNumber);
    }
}

bool DailyInfoGotoTool::CheckFuncIsOpen(eFunctionTokenType function) {
    return FunctionTokenTool::CheckFuncIsOpen(function);
}

void DailyInfoGotoTool::Jump(DailyTaskType type) {
    switch (type) {
        case eDTT_CostPower:
        case eDTT_FightNpc:
            ShowNpcChallenges();
            break;
        case eDTT_CatchPet:
            Hint("AchieveQuestInfoWidgetTool_0");
            break;
        case eDTT_PetUpStar:
            ShowPetTab(eFTT_PetReinforce, ePUITT_Star);
            break;
        case eDTT_ReinforceRune:
            ShowPetTab(eFTT_RuneReinforce, ePUITT_Rune);
            break;
        case eDTT_FightPlayer:
            Hint("DailyInfoGotoTool_1");
            break;
        case eDTT_ShareGame:
            ShareFirstPet();
            break;
        case eDTT_RuneTower:
            ShowWindow<RuneTowerUI>(eFTT_RuneTower);
            break;
        case eDTT_Arena:
            ShowWindow<ArenaNewUI>(eFTT_ArenaLeague);
            break;
        case eDTT_Boat:
            // The boat has no window of its own; the test's reminder is all there is.
            CheckFuncIsOpen(eFTT_Boat);
            break;
        case eDTT_PvpLeague:
            ShowWindow<PvpLeagueUI>(eFTT_PvpLeague);
            break;
        case eDTT_HonorPvp:
            ShowLibrary(eFTT_HonorPvp, "HonorPvpUI");
            break;
        case eDTT_LotteryEgg:
            if (CheckFuncIsOpen(eFTT_LotteryEgg)) {
                Pending("LotteryEggUI.SetVisible");
                HudActions::HintNotOpen();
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
            ShowLibrary(eFTT_AttrConquest, "AttrTrialUI");
            break;
        case eDTT_Forest:
            ShowLibrary(eFTT_Forest, "ForestBattleUI");
            break;
        case eDTT_Expedition:
            if (CheckFuncIsOpen(eFTT_TrainChallenge)) {
                LibraryTargets::Call("FixManager", "OpenUIByFunctionTokenType", eFTT_TrainChallenge);
            }
            break;
        case eDTT_PetUpDegree:
            ShowPetTab(eFTT_PetDegree, ePUITT_Degree);
            break;
        case eDTT_PetTrain:
            ShowPetTab(eFTT_Train, ePUITT_Train);
            break;
        case eDTT_PetIntimacy:
            ShowPetTab(eFTT_Intimacy, ePUITT_Intimacy);
            break;
        case eDTT_SendFriendPower:
            if (CheckFuncIsOpen(eFTT_Friend)) {
                FriendUI::Instance().ShowUIByTabType(eFriendTabType::eFTT_Main);
            }
            break;
        case eDTT_Detective:
            ShowLibrary(eFTT_Detective, "DetectiveUI");
            break;
        case eDTT_CorssPvpLeague:
            if (CheckFuncIsOpen(eFTT_CrossServPvp)) {
                Pending("CrossServPvpUI.SetVisible");
                HudActions::HintNotOpen();
            }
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
        LibraryTargets::ReportMissing("eConsortiaTabType.Info");
        return;
    }
    LibraryTargets::Call("ConsortiaUI", "ShowTab", infoTab);
    CoDelegator::DelayFrameAction([] { LibraryTargets::Call("ConsortiaDonationUI", "SetVisible", true); });
}

}  // namespace wm
