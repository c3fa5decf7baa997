#pragma once

#include <cstdint>

#include "pets/pet_enums.h"

namespace wm {

class ConfigBase;

/// What is added to the stats of an NPC's pet: a block of optional columns in the tables of such pets.
struct NpcPetAddValueConfig {
    /// From the owner's `LoadByLine`.
    void Load(const ConfigBase& owner);

    std::uint32_t IncreaseOf(ePetValueType stat) const;

    std::uint32_t IncreaseHP = 0;
    std::uint32_t IncreaseAtk = 0;
    std::uint32_t IncreaseDef = 0;
    std::uint32_t IncreaseSpAtk = 0;
    std::uint32_t IncreaseSpDef = 0;
    std::uint32_t IncreaseSpd = 0;
};

}  // namespace wm
