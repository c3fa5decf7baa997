#include "activities/charge/charge_config.h"

#include <fmt/core.h>

namespace wm {

WM_CONFIG_TABLE(ChargeConfigMgr);

void ChargeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, ChargeType, ChargePointID);
    Price = GetLangValue<float>("Price");
    WM_READ_COLUMNS(Diamond, Param1);
    WM_READ_LANG_COLUMNS(Name);
}

std::string ChargeConfig::PriceText() const {
    return fmt::format("{:.7g}", Price);
}

}  // namespace wm
