#pragma once

#include "social/fashion/stylish_config.h"

namespace wm {

struct StylishStoreConfig;

/// Lookups in the fashion tables. Lists are in the order of the rows.
class StylishConfigTool {
public:
    static Ref<StylishConfig> GetStylishCfgByTypeAndParam(ePlayerRoleType role, eStylishType type,
                                                          std::uint32_t param);
    static List<Ref<StylishConfig>> GetAllStylishConfig(ePlayerRoleType role, eStylishType type);
    static List<Ref<StylishStoreConfig>> GetAllStylishStoreConfig(ePlayerRoleType role, eStylishType type);

    /// How many hair styles the role has.
    static int GetMaxHairCnt(ePlayerRoleType role);
};

}  // namespace wm
