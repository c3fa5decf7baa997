#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// A degree of pets of some elemental types, and what rising out of it takes.
struct PetAdvancedConfig : ConfigBase {
    void LoadByLine() override;

    /// The highest degree in the table.
    static std::uint32_t MAX_ADVANCED_LEVEL();

    std::uint32_t ID = 0;
    List<ePetAttributeType> PetType;
    std::uint32_t AdvancedLevel = 0;
    std::uint32_t LevelLimit = 0;
    std::uint32_t StarLimit = 0;
    std::uint32_t CostGold = 0;

    /// The colour of the pet's name, and the number after it.
    std::uint32_t Quality = 0;
    std::uint32_t SubLevel = 0;

    /// The items to wear.
    List<std::uint32_t> ItemId;
};

using PetAdvancedConfigMgr = ConfigMgrTemplate<std::uint32_t, PetAdvancedConfig>;

class PetAdvancedConfigTool {
public:
    static Ref<PetAdvancedConfig> GetPetAdvancedConfig(ePetAttributeType type, std::uint32_t degree);

    /// By the first type of a species; empty for an unknown one.
    static Ref<PetAdvancedConfig> GetBySpecies(std::uint32_t petCfgId, std::uint32_t degree);

    /// The sum of the shares that the degree's items have in a stat.
    static std::uint32_t GetPetAdvancedCfgAddPetTypeValue(const Ref<PetAdvancedConfig>& degree,
                                                          ePetValueType stat);
};

}  // namespace wm
