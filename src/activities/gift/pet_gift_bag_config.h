#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// The gift bag offered with a pet species.
struct PetExclusiveItemConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PetID = 0;
    std::uint32_t TotalValue = 0;
    List<std::uint32_t> ItemId;
    List<std::uint32_t> ItemNumber;
    std::uint32_t Price = 0;
};

class PetExclusiveItemConfigMgr : public Singleton<PetExclusiveItemConfigMgr>,
                                  public ConfigTable<int, PetExclusiveItemConfig> {
public:
    /// The first bag of the species, or none.
    Ref<PetExclusiveItemConfig> GetConfigByPetId(std::uint32_t petId) const;
};

/// What the pay-rank exchange gives for one pet of a species, in the two ancient currencies.
struct PayPetExchangeCurrencyConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t PetId = 0;
    std::uint32_t AncientSilver = 0;
    std::uint32_t AncientGold = 0;
};

class PayPetExchangeCurrencyConfigMgr : public Singleton<PayPetExchangeCurrencyConfigMgr>,
                                        public ConfigTable<std::uint32_t, PayPetExchangeCurrencyConfig> {
public:
    Ref<PayPetExchangeCurrencyConfig> GetConfigByPetId(std::uint32_t petId) const;
};

}  // namespace wm
