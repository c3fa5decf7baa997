/*
 * Copies six stat increases out of an owner's row and picks one by stat.
 */
#include "pets/tables/npc_pet_add_value_config.h"

#include "config/config_base.h"

namespace wm {

void NpcPetAddValueConfig::Load(const ConfigBase& owner) {
    IncreaseHP = owner.GetValueOr("IncreaseHP", 0U);
    IncreaseAtk = owner.GetValueOr("IncreaseAtk", 0U);
    IncreaseDef = owner.GetValueOr("IncreaseDef", 0U);
    IncreaseSpAtk = owner.GetValueOr("IncreaseSpAtk", 0U);
    IncreaseSpDef = owner.GetValueOr("IncreaseSpDef", 0U);
    IncreaseSpd = owner.GetValueOr("IncreaseSpd", 0U);
}

std::uint32_t NpcPetAddValueConfig::IncreaseOf(ePetValueType stat) const {
    // The array must keep the order of StatIndex; an index of 6 or more makes at throw
    // std::out_of_range.
    return std::array{IncreaseHP, IncreaseAtk, IncreaseDef, IncreaseSpAtk, IncreaseSpDef, IncreaseSpd}.at(
        StatIndex(stat));
}

}  // namespace wm
