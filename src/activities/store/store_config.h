#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"
#include "config/store_unlock_type.h"

namespace wm {

/// The currency of a store good.
enum class eStoreType : std::uint32_t { eST_None, eST_Gold, eST_Diamond, eST_Cnt };

/// A good of the store window: fixed, or a daily slot that the server fills.
struct StoreConfig : ConfigBase {
    void LoadByLine() override;

    bool IsDaily() const { return DailyRandom != 0; }

    std::uint32_t ID = 0;
    std::uint32_t ItemId = 0;

    /// Counts from 1.
    std::uint32_t TabIndex = 0;
    eStoreType StoreType = eStoreType::eST_None;
    std::uint32_t Price = 0;
    std::uint32_t DailyRandom = 0;

    /// 0 for no limit.
    std::uint32_t DailyBuyLimit = 0;

    /// Unless 0, sold once the player has asked this NPC about items.
    std::uint32_t IsUnlockTalkNpcId = 0;
    eStoreUnlockType UnlockType = eStoreUnlockType::eSUT_None;
    std::uint32_t Param1 = 0;
};

using StoreConfigMgr = ConfigMgrTemplate<std::uint32_t, StoreConfig>;

}  // namespace wm
