/*
 * Turns a daily task's type into a jump to the place where the task is done. Jump first asks
 * TargetOf for a shared go target and hands that to GoTargets; types without one fall to a second
 * switch, which shows a hint, opens the share window or calls into a library. The consortia
 * donation has its own path, since it needs a membership check and two windows.
 */
#include "activities/daily/daily_info_goto_tool.h"

#include "activities/daily/daily_config.h"
#include "activities/daily/go_targets.h"
#include "core/co_delegator.h"
#include "engine/base/pending.h"
#include "hotupdate/il_app.h"
#include "hotupdate/il_static_class_model.h"
#include "pets/pet_mgr.h"
#include "protocol/pets/pet_info.pb.h"
#include "quests/functions/function_token_type.h"
#include "social/share/share2_ui.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum DailyTaskType;
using enum eFunctionTokenType;

constexpr std::uint32_t kShareTeamSlot = 1;

void Hint(std::string_view key) {
    HintsUI::Instance().ShowByMsgId(key);
}

void ShareFirstPet() {
    // With no pet in that team slot there is nothing to share, and the button does nothing.
    if (const Ref<MSG::MsgPetInfo> pet = PetMgr::Instance().GetTeamPetInfo(kShareTeamSlot)) {
        Share2UI::Instance().ShowUI(eShare2Type::NewPetDex, {pet});
    }
}

// Holds the types that need nothing beyond a shared target. A type listed here never reaches the
// switch in Jump, so a special case added there has no effect while this one still answers.
// Several types may share a target: eDTT_BuyStoreItem and eDTT_CostDiamond both lead to
// SecretStore.
std::optional<eGoTarget> TargetOf(DailyTaskType type) {
    switch (type) {
        case eDTT_CostPower:
        case eDTT_FightNpc:
            return eGoTarget::NpcChallenges;
        case eDTT_PetUpStar:
            return eGoTarget::PetStar;
        case eDTT_ReinforceRune:
            return eGoTarget::PetRune;
        case eDTT_RuneTower:
            return eGoTarget::RuneTower;
        case eDTT_Arena:
            return eGoTarget::Arena;
        case eDTT_Boat:
            return eGoTarget::Boat;
        case eDTT_PvpLeague:
            return eGoTarget::PvpLeague;
        case eDTT_HonorPvp:
            return eGoTarget::HonorLeague;
        case eDTT_LotteryEgg:
            return eGoTarget::LotteryEgg;
        case eDTT_BuyPower:
            return eGoTarget::BuyPower;
        case eDTT_BuyStoreItem:
        case eDTT_CostDiamond:
            return eGoTarget::SecretStore;
        case eDTT_BuyGold:
            return eGoTarget::BuyGold;
        case eDTT_Forest:
            return eGoTarget::Forest;
        case eDTT_Expedition:
            return eGoTarget::Expedition;
        case eDTT_PetUpDegree:
            return eGoTarget::PetDegree;
        case eDTT_PetTrain:
            return eGoTarget::PetTrain;
        case eDTT_PetIntimacy:
            return eGoTarget::PetIntimacy;
        case eDTT_SendFriendPower:
            return eGoTarget::Friends;
        case eDTT_CorssPvpLeague:
            return eGoTarget::CrossLeague;
        case eDTT_Hunting:
            return eGoTarget::Hunting;
        default:
            return std::nullopt;
    }
}

}  // namespace

void DailyInfoGotoTool::GotoBtnClicked(const Ref<DailyConfig>& row) {
    // The cell's row is null while the cell is empty, and such a click is dropped.
    if (row) {
        Jump(row->TaskTypeNumber);
    }
}

bool DailyInfoGotoTool::CheckFuncIsOpen(eFunctionTokenType function) {
    return GoTargets::CheckFuncIsOpen(function);
}

void DailyInfoGotoTool::Jump(DailyTaskType type) {
    if (const std::optional<eGoTarget> target = TargetOf(type)) {
        GoTargets::Go(*target);
        return;
    }
    switch (type) {
        case eDTT_CatchPet:
            Hint("AchieveQuestInfoWidgetTool_0");
            break;
        case eDTT_FightPlayer:
            Hint("DailyInfoGotoTool_1");
            break;
        case eDTT_ShareGame:
            ShareFirstPet();
            break;
        case eDTT_ConsortiaDonation:
            GotoConsortiaDonation();
            break;
        case eDTT_AttrConquest:
            // Here the library's singleton is asked to show itself; the achievements show it as a window.
            GoTargets::ShowLibrary(eFTT_AttrConquest, "AttrTrialUI");
            break;
        case eDTT_Detective:
            GoTargets::ShowLibrary(eFTT_Detective, "DetectiveUI");
            break;
        case eDTT_DefeatPet:
            Hint("FixDailyInfoGotoTool_0");
            break;
        // Types named in neither switch, such as eDTT_CompleteTask and eDTT_EvolveTail, end here
        // without any response.
        default:
            break;
    }
}

void DailyInfoGotoTool::GotoConsortiaDonation() {
    const std::optional<bool> joined =
        ILObjectModel::GetSingleInstance("ConsortiaMgr").TryInvoke<bool>("IsJoinedConsortia");
    // An empty result, where the call gave no answer, is treated like a player who has not joined:
    // the hint shows and no window opens.
    if (!joined.value_or(false)) {
        Hint("DailyInfoGotoTool_3");
        return;
    }
    // A library without the tab's constant gets no call at all.
    const int infoTab =
        ILApp::Instance().HasType("eConsortiaTabType") ? ILEnumModel::Get("eConsortiaTabType")["Info"] : -1;
    // Any negative value means the tab was not found; 0 still counts as a real tab.
    if (infoTab < 0) {
        GoTargets::ReportMissing("eConsortiaTabType.Info");
        return;
    }
    // The consortia window is shown on its tab first, and the donation window follows through a
    // delayed action, so the two calls do not run back to back. The lambda captures nothing, so it
    // depends on no object still being alive by then.
    GoTargets::CallLibrary("ConsortiaUI", "ShowTab", infoTab);
    CoDelegator::DelayFrameAction([] { GoTargets::CallLibrary("ConsortiaDonationUI", "SetVisible", true); });
}

}  // namespace wm
