#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"

namespace wm {

/// A level of the player.
struct CharacterConfig : ConfigBase {
    std::string_view GetFirstKeyName() const override { return "Lv"; }
    void LoadByLine() override;

    /// The highest level in the table.
    static std::uint32_t MAX_LV();

    std::uint32_t Lv = 0;
    std::uint32_t Exp = 0;
    std::uint32_t MaxPower = 0;
    std::uint32_t AddPower = 0;
    std::uint32_t PowerRestoreInterval = 0;
    std::uint32_t PowerTopLimit = 0;
    std::uint32_t MaxFatigue = 0;
    std::uint32_t AddFatigue = 0;
    std::uint32_t FatigueRestoreInterval = 0;

    /// The highest level that the player's pets may reach.
    std::uint32_t SpriteMaxLv = 0;
};

using CharacterConfigMgr = ConfigMgrTemplate<std::uint32_t, CharacterConfig>;

}  // namespace wm
