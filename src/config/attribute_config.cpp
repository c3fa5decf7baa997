/*
 * Loads the attribute chart, whose multiplier columns are headed by the defending attribute's
 * number, from "1" to ePAT_Cnt inclusive.
 */
#include "config/attribute_config.h"

namespace wm {

WM_CONFIG_TABLE(AttributeConfigMgr);

void AttributeConfig::LoadByLine() {
    WM_READ_COLUMNS(ID);
    constexpr auto kCount = static_cast<std::uint32_t>(ePetAttributeType::ePAT_Cnt);
    for (std::uint32_t defender = 1; defender <= kCount; ++defender) {
        Value.Set(defender, GetFloat(std::to_string(defender)));
    }
}

}  // namespace wm
