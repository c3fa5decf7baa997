/*
 * Loads the achievement steps and the point chests and prepares them for lookup: steps grouped by
 * kind in id order, chests by rising threshold. Both orders are built in OnLoaded, and readers
 * depend on them; GetConfigByProcess walks a kind's chain to find the step to show. Claim state is
 * not kept in the rows but asked from AchievementMgr.
 */
#include "activities/daily/achievement_config.h"

#include <algorithm>

#include "activities/daily/achievement_mgr.h"
#include "items/reward_item.h"
#include "pets/rules/pet_number_tool.h"

namespace wm {

WM_CONFIG_TABLE(AchievementConfigMgr);
WM_CONFIG_TABLE(AchievementBoxConfigMgr);

namespace {

using enum eRewardItemType;
using enum eAchievementType;

constexpr int kPetNumberTypeOffset = 29;

// Zero means the step gives none of that reward, so no entry is made for it.
void AddAmount(List<Ref<RewardItem>>& rewards, eRewardItemType type, std::uint32_t number) {
    if (number != 0) {
        rewards.push_back(MakeRef<RewardItem>(type, 0, number));
    }
}

}  // namespace

void AchievementConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Icon, IconAtlas, Action, Progress, Condition, AchievePoint, GetExp, GoldReward,
                    DiamondReward, ItemId, ItemNumber);
    WM_READ_LANG_COLUMNS(Achievement, Describe);
}

List<Ref<RewardItem>> AchievementConfig::GetAchieveRwdList() const {
    List<Ref<RewardItem>> rewards;
    AddAmount(rewards, eRTT_Exp, GetExp);
    AddAmount(rewards, eRTT_Gold, GoldReward);
    AddAmount(rewards, eRTT_Diamond, DiamondReward);
    // A count list shorter than the ids pairs only as far as it reaches.
    const int pairs = std::min(ItemId.Count(), ItemNumber.Count());
    for (int i = 0; i < pairs; ++i) {
        // A zero id leaves its slot out without shifting the pairing of the later ids and counts.
        if (ItemId[i] != 0) {
            rewards.push_back(MakeRef<RewardItem>(eRTT_Item, ItemId[i], ItemNumber[i]));
        }
    }
    AddAmount(rewards, eRTT_AchievementPoint, AchievePoint);
    return rewards;
}

bool AchievementConfig::IsPetNumberType() const {
    return Action == eAT_PetLv || Action == eAT_PetDegree || Action == eAT_PetStar || Action == eAT_PetTrain;
}

ePetNumberType AchievementConfig::GetPetNumberType() const {
    // Meant only for the kinds IsPetNumberType accepts: 30 to 33 become 1 to 4. Renumbering either
    // enum breaks the offset.
    return static_cast<ePetNumberType>(static_cast<int>(Action) - kPetNumberTypeOffset);
}

void AchievementConfigMgr::OnLoaded() {
    // Emptied first, or a second load would list every row twice.
    sortedCfgDict.clear();
    for (const auto& [id, row] : config) {
        sortedCfgDict[row->Action].push_back(row);
    }
    for (auto& [kind, steps] : sortedCfgDict) {
        steps.Sort(
            [](const Ref<AchievementConfig>& a, const Ref<AchievementConfig>& b) { return a->ID < b->ID; });
    }
}

void AchievementBoxConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NeedAchievePoint);
    rwdConfigMgr.Load(*this);
}

void AchievementBoxConfigMgr::OnLoaded() {
    sortedConfigs.clear();
    for (const auto& [id, row] : config) {
        sortedConfigs.push_back(row);
    }
    sortedConfigs.Sort([](const Ref<AchievementBoxConfig>& a, const Ref<AchievementBoxConfig>& b) {
        return a->NeedAchievePoint < b->NeedAchievePoint;
    });
}

Ref<AchievementConfig> AchievementConfigTool::GetConfigByProcess(eAchievementType type) {
    const List<Ref<AchievementConfig>>* steps = AchievementConfigMgr::Instance().SortedCfgDict().Find(type);
    if (!steps || steps->empty()) {
        return nullptr;
    }
    // With steps 1, 2 and 3, claiming 1 gives 2; once all are claimed the loop falls through and 3
    // stays on show.
    for (const Ref<AchievementConfig>& step : *steps) {
        if (!AchievementMgr::Instance().IsGetReward(step->ID)) {
            return step;
        }
    }
    return steps->back();
}

}  // namespace wm
