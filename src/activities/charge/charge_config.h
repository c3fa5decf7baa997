#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

enum class eChargeItemType : int {
    eCIT_Diamond = 1,
    eCIT_Card,
    eCIT_GiftBag,
    eCIT_DailyGift,
    eCIT_TolvekReward,
    eCIT_GrowthFund,
    eCIT_SevenDay,
    eCIT_Festival,
    eCIT_NewGiftBag,
    eCIT_NewGiftBagByWeb,
    eCIT_WarTokenVip = 20,
    eCIT_WarTokenAddLv,
};

/// A product that is sold for real money.
class ChargeConfig : public ConfigBase {
public:
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    /// As the payment SDKs want it: "6", "0.99".
    std::string PriceText() const;

    std::uint32_t ID = 0;
    eChargeItemType ChargeType = eChargeItemType::eCIT_Diamond;

    /// The channel's number for the product.
    std::uint32_t ChargePointID = 0;
    float Price = 0;
    std::uint32_t Diamond = 0;
    std::uint32_t Param1 = 0;
    std::string Name;
};

/// The one product table of every paid offer, in the order of its rows.
class ChargeConfigMgr : public Singleton<ChargeConfigMgr>, public ConfigTable<std::uint32_t, ChargeConfig> {
public:
    /// The diamonds of the first diamond pack within a cent of the price; 0 for none.
    std::uint32_t GetDiamondByPrice(float price) const;

    /// The first daily gift bag of that reward, or none.
    Ref<ChargeConfig> GetConfigByDailyGiftRwdCfgId(std::uint32_t rewardId) const;
};

}  // namespace wm
