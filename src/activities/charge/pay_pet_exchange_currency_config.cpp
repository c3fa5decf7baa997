/*
 * Loads the exchange rates and finds one by pet species. The table is keyed by ID, so the species
 * lookup walks the rows.
 */
#include "activities/charge/pay_pet_exchange_currency_config.h"

namespace wm {

WM_CONFIG_TABLE(PayPetExchangeCurrencyConfigMgr);

void PayPetExchangeCurrencyConfig::LoadByLine() {
    WM_READ_COLUMNS(ID, PetId, AncientSilver, AncientGold);
}

Ref<PayPetExchangeCurrencyConfig> PayPetExchangeCurrencyConfigMgr::GetConfigByPetId(
    std::uint32_t species) const {
    for (const auto& [id, row] : config) {
        if (row->PetId == species) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace wm
