#pragma once

#include <cstdint>

#include "config/config_mgr_template.h"
#include "engine/base/list.h"
#include "pets/tables/npc_pet_add_value_config.h"
#include "world/npc/fight/npc_fight_config.h"

namespace wm {

/// A pet of an NPC's line-up. Every column may be absent.
struct NpcPetFightInfoConfig {
    /// Ids from this one on count from the player's first pet.
    static constexpr std::uint32_t kRelativePetId = 10000;

    void Load(const ConfigBase& row);

    /// The species, with a relative id turned into one of 1 to 9.
    std::uint32_t GetPetId() const;

    std::uint32_t petId = 0;
    std::uint32_t Level = 0;

    /// Below 1: chosen at random.
    int SexType = 0;

    /// 0: the species' own.
    std::uint32_t Star = 0;
    std::uint32_t Degree = 0;
    std::uint32_t Train = 0;
    std::uint32_t Intimacy = 0;
    List<int> Ability;
    List<int> SkillId;
    int CarryItemId = 0;
    NpcPetAddValueConfig PetAddValueCfg;
};

struct NpcPetConfig : ConfigBase {
    void LoadByLine() override;

    std::uint32_t ID = 0;
    std::uint32_t NpcId = 0;
    eNpcFightDifficultyType Difficulty = eNpcFightDifficultyType::eNFDT_Normal;
    NpcPetFightInfoConfig NpcPetFightInfoCfg;
};

using NpcPetConfigMgr = ConfigMgrTemplate<std::uint32_t, NpcPetConfig>;

/// One difficulty's line-up, in table order.
using NpcPetConfigDict = ConfigTable<std::uint32_t, NpcPetConfig>;

}  // namespace wm
