#pragma once

#include <cstdint>

#include "config/config_base.h"
#include "config/config_mgr_template.h"

namespace wm {

/// What the pay rank's exchange gives for one pet of a species, in its two ancient currencies.
class PayPetExchangeCurrencyConfig : public ConfigBase {
public:
    std::string_view GetFirstKeyName() const override { return "ID"; }
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PetId = 0;
    std::uint32_t AncientSilver = 0;
    std::uint32_t AncientGold = 0;
};

class PayPetExchangeCurrencyConfigMgr : public Singleton<PayPetExchangeCurrencyConfigMgr>,
                                        public ConfigTable<std::uint32_t, PayPetExchangeCurrencyConfig> {
public:
    /// The first row of the species, in table order; none when it has no row.
    Ref<PayPetExchangeCurrencyConfig> GetConfigByPetId(std::uint32_t species) const;
};

}  // namespace wm
