/*
 * Reads a nature's row and turns it into a stat factor of 0.9, 1 or 1.1.
 */
#include "pets/tables/characteristics_config.h"

namespace wm {

WM_CONFIG_TABLE(CharacteristicsConfigMgr);

void CharacteristicsConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, AddValueType, DelValueType);
    WM_READ_LANG_COLUMNS(Name);
}

float CharacteristicsConfig::FactorOf(ePetValueType stat) const {
    constexpr float kRaised = 1.1F;
    constexpr float kLowered = 0.9F;
    // Lowering is tested first, so a stat named in both columns gets 0.9.
    if (DelValueType == static_cast<int>(stat)) {
        return kLowered;
    }
    return AddValueType == static_cast<int>(stat) ? kRaised : 1;
}

}  // namespace wm
