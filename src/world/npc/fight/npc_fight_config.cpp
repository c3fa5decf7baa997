/*
 * Reads the fight rows of NPCs, one per difficulty, and parses their sweep column into entries of
 * three numbers. Those entries later become the list of rewards to display, and a row is looked up
 * by difficulty in its NPC's dictionary.
 */
#include "world/npc/fight/npc_fight_config.h"

#include <algorithm>

#include "config/config_registry.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "items/reward_item.h"

namespace wm {

WM_CONFIG_TABLE(NpcFightConfigMgr);

namespace {

constexpr std::size_t kSweepEntryParts = 3;

// One entry alone is taken for a misprint, not for a reward.
constexpr std::size_t kLeastSweepEntries = 2;

}  // namespace

void NpcFightSweepRewardCfgMgr::Load(const ConfigBase& row, std::string_view column) {
    sweepRwdInfoPtrList.clear();
    const List<List<std::uint32_t>> entries = row.GetListList<std::uint32_t>(column);
    if (entries.size() < kLeastSweepEntries) {
        return;
    }
    for (const List<std::uint32_t>& entry : entries) {
        // One malformed entry discards the whole list, including the entries already read, so a
        // row never holds half of its rewards.
        if (entry.size() != kSweepEntryParts) {
            Log::Error("{0} needs item, odds and must-number in each entry", column);
            sweepRwdInfoPtrList.clear();
            return;
        }
        sweepRwdInfoPtrList.push_back({entry[0], entry[1], entry[2]});
    }
}

void NpcFightConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, NpcId, FinishQuestCanFight, FinishQuestTargetCanFight, Difficulty, CostPower, GetExp,
                    GetGold, NpcHeadImage);
    SweepReward.Load(*this, "SweepReward");
    WM_READ_COLUMNS(BuyFightCntCostDiamond, RoundNumber, ShowOrder);
}

List<Ref<RewardItem>> NpcFightConfig::GetSweepRwdItemList() const {
    List<Ref<RewardItem>> rewards;
    for (const NpcFightSweepRwdCfg& entry : SweepReward.sweepRwdInfoPtrList) {
        // The same item may stand in several entries with different odds. Entries for items 5, 9
        // and 5 give two rewards, 5 and then 9, in order of first appearance.
        const bool listed =
            std::ranges::any_of(rewards, [&](const auto& item) { return item->id == entry.itemId; });
        if (!listed) {
            rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, entry.itemId, 1, 0));
        }
    }
    return rewards;
}

Ref<NpcFightConfig> NpcFightConfigDict::GetConfig(eNpcFightDifficultyType difficulty) const {
    if (const Ref<NpcFightConfig>* row = config.Find(difficulty)) {
        return *row;
    }
    Log::Error("no config key {0}", EnumName(difficulty));
    return nullptr;
}

}  // namespace wm
