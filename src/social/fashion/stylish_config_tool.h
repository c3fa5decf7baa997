#pragma once

#include "social/fashion/stylish_config.h"

namespace wm {

struct NpcHairStoreConfig;
struct StylishStoreConfig;

/// Lookups in the fashion tables. Lists are in the order of the rows.
class StylishConfigTool {
public:
    static Ref<StylishConfig> GetStylishCfgByTypeAndParam(ePlayerRoleType role, eStylishType type,
                                                          std::uint32_t param);
    static List<Ref<StylishConfig>> GetAllStylishConfig(ePlayerRoleType role, eStylishType type);
    static List<Ref<StylishStoreConfig>> GetAllStylishStoreConfig(ePlayerRoleType role, eStylishType type);

    /// An NPC's hair styles for one sex, in table order.
    static List<Ref<NpcHairStoreConfig>> GetAllStylishHairConfig(std::uint32_t npcId, ePlayerRoleType sex);

    /// The row of those whose hair is `param`; 0 when none.
    static std::uint32_t GetStylishHairConfigIdByParam(std::uint32_t npcId, ePlayerRoleType sex,
                                                       std::uint32_t param);

    /// How many hair styles the role has.
    static int GetMaxHairCnt(ePlayerRoleType role);
};

}  // namespace wm
