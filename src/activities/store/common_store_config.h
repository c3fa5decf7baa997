#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

struct RewardItem;

/// The refresh rules of a point store.
struct CommonStoreConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;

    /// An `eCommonStoreDef`.
    std::uint32_t StoreType = 0;
    bool IsCanRefresh = false;
    std::uint32_t RefreshCostDiamond = 0;
    std::uint32_t RefreshItemNumber = 0;
};

/// A good of a point store: an item or a pet.
struct CommonStoreItemConfig : ConfigBase {
    void LoadByLine() override;

    /// None when it sells neither.
    Ref<RewardItem> GetRewardItem() const;

    std::uint32_t ID = 0;
    std::uint32_t StoreType = 0;
    std::uint32_t CostStorePoint = 0;
    std::uint32_t ItemId = 0;
    std::uint32_t PetId = 0;

    /// 0 for no limit.
    std::uint32_t DayBuyCnt = 0;

    /// 0 for none.
    std::uint32_t UnlockConsortiaLevel = 0;
};

using CommonStoreConfigMgr = ConfigMgrTemplate<std::uint32_t, CommonStoreConfig>;
using CommonStoreItemConfigMgr = ConfigMgrTemplate<std::uint32_t, CommonStoreItemConfig>;

}  // namespace wm
