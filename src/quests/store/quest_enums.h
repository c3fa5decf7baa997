#pragma once

#include <cstdint>

namespace wm {

enum class eQuestType : std::uint32_t {
    eQT_None = 0,
    eQT_MainLine = 1,
    eQT_Branch = 2,
};

/// What a target asks of the player. Most are counted by the server alone; the quest code reads `Param1`
/// and `Param2` of the talks, fights and deliveries.
enum class eQuestTargetType : std::uint32_t {
    eQTT_None = 0,
    eQTT_PlayerLv = 1,
    eQTT_PetLv = 2,
    eQTT_TalkWithNpc = 100,
    eQTT_FightWithNpc = 101,
    eQTT_NpcLookPet = 102,
    eQTT_GiveNpcItem = 103,
    eQTT_NpcLookRune = 104,
    eQTT_GiveNpcRune = 105,
    eQTT_GiveNpcEgg = 106,
    eQTT_NoForceNpc = 107,
    eQTT_UseItem = 200,
    eQTT_KillPet = 300,
    eQTT_KillPetLv = 301,
    eQTT_KillOrCatch = 302,
    eQTT_FightPet = 303,
    eQTT_GiveNpcPet = 310,
    eQTT_GiveNpcPetLv = 311,
    eQTT_GiveNpcPetSex = 312,
    eQTT_CatchPet = 320,
    eQTT_CatchPetLv = 321,
    eQTT_CatchNewPet = 322,
    eQTT_SwitchPetWithNpc = 330,
    eQTT_ConsortiaCatchPet = 340,
    eQTT_ConsortiaSubmitItem = 350,
    eQTT_CompleteGym = 401,
    eQTT_JoinArena = 402,
    eQTT_EnterEvolvedStoneZone = 403,
    eQTT_EnterGoldZone = 404,
    eQTT_JoinPvpLeague = 405,
    eQTT_SelectInitPet = 500,
    eQTT_ShareGame = 501,
    eQTT_OpenUI = 502,
    eQTT_CompleteRep = 10000,
};

/// As the server sends it.
enum class eQuestStatus : std::uint32_t {
    eQS_None = 0,
    eQS_Available = 1,
    eQS_Unavailable = 2,
    eQS_Complete = 3,
    eQS_InComplete = 4,
    eQS_Failed = 5,
    eQS_Over = 6,
    eQS_Cnt = 7,
};

/// The codes of a quest error; the client only logs them.
enum class eQuestErrorCode : std::uint32_t {
    eQEC_AcceptQuest_OK = 1,
    eQEC_AcceptQuest_Full = 2,
    eQEC_AcceptQuest_Accepted = 3,
    eQEC_AcceptQuest_UnkonwnError = 4,
    eQEC_CancelQuest_OK = 40,
    eQEC_CancelQuest_UnkonwnError = 41,
    eQEC_CompleteQuest_OK = 80,
    eQEC_CompleteQuest_BagFull = 81,
    eQEC_CompleteQuest_UnknownError = 82,
};

enum eQuestConstDef : std::uint32_t {
    eQCD_MaxAcceptQuestCount = 50,
    eQCD_TargetMaxCount = 10,
    eQCD_StatusCountPerElement = 32,
    eQCD_QuestMaxId = 4096,
};

/// The object id that stands for no NPC.
constexpr std::uint32_t kNoQuestNpc = 0xFFFFFFFFU;

}  // namespace wm
