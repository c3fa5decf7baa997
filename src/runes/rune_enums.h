/*
 * Fixes the numbers that the rune code shares: types, rarities, stats, limits and ids. The config
 * loaders turn table numbers straight into some of these enums, so renumbering a value changes
 * what existing rows mean.
 */
#pragma once

#include <cstdint>

namespace wm {

/// The pet stat a rune belongs to; the numbers are the pet stat numbers. Runes of one type form a set.
enum class eRuneTypeDef : std::uint32_t {
    eRDT_None = 0,
    eRDT_Hp = 1,
    eRDT_Attack = 2,
    eRDT_Defense = 3,
    eRDT_SpeficAttack = 4,
    eRDT_SpeficDefense = 5,
    eRDT_Speed = 6,
    // Equals the last type, so a loop over the types runs from 1 up to and including it.
    eRDT_Cnt = 6,
};

enum class eRuneRarityType : std::uint32_t {
    eRRT_None = 0,
    eRRT_Normal = 1,
    eRRT_Rarity = 2,
    eRRT_Unique = 3,
    eRRT_Legendary = 4,
    eRRT_Mythical = 5,
};

/// 1 to 6 add a flat amount to that pet stat, 101 to 106 a percentage to stat (type - 100).
enum class eRuneStatsType : std::uint32_t {
    eRST_None = 0,
    eRST_HPValue = 1,
    eRST_AttackValue = 2,
    eRST_DefenseValue = 3,
    eRST_SpeficAttackValue = 4,
    eRST_SpeficDefenseValue = 5,
    eRST_SpeedValue = 6,
    // The highest flat type, sharing its number with speed.
    eRST_ValueCnt = 6,
    eRST_HPPercent = 101,
    eRST_AttackPercent = 102,
    eRST_DefensePercent = 103,
    eRST_SpeficAttackPercent = 104,
    eRST_SpeficDefensePercent = 105,
    eRST_SpeedPercent = 106,
    // The highest percentage type and not a count: there are six, 101 to 106. For example, 103
    // minus 100 is 3, the defense stat.
    eRST_PercentCnt = 106,
};

enum class eRuneConstDef : std::uint32_t {
    eRCD_MaxStar = 6,
    eRCD_MaxSubStatsCnt = 4,
    eRCD_OneRunTypeMaxNumber = 100,
    eRCD_MaxRuneContainerNumber = 600,
    eRCD_RuneStarDustId = 100124,
    eRCD_RuneStarDustPieceId = 100168,
    eRCD_StarPiece = 100125,
    eRCD_CometShard = 100133,
};

constexpr std::uint32_t kRuneSlotCount = 6;
// A scoped enum does not convert to an integer by itself, so these constants spare callers the
// cast. The table loaders read one set of columns for each star up to this one.
constexpr std::uint32_t kMaxRuneStar = static_cast<std::uint32_t>(eRuneConstDef::eRCD_MaxStar);
constexpr std::uint32_t kMaxRuneSubStats = static_cast<std::uint32_t>(eRuneConstDef::eRCD_MaxSubStatsCnt);
constexpr std::uint32_t kRuneBagCapacity =
    static_cast<std::uint32_t>(eRuneConstDef::eRCD_MaxRuneContainerNumber);
constexpr std::uint32_t kRuneStarDustId = static_cast<std::uint32_t>(eRuneConstDef::eRCD_RuneStarDustId);
constexpr std::uint32_t kRuneStarDustPieceId =
    static_cast<std::uint32_t>(eRuneConstDef::eRCD_RuneStarDustPieceId);
constexpr std::uint32_t kRuneStarPieceId = static_cast<std::uint32_t>(eRuneConstDef::eRCD_StarPiece);
constexpr std::uint32_t kRuneCometShardId = static_cast<std::uint32_t>(eRuneConstDef::eRCD_CometShard);

}  // namespace wm
