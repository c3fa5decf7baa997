/*
 * Turns the reward columns of a table row into a record, and that record into the list of rewards
 * to show. Two static tables tie each plain number column to its field and its kind of reward, and
 * both loading and listing walk them. Items come as parallel lists of ids and numbers, which have
 * helpers of their own.
 */
#include "config/reward_config_mgr.h"

#include "config/config_base.h"
#include "items/reward_item.h"

namespace wm {
namespace {

using enum eRewardItemType;
using Numbers = List<std::uint32_t>;

// The member pointer lets one loop write the field on loading and another read it on listing, so a
// new number column needs an entry in one of the tables below beside its field.
struct Column {
    const char* name;
    std::uint32_t RewardConfigMgr::* field;
    eRewardItemType kind;

    /// For a column that holds an id: the number its reward shows.
    std::uint32_t number = 0;
};

// Both in the order the rewards are shown.
constexpr Column kAmountColumns[] = {
    {"GetExp", &RewardConfigMgr::GetExp, eRTT_Exp},
    {"GetPower", &RewardConfigMgr::GetPower, eRTT_Power},
    {"GetFatigue", &RewardConfigMgr::GetFatigue, eRTT_Fatigue},
    {"GetGold", &RewardConfigMgr::GetGold, eRTT_Gold},
    {"GetDiamond", &RewardConfigMgr::GetDiamond, eRTT_Diamond},
    {"LotteryEggPoint", &RewardConfigMgr::LotteryEggPoint, eRTT_LotteryEggPoint},
    {"GetArenaPoint", &RewardConfigMgr::GetArenaPoint, eRTT_ArenaPoint},
    {"GetPvpPoint", &RewardConfigMgr::GetPvpPoint, eRTT_PvpLeaguePoint},
    {"GetCrossPoint", &RewardConfigMgr::GetCrossPoint, eRTT_CrossPvpPoint},
    {"GetConsortiaPoint", &RewardConfigMgr::GetConsortiaPoint, eRTT_ConsortiaPoint},
    {"GetConsortiaSciTechPoint", &RewardConfigMgr::GetConsortiaSciTechPoint, eRTT_ConsortiaSciTechPoint},
    {"GetWarTokenPoint", &RewardConfigMgr::GetWarTokenPoint, eRTT_WarTokenPoint},
};

// PetId 25 becomes a pet reward with the number 1, RuneId 25 a rune reward with the number 0.
constexpr Column kIdColumns[] = {
    {"RuneId", &RewardConfigMgr::RuneId, eRTT_RuneId},        {"PetId", &RewardConfigMgr::PetId, eRTT_Pet, 1},
    {"PetItem", &RewardConfigMgr::PetItem, eRTT_PetItem, 1},  {"BikeId", &RewardConfigMgr::BikeId, eRTT_Bike},
    {"GiftBagId", &RewardConfigMgr::GiftBagId, eRTT_GiftBag},
};

void ReadNumbers(const ConfigBase& owner, const std::string& prefix, std::span<const Column> columns,
                 RewardConfigMgr& reward) {
    for (const Column& column : columns) {
        // An absent column leaves its field as it was. With the prefix "First" the name looked up
        // is "FirstGetExp".
        if (const std::string name = prefix + column.name; owner.IsContainKey(name)) {
            reward.*column.field = owner.GetUInt(name);
        }
    }
}

// A list whose first id is 0 means no items.
void ReadItems(const ConfigBase& owner, const std::string& prefix, Numbers& ids, Numbers& numbers) {
    owner.Read(prefix + "ItemId", ids);
    if (ids.empty() || ids.front() == 0) {
        // The numbers are not read in this case; without ids none of them would find a partner.
        ids.clear();
    } else {
        owner.Read(prefix + "ItemNumber", numbers);
    }
}

// Stops at the end of the shorter list: ids 7, 8, 9 with numbers 5, 2 give two rewards.
void AppendItems(const Numbers& ids, const Numbers& numbers, List<Ref<RewardItem>>& rewards) {
    for (int index = 0; ids.HasIndex(index) && numbers.HasIndex(index); ++index) {
        rewards.push_back(MakeRef<RewardItem>(eRTT_Item, ids[index], numbers[index]));
    }
}

}  // namespace

void RewardConfigMgr::Load(const ConfigBase& owner, const std::string& prefix) {
    ReadNumbers(owner, prefix, kAmountColumns, *this);
    ReadItems(owner, prefix, ItemId, ItemNumber);
    // The owner's prefix stays in front: "First" leads to "FirstRandomItemId".
    ReadItems(owner, prefix + "Random", RandomItemId, RandomItemNumber);
    ReadNumbers(owner, prefix, kIdColumns, *this);
}

List<Ref<RewardItem>> RewardConfigMgr::GetRewardItemList() const {
    List<Ref<RewardItem>> rewards;
    for (const Column& column : kAmountColumns) {
        // An amount of 0 means that the row grants nothing of this kind.
        if (const std::uint32_t amount = this->*column.field) {
            rewards.push_back(MakeRef<RewardItem>(column.kind, 0, amount));
        }
    }
    AppendItems(ItemId, ItemNumber, rewards);
    AppendItems(RandomItemId, RandomItemNumber, rewards);
    for (const Column& column : kIdColumns) {
        if (const std::uint32_t id = this->*column.field) {
            rewards.push_back(MakeRef<RewardItem>(column.kind, id, column.number));
        }
    }
    return rewards;
}

}  // namespace wm
