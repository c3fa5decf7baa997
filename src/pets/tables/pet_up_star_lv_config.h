#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// What leaving a step of the star grade takes, for pets of some elemental types.
struct PetUpStarLvConfig : ConfigBase {
    void LoadByLine() override;

    bool IsHavePetType(ePetAttributeType type) const { return PetType.Contains(type); }

    List<ePetAttributeType> PetType;
    std::uint32_t Star = 0;
    std::uint32_t SubStar = 0;

    /// 0 for a step that cannot be left.
    std::uint32_t LvLimit = 0;
    std::uint32_t CostGold = 0;
    std::uint32_t NeedPetNumber = 0;
    List<std::uint32_t> NeedItem;
    List<std::uint32_t> ItemNumber;
};

using PetUpStarLvConfigMgr = ConfigMgrTemplate<std::uint32_t, PetUpStarLvConfig>;

class PetUpStarLvConfigTool {
public:
    static Ref<PetUpStarLvConfig> GetStarByCfg(ePetAttributeType type, std::uint32_t star,
                                               std::uint32_t subStar);
    static Ref<PetUpStarLvConfig> GetNextStarCfg(ePetAttributeType type, std::uint32_t star,
                                                 std::uint32_t subStar);
    static std::uint32_t GetMaxSubStar(ePetAttributeType type, std::uint32_t star);
};

}  // namespace wm
