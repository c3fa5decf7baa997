#pragma once

#include "config/config_mgr_template.h"
#include "config/store_unlock_type.h"
#include "items/currency/currency_type.h"

namespace wm {

/// One offer of the fashion store.
struct StylishStoreConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t StylishId = 0;
    eCurrencyType CostCurrencyType{};
    std::uint32_t CostNumber = 0;

    /// Unless 0, the NPC to whom the player must first have talked about fashion.
    std::uint32_t IsUnlockTalkNpcId = 0;
    eStoreUnlockType UnlockType{};
    std::uint32_t Param1 = 0;

    /// Offered to a new role.
    bool IsDefault = false;
};

using StylishStoreConfigMgr = ConfigMgrTemplate<std::uint32_t, StylishStoreConfig>;

}  // namespace wm
