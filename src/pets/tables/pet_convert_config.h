/*
 * Conversion rows have their own ID as key, so the tool finds them by source species and item.
 */
#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// An item that turns one species into another.
struct PetConvertConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    // The species before the change; ConvertPetId is the one after it.
    std::uint32_t PetId = 0;
    std::uint32_t ConvertPetId = 0;
    std::uint32_t ConverItemId = 0;
};

using PetConvertConfigMgr = ConfigMgrTemplate<std::uint32_t, PetConvertConfig>;

class PetConvertConfigTool {
public:
    static Ref<PetConvertConfig> GetCfgByPetIdAndItemId(std::uint32_t petCfgId, std::uint32_t convertItemId);
};

}  // namespace wm
