/*
 * Row type of the ability table, keyed by the ability enum, so a lookup takes an ePetAbilityType
 * and not a plain number.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/config_mgr_template.h"
#include "pets/pet_enums.h"

namespace wm {

/// An ability.
struct PetAbilityConfig : ConfigBase {
    void LoadByLine() override;

    ePetAbilityType ID{};
    std::string Name;
    std::string Describe;
    std::uint32_t FightPower = 0;
};

using PetAbilityConfigMgr = ConfigMgrTemplate<ePetAbilityType, PetAbilityConfig>;

}  // namespace wm
