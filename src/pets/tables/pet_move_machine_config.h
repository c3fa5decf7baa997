#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// The skill machines that a species can learn from. Each has a column named by its item id.
struct PetMoveMachineConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "PetID"; }
    void LoadByLine() override;

    bool IsContain(std::uint32_t itemId) const { return TMList.Contains(itemId); }

    std::uint32_t PetID = 0;
    List<std::uint32_t> TMList;
};

using PetMoveMachineConfigMgr = ConfigMgrTemplate<std::uint32_t, PetMoveMachineConfig>;

}  // namespace wm
