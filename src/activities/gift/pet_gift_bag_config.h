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

}  // namespace wm
