#pragma once

#include "core/msg_event_type.h"

namespace wm {

/// Above 99 two players meet. A battle against a robot is its base type plus 1000, and one across servers is
/// 200 plus its `eCrossFightType`.
enum class eFightRoomType : int {
    eFRT_FieldPet = 1,
    eFRT_Npc = 2,
    eFRT_Arena = 3,
    eFRT_Hunting = 4,
    eFRT_RuneTower = 5,
    eFRT_EvolvedTrail = 6,
    eFRT_Expedition = 7,
    eFRT_Forest = 8,
    eFRT_AttrConquest = 9,
    eFRT_NpcRobot = 10,
    eFRT_StrengthenCourse = 40,
    eFRT_ConsortiaBoss = 50,
    eFRT_ConsortiaGym = 51,
    eFRT_ConsortiaPve = 52,
    eFRT_FieldPvp = 100,
    eFRT_PvpLeague = 101,
    eFRT_CrossConsortiaPvp = 150,
    eFRT_CrossPvpLeagueBase = 200,
    eFRT_RobotBase = 1000,
    eFRT_PvpLeagueRobot = 1101,
    eFRT_CrossPvpNormalRobot = 1201,
};

enum class eCrossFightType : int {
    eCFT_None = 0,
    eCFT_NormalPvp = 1,
    eCFT_HonorPvp = 2,
    eCFT_NightPvp = 3,
    eCFT_Cnt = 3,
};

enum class eFightBattleType : int { eFBT_Normal = 1, eFBT_Rotation = 2, eFBT_UnlimitMega = 3 };

/// The pets that each player has on the field.
enum class eFightMonsterNumberType : int { eFMNT_One = 1, eFMNT_Two = 2, eFMNT_Three = 3 };

/// The players in each camp.
enum class eFightPlayerNumberType : int { eFPNT_One = 1, eFPNT_Two = 2, eFPNT_Three = 3 };

enum class eFightRoomState : int {
    eFRS_Start = -1,
    eFRS_SelectCommand = 0,
    eFRS_UseCommand = 1,
    eFRS_Finished = 2,
};

enum class eFightCampType : int { eFCT_ACamp = 1, eFCT_BCamp = 2, eFCT_Unknown = 3 };

enum class eFightCommandType : int {
    eFCT_Battle = 0,
    eFCT_ChangeMonster = 1,
    eFCT_UseThings = 2,
    eFCT_RunAway = 3,
    eFCT_Surrender = 4,
    eFCT_ThrowMud = 10,
    eFCT_ThrowBait = 11,
    eFCT_HuntingPetAction = 12,
    eFCT_Cnt = 13,
};

enum class eFightRoomStatusType : int {
    eFRST_None = 0,
    eFRST_Uproar = 1,
    eFRST_WonderRoom = 2,
    eFRST_WaterSport = 3,
    eFCST_GrassyTerrain = 4,
    eFCST_MudSport = 5,
    eFCST_FutureAttack = 6,
    eFCST_Haze = 7,
    eFCST_TrickRoom = 8,
    eFCST_MistyTerrain = 9,
    eFCST_Gravity = 10,
    eFCST_ElectricTerrain = 11,
    eFCST_PsychicTerrain = 12,
    eFCST_TorchTerrain = 13,
    eFCST_ThunderTerrain = 14,
    eFCST_IcyTerrain = 15,
    eFCST_TimeTerrain = 16,
    eFCST_SpaceTerrain = 17,
    eFCST_ReversalTerrain = 18,
};

/// Guards, and from 100 what lasts on a camp's side.
enum class eFightCampStatusType : int {
    eFCST_Guard = 1,
    eFCST_WideGuard = 2,
    eFCST_CraftyGuard = 3,
    eFCST_SafeGuard = 4,
    eFCST_LunChang = 100,
    eFCST_ShunFeng = 101,
    eFCST_ToxicSpikes = 102,
    eFCST_Spikes = 103,
    eFCST_LightScreen = 104,
    eFCST_LuckyChant = 105,
    eFCST_Mist = 106,
    eFCST_Reflect = 107,
    eFCST_StealthRock = 108,
};

enum class eWeatherType : int {
    eWT_Clear = 1,
    eWT_Sun = 2,
    eWT_Rainy = 3,
    eWT_Haily = 4,
    eWT_SandStorm = 5,
    eWT_Fog = 6,
    eWT_HeavyRain = 10,
    eWT_ExtremelyHarshSunlight = 11,
    eWT_StrongWind = 12,
};

/// Of the own side.
enum class ePlayerFightResult : int {
    ePFR_Win = 1,
    ePFR_Lose = 2,
    ePFR_Draw = 3,
    ePFR_RunAway = 4,
    ePFR_CatchPet = 5,
};

/// What a pet uses, from slot 1, once all its skills are spent.
inline constexpr int kLastResortSkillId = 1057;

}  // namespace wm
