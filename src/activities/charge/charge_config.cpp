#include "activities/charge/charge_config.h"

#include <cmath>

#include <fmt/core.h>

namespace wm {

WM_CONFIG_TABLE(ChargeConfigMgr);

void ChargeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, ChargeType, ChargePointID);
    Price = GetLangValue<float>("Price");
    WM_READ_COLUMNS(Diamond, Param1);
    WM_READ_LANG_COLUMNS(Name);
}

std::uint32_t ChargeConfigMgr::GetDiamondByPrice(float price) const {
    constexpr float kCent = 0.01F;
    for (const auto& [id, row] : config) {
        if (row->ChargeType == eChargeItemType::eCIT_Diamond && std::fabs(row->Price - price) <= kCent) {
            return row->Diamond;
        }
    }
    return 0;
}

Ref<ChargeConfig> ChargeConfigMgr::GetConfigByDailyGiftRwdCfgId(std::uint32_t rewardId) const {
    for (const auto& [id, row] : config) {
        if (row->ChargeType == eChargeItemType::eCIT_NewGiftBag && row->Param1 == rewardId) {
            return row;
        }
    }
    return nullptr;
}

std::string ChargeConfig::PriceText() const {
    return fmt::format("{:.7g}", Price);
}

}  // namespace wm
