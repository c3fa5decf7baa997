#include "activities/daily/achieve_quest_info_widget_tool.h"

#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "activities/daily/go_targets.h"
#include "pets/info/pet_info_module.h"
#include "pets/info/pet_new_ui.h"
#include "pets/rules/pet_number_tool.h"
#include "pvp/arena/arena_new_ui.h"
#include "pvp/cross_league/cross_serv_pvp_ui.h"
#include "pvp/league/pvp_league_ui.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "runes/tower/rune_tower_ui.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum eAchievementType;
using enum eFunctionTokenType;
using enum ePetUITabType;

bool IsAchieveOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_Achieve);
}

}  // namespace

std::uint32_t AchieveQuestInfoWidgetTool::GetCurFinishNumber(const Ref<AchievementConfig>& step) {
    return step ? FinishNumberOf(*step) : 0;
}

std::uint32_t AchieveQuestInfoWidgetTool::FinishNumberOf(const AchievementConfig& step) {
    if (step.IsPetNumberType()) {
        return PetNumberTool::GetPetNumber(step.GetPetNumberType(), step.Condition);
    }
    return AchievementMgr::Instance().GetAchieveTypeProgress(step.Action);
}

bool AchieveQuestInfoWidgetTool::IsComplete(const AchievementConfig& step) {
    return FinishNumberOf(step) >= step.Progress;
}

bool AchieveQuestInfoWidgetTool::IsClaimable(const AchievementConfig& step) {
    return !AchievementMgr::Instance().IsGetReward(step.ID) && IsComplete(step);
}

bool AchieveQuestInfoWidgetTool::IsHaveRedPoint(
    const OrderedMap<std::uint32_t, Ref<AchievementConfig>>& steps) {
    if (!IsAchieveOpen()) {
        return false;
    }
    for (const auto& [id, step] : steps) {
        if (IsClaimable(*step)) {
            return true;
        }
    }
    return false;
}

bool AchieveQuestInfoWidgetTool::IsHaveRedPoint(const List<Ref<AchievementConfig>>& steps) {
    if (!IsAchieveOpen()) {
        return false;
    }
    return steps.Any([](const Ref<AchievementConfig>& step) { return IsClaimable(*step); });
}

void AchieveQuestInfoWidgetTool::GotoBtnClicked(const Ref<AchievementConfig>& step) {
    if (!step) {
        return;
    }
    switch (step->Action) {
        case eAT_CatchPet:
            HintsUI::Instance().ShowByMsgId("AchieveQuestInfoWidgetTool_0");
            break;
        case eAT_PetDex:
            HintsUI::Instance().ShowByMsgId("AchieveQuestInfoWidgetTool_1");
            break;
        case eAT_DefeatedNpc:
            GoTargets::ShowNpcChallenges();
            break;
        case eAT_PetExpedition:
            if (GoTargets::CheckFuncIsOpen(eFTT_TrainChallenge)) {
                GoTargets::CallLibrary("FixManager", "OpenUIByFunctionTokenType", eFTT_TrainChallenge);
            }
            break;
        case eAT_AttrConquest:
            // The library may have no such window; only one that was found is shown.
            if (GoTargets::CheckFuncIsOpen(eFTT_AttrConquest)) {
                GoTargets::ShowLibraryWindow("AttrTrialUI");
            }
            break;
        case eAT_Forest:
            GoTargets::ShowLibrary(eFTT_Forest, "ForestBattleUI");
            break;
        case eAT_RuneTowerLoayer:
            GoTargets::ShowWindow<RuneTowerUI>(eFTT_RuneTower);
            break;
        case eAT_PetLv:
            PetNewUI::Instance().ShowUIByTabType(ePUITT_BaseInfo);
            break;
        case eAT_PetDegree:
            GoTargets::ShowPetTab(eFTT_PetDegree, ePUITT_Degree);
            break;
        case eAT_PetStar:
            GoTargets::ShowPetTab(eFTT_PetReinforce, ePUITT_Star);
            break;
        case eAT_PetTrain:
            GoTargets::ShowPetTab(eFTT_Train, ePUITT_Train);
            break;
        case eAT_PetIntimacy:
            GoTargets::ShowPetTab(eFTT_Intimacy, ePUITT_Intimacy);
            break;
        case eAT_FightPower:
            HintsUI::Instance().ShowByMsgId("OpenServAtyGoButtonHandle_0");
            break;
        case eAT_Arena:
            GoTargets::ShowWindow<ArenaNewUI>(eFTT_ArenaLeague);
            break;
        case eAT_PvpLeague:
            GoTargets::ShowWindow<PvpLeagueUI>(eFTT_PvpLeague);
            break;
        case eAT_CrossLeague:
            GoTargets::ShowWindow<CrossServPvpUI>(eFTT_CrossServPvp);
            break;
        case eAT_HonorLeague:
            GoTargets::ShowLibrary(eFTT_HonorPvp, "HonorPvpUI");
            break;
        default:
            break;
    }
}

}  // namespace wm
