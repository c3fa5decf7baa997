/*
 * Names the numbers that the item table stores. `ItemConfig` reads its kind, use, rank and bag
 * columns into these enums and casts the entries of `MainAccess` to `eAccessType`. The values are
 * thus part of the data format: changing one changes what existing rows mean.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace wm {

/// The kinds of item that the client treats specially. The table holds other numbers too.
enum class eItemType : int {
    // Also the kind of a record that has not been loaded, because `ItemConfig` starts the field at
    // zero.
    eIT_Unknow = 0,
    eIT_HpValue = 100,
    eIT_HpPercent = 101,
    eIT_DyingHpPercent = 102,
    eIT_HpValueHeal = 103,
    eIT_HpPercentHeal = 104,
    eIT_PPValue = 200,
    eIT_PPPercent = 201,
    eIT_PPAddSkillMax = 202,
    eIT_Heal = 300,
    eIT_ChangeShiny = 301,
    eIT_ChangeShinyTrainTank = 302,
    eIT_ChangePetFightStatus = 401,
    eIT_ChangeFightCampStatus = 402,
    eIT_UpStarMaterial = 420,
    eIT_UpDegreeMaterial = 421,
    eIT_UpDegreeComposite = 422,
    eIT_TrainMaterial = 423,
    eIT_IntimacyMaterial = 424,
    eIT_Addpower = 450,
    eIT_TM = 500,
    eIT_AddEffortValue = 600,
    eIT_BottleCap = 601,
    eIT_SubEffortValueAddFriendShip = 602,
    eIT_ChangeNature = 603,
    eIT_ChangeFriendship = 604,
    eIT_Exp = 700,
    eIT_AddPetLv = 800,
    eIT_Status = 900,
    eIT_Ball = 1000,
    eIT_FossilPieces = 1101,
    eIT_PetPieces = 1104,
    eIT_PetHoney = 1700,
    eIT_GiftBagSelect = 2004,
    eIT_GiftBagRandom = 2007,
    eIT_GiftBagAll = 2008,
    eIT_StoryItem = 10000,
    eIT_TrafficPermit = 11010,
    eIT_ConvertPet = 11011,
    eIT_GiveNpcPetFossil = 11012,
    eIT_ChangePetAbility = 12000,
    eIT_ChangeSpecficPetAbility = 12001,
    eIT_ChangeSpecficPetDreamAbility = 12002,
};

// Declared in the namespace of the enum, so an unqualified call with an `eItemType` argument finds
// it by argument-dependent lookup.
EnumTable DescribeEnum(eItemType);

enum class eItemUseType : int {
    // Equals the zero that `UseType` starts with, so a record that has not been loaded has this
    // value.
    eIUST_CantUse = 0,
    eIUST_ForPet = 1,
    eIUST_ForPetSkill = 2,
    eIUST_FightUse = 3,
    eIUST_GiftBag = 4,
    eIUST_Scene = 5,
};

enum class eItemRank : int {
    // Ranks start at 1, so the zero of a record that has not been loaded matches no enumerator;
    // code that switches on the rank or indexes by it must allow for 0.
    eIR_White = 1,
    eIR_Green = 2,
    eIR_Blue = 3,
    eIR_Purple = 4,
    eIR_Orange = 5,
};

enum class eBagItemCategory : int {
    None = 0,
    Consumables = 1,
    Material = 2,
    TM = 3,
    CarryItem = 4,
    Fragment = 5,
    Others = 6,
};

/// Where an item can be obtained.
enum class eAccessType : int {
    // No enumerator is 0, which `ItemConfig::LoadByLine` takes as "no source" when it stands
    // alone. The cast from the table keeps numbers that have no name here, so a switch over
    // sources needs a default.
    eAT_None = -1,
    eAT_LotteryEgg = 1,
    eAT_StoreMUI = 2,
    eAT_ArenaStore = 3,
    eAT_PvpLeagueStore = 4,
    eAT_CrossServStore = 5,
    eAT_NPCFight = 6,
    eAT_Evolvetrail = 7,
    eAT_Trainning = 8,
    eAT_TrainTower = 9,
    eAT_Club = 10,
    eAT_SpriteCenter = 11,
    eAT_ConsortiaStore = 12,
    eAT_Synthesis = 13,
    eAT_PetCarriedItem = 14,
    eAT_WildHarvest = 15,
    eAT_PetConvert = 16,
    eAT_GiftBag = 17,
    eAT_Duplicate = 18,
    eAT_AttrConquet = 19,
    eAT_Forest = 20,
    eAT_DailyQuest = 21,
};

}  // namespace wm
