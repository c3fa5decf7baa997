/*
 * Works out how far an achievement step has come, whether it can be claimed, and what its go
 * button does. The checks build on each other: IsHaveRedPoint asks IsClaimable, which asks
 * IsComplete, which compares FinishNumberOf with the step's target. Nothing is stored here;
 * progress and claim flags are asked for again on each call.
 */
#include "activities/daily/achieve_quest_info_widget_tool.h"

#include "activities/daily/achievement_config.h"
#include "activities/daily/achievement_mgr.h"
#include "activities/daily/go_targets.h"
#include "pets/rules/pet_number_tool.h"
#include "quests/functions/function_token_mgr.h"
#include "quests/functions/function_token_type.h"
#include "ui/boxes/hints_ui.h"

namespace wm {
namespace {

using enum eAchievementType;
using enum eFunctionTokenType;

bool IsAchieveOpen() {
    return FunctionTokenMgr::Instance().IsOpenSysFunc(eFTT_Achieve);
}

// Kinds that lead to a destination map here; an empty result sends GotoBtnClicked on to its hint
// messages.
std::optional<eGoTarget> TargetOf(eAchievementType kind) {
    switch (kind) {
        case eAT_DefeatedNpc:
            return eGoTarget::NpcChallenges;
        case eAT_PetExpedition:
            return eGoTarget::Expedition;
        case eAT_AttrConquest:
            return eGoTarget::AttrTrialWindow;
        case eAT_Forest:
            return eGoTarget::Forest;
        case eAT_RuneTowerLoayer:
            return eGoTarget::RuneTower;
        case eAT_PetLv:
            return eGoTarget::PetBaseInfo;
        case eAT_PetDegree:
            return eGoTarget::PetDegree;
        case eAT_PetStar:
            return eGoTarget::PetStar;
        case eAT_PetTrain:
            return eGoTarget::PetTrain;
        case eAT_PetIntimacy:
            return eGoTarget::PetIntimacy;
        case eAT_Arena:
            return eGoTarget::Arena;
        case eAT_PvpLeague:
            return eGoTarget::PvpLeague;
        case eAT_CrossLeague:
            return eGoTarget::CrossLeague;
        case eAT_HonorLeague:
            return eGoTarget::HonorLeague;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::uint32_t AchieveQuestInfoWidgetTool::GetCurFinishNumber(const Ref<AchievementConfig>& step) {
    return step ? FinishNumberOf(*step) : 0;
}

std::uint32_t AchieveQuestInfoWidgetTool::FinishNumberOf(const AchievementConfig& step) {
    // Pet kinds are counted through PetNumberTool with the step's own condition, so two steps of
    // one kind can have different progress. Other kinds share one number per kind from the
    // manager.
    if (step.IsPetNumberType()) {
        return PetNumberTool::GetPetNumber(step.GetPetNumberType(), step.Condition);
    }
    return AchievementMgr::Instance().GetAchieveTypeProgress(step.Action);
}

bool AchieveQuestInfoWidgetTool::IsComplete(const AchievementConfig& step) {
    // Progress past the target still counts: 15 of 12 is complete.
    return FinishNumberOf(step) >= step.Progress;
}

bool AchieveQuestInfoWidgetTool::IsClaimable(const AchievementConfig& step) {
    // The claim flag is tested first, so a claimed step skips the progress count.
    return !AchievementMgr::Instance().IsGetReward(step.ID) && IsComplete(step);
}

bool AchieveQuestInfoWidgetTool::IsHaveRedPoint(
    const OrderedMap<std::uint32_t, Ref<AchievementConfig>>& steps) {
    // While the function is locked no step is looked at, even if some could be claimed.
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
    if (const std::optional<eGoTarget> target = TargetOf(step->Action)) {
        GoTargets::Go(*target);
        return;
    }
    // Reached only by kinds without a target. Three of them show a hint; for the rest the click
    // does nothing.
    switch (step->Action) {
        case eAT_CatchPet:
            HintsUI::Instance().ShowByMsgId("AchieveQuestInfoWidgetTool_0");
            break;
        case eAT_PetDex:
            HintsUI::Instance().ShowByMsgId("AchieveQuestInfoWidgetTool_1");
            break;
        case eAT_FightPower:
            HintsUI::Instance().ShowByMsgId("OpenServAtyGoButtonHandle_0");
            break;
        default:
            break;
    }
}

}  // namespace wm
