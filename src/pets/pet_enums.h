#pragma once

#include "config/pet_attribute_type.h"

namespace wm {

enum class ePetContainerType : int { ePCT_NoneContainer = 0, ePCT_TeamContainer = 1, ePCT_BagContainer = 2 };

/// Why a pet may not be released, exchanged or used up.
enum class ePetCanDeleteType : int {
    ePCDT_None = 0,
    ePCDT_TeamPet = 1,
    /// The player's first pet.
    ePCDT_Vipii = 2,
    ePCDT_Arena = 3,
    ePCDT_Pvp = 4,
    ePCDT_FollowPet = 5,
    ePCDT_CrossPvp = 6,
    ePCDT_Expedition = 7,
    ePCDT_TownPatrol = 8,
    ePCDT_CultivateShare_Team = 9,
    ePCDT_CultivateShare_Target = 10,
    /// Plus the mode of the server-kept team that holds the pet.
    ePCDT_CommonPetTeamBase = 100,
};

enum class ePetValueType : int {
    ePVT_Hp = 1,
    ePVT_Attack = 2,
    ePVT_Defense = 3,
    ePVT_SpeficAttack = 4,
    ePVT_SpeficDefense = 5,
    ePVT_Speed = 6,
    ePVT_Cnt = 6,
};

inline constexpr ePetValueType kPetValueTypes[] = {
    ePetValueType::ePVT_Hp,           ePetValueType::ePVT_Attack,        ePetValueType::ePVT_Defense,
    ePetValueType::ePVT_SpeficAttack, ePetValueType::ePVT_SpeficDefense, ePetValueType::ePVT_Speed};

/// The place of a stat in the per-stat lists of a pet's record.
constexpr int StatIndex(ePetValueType stat) {
    return static_cast<int>(stat) - 1;
}

enum class ePetType : int { ePT_Normal = 0, ePT_Shiny = 1, ePT_Number = 2 };

enum class ePetRank : int { ePR_White = 1, ePR_Green = 2, ePR_Blue = 3, ePR_Purple = 4, ePR_Orange = 5 };

enum class ePetSexType : int { ePST_Male = 1, ePST_Female = 2, ePST_None = 3 };

enum class ePetStatus : int {
    ePS_Normal = 0,
    ePS_Burn = 1,
    ePS_Paralysis = 2,
    ePS_Sleep = 3,
    ePS_Frozen = 4,
    ePS_Poison = 5,
    ePS_Toxic = 6,
    ePS_Cnt = 7,
};

/// A nature: a key of its table. Only the first and the last are named.
enum class ePetCharacteristicsType : int { ePCT_Hardy = 1, ePCT_Quirky = 25 };

/// A key of the ability table. Only those that the client treats specially are named.
enum class ePetAbilityType : int {
    ePAT_None = 0,
    ePAT_Flame_Body = 86,
    ePAT_Shadow_Tag = 90,
    ePAT_Magma_Armor = 156,
    ePAT_Torch_Field = 1015,
    ePAT_Thunder_Field = 1016,
    ePAT_Icy_Field = 1017,
    ePAT_Time_Field = 1018,
    ePAT_Space_Field = 1019,
    ePAT_Reversal_Field = 1020,
};

enum class ePetEggGroupType : int {
    ePEGT_Monster = 1,
    ePEGT_Water1 = 2,
    ePEGT_Bug = 3,
    ePEGT_Flying = 4,
    ePEGT_Field = 5,
    ePEGT_Fairy = 6,
    ePEGT_Grass = 7,
    ePEGT_HumanLike = 8,
    ePEGT_Water3 = 9,
    ePEGT_Mineral = 10,
    ePEGT_Amorphous = 11,
    ePEGT_Water2 = 12,
    ePEGT_Mimic = 13,
    ePEGT_Dragon = 14,
    ePEGT_Undiscovered = 15,
};

/// A set of bits: where a pet can follow its player.
enum class eFollowType : int {
    None = 0,
    Ground = 1,
    Sea = 2,
    GroundAndSea = 3,
    Sky = 4,
    GroundAndSky = 5,
    SeaAndSky = 6,
    All = 7,
};

enum class ePetExtraAttrSystemType : int { ePEAST_None = 0, ePEAST_ConsortiaSciTech = 1, ePEAST_Cnt = 2 };

enum class ePetAnimationType : int { ePAT_Enter = 1, ePAT_Die = 2 };

}  // namespace wm
