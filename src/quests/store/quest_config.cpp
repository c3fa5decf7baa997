/*
 * Reads the rows of the three quest tables and ties them together. A quest row resolves its target
 * and reward ids to row objects while it loads, and OnLoaded then gives the targets a link back to
 * their quest. A reward row can also turn its columns into a list of reward items.
 */
#include "quests/store/quest_config.h"

#include "activities/events/partner/tolvek_config.h"
#include "app/values/misc_mgr.h"

namespace wm {

WM_CONFIG_TABLE(QuestTargetConfigMgr);
WM_CONFIG_TABLE(QuestRewardConfigMgr);
WM_CONFIG_TABLE(QuestConfigMgr);

namespace {

/// A first entry of 0 means none.
void DropWhenLeadingZero(List<std::uint32_t>& ids) {
    // Only the first entry is tested: 0,5 becomes empty, while 5,0 stays as it is.
    if (!ids.empty() && ids.front() == 0) {
        ids.clear();
    }
}

}  // namespace

void QuestTargetConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, TargetType, TargetSceneId, TargetPos, TargetCount, Param1, Param2, Param3,
                    FightMovieId, CompleteMovieId, ConsortiaGetRwdCnt);
}

void QuestRewardConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, Exp, Gold, Diamond, RuneId, PetId, PetItemId, PetEgg, QuestHonor, ItemNumber);
    Read("Item", ItemId);
    DropWhenLeadingZero(PetId);
    DropWhenLeadingZero(PetItemId);
    // Both helpers are made for each row, whatever it holds, and load from this same row;
    // GetRewardItemList asks them later with the first pet's id.
    tolvekItemCfg = MakeRef<TolvekItemConfig>();
    tolvekItemCfg->Load(*this);
    tolvekPetCfg = MakeRef<TolvekPetConfig>();
    tolvekPetCfg->Load(*this);
}

RewardList QuestRewardConfig::GetRewardItemList() const {
    using enum eRewardItemType;
    RewardList rewards;
    const auto add = [&rewards](eRewardItemType type, std::uint32_t id, std::uint32_t number) {
        rewards.push_back(MakeRef<RewardItem>(type, id, number));
    };
    if (Exp != 0) {
        add(eRTT_Exp, 0, Exp);
    }
    if (Diamond != 0) {
        add(eRTT_Diamond, 0, Diamond);
    }
    if (Gold != 0) {
        add(eRTT_Gold, 0, Gold);
    }
    // An item without a count is left out.
    for (std::size_t i = 0; i < ItemId.size() && i < ItemNumber.size(); ++i) {
        // Ids and numbers pair by position, so a zero id is skipped together with its number:
        // items 0,12 with numbers 3,5 give five of item 12.
        if (ItemId[i] != 0) {
            add(eRTT_Item, ItemId[i], ItemNumber[i]);
        }
    }
    // From here to the rune the number is passed as 0, so for these kinds it does not tell a
    // count.
    for (const std::uint32_t pet : PetId) {
        add(eRTT_Pet, pet, 0);
    }
    for (const std::uint32_t petItem : PetItemId) {
        add(eRTT_PetItem, petItem, 0);
    }
    if (PetEgg != 0) {
        add(eRTT_Egg, PetEgg, 0);
    }
    if (RuneId != 0) {
        add(eRTT_RuneId, RuneId, 0);
    }
    const std::uint32_t firstPet = MiscMgr::Instance().GetFirstPetCfgId();
    for (const Ref<RewardItem>& extra : {tolvekItemCfg ? tolvekItemCfg->GetRewardItem(firstPet) : nullptr,
                                         tolvekPetCfg ? tolvekPetCfg->GetRewardItem(firstPet) : nullptr}) {
        if (extra) {
            rewards.push_back(extra);
        }
    }
    return rewards;
}

void QuestConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, QuestType, AcceptMovieId, CompleteMovieId, IsFly);
    WM_READ_LANG_COLUMNS(Title, AvailableContent, Content);
    for (const std::uint32_t targetId : GetList<std::uint32_t>("QuestTarget")) {
        // An id without a row is skipped and leaves no gap in the list.
        if (Ref<QuestTargetConfig> target = QuestTargetConfigMgr::Instance().GetConfig(targetId)) {
            QuestTarget.push_back(std::move(target));
        }
    }
    if (const auto rewardId = GetValue<std::uint32_t>("QuestReward"); rewardId != 0) {
        QuestReward = QuestRewardConfigMgr::Instance().GetConfig(rewardId);
    }
}

void QuestConfigMgr::OnLoaded() {
    for (const auto& [id, quest] : config) {
        for (const Ref<QuestTargetConfig>& target : quest->QuestTarget) {
            // The quest holds its targets by Ref, so the link back is weak; a second Ref would
            // keep both alive for good.
            target->QuestCfg = quest;
        }
    }
}

}  // namespace wm
