/*
 * Numbers the attribute types from 1 without gaps; the closing count equals the last type's value,
 * so a loop must include it.
 */
#pragma once

namespace wm {

enum class ePetAttributeType : int {
    ePAT_Normal = 1,
    ePAT_Fighting = 2,
    ePAT_Flying = 3,
    ePAT_Poison = 4,
    ePAT_Ground = 5,
    ePAT_Rock = 6,
    ePAT_Bug = 7,
    ePAT_Ghost = 8,
    ePAT_Steel = 9,
    ePAT_Fire = 10,
    ePAT_Water = 11,
    ePAT_Grass = 12,
    ePAT_Electric = 13,
    ePAT_Psychic = 14,
    ePAT_Ice = 15,
    ePAT_Dragon = 16,
    ePAT_Dark = 17,
    ePAT_Fairy = 18,
    ePAT_Cnt = 18,
};

}  // namespace wm
