#pragma once

#include <cstdint>
#include <string>

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace wm {

class ConfigBase;
struct RewardItem;

/// The block of columns in which many tables describe a reward. It is a member of their records, not a table.
struct RewardConfigMgr {
    /// From the owner's `LoadByLine`. Columns that the table lacks stay 0. A table with several rewards in a
    /// row tells their columns apart by a prefix.
    void Load(const ConfigBase& owner, const std::string& prefix = {});

    List<Ref<RewardItem>> GetRewardItemList() const;

    std::uint32_t GetExp = 0;
    std::uint32_t GetPower = 0;
    std::uint32_t GetFatigue = 0;
    std::uint32_t GetGold = 0;
    std::uint32_t GetDiamond = 0;
    std::uint32_t LotteryEggPoint = 0;
    std::uint32_t GetArenaPoint = 0;
    std::uint32_t GetPvpPoint = 0;
    std::uint32_t GetCrossPoint = 0;
    std::uint32_t GetConsortiaPoint = 0;
    std::uint32_t GetConsortiaSciTechPoint = 0;
    std::uint32_t GetWarTokenPoint = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
    List<std::uint32_t> RandomItemId;
    List<std::uint32_t> RandomItemNumber;
    std::uint32_t PetId = 0;
    std::uint32_t PetItem = 0;
    std::uint32_t RuneId = 0;
    std::uint32_t BikeId = 0;
    std::uint32_t GiftBagId = 0;
};

}  // namespace wm
