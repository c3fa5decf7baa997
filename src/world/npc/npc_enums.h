#pragma once

#include <cstdint>

namespace wm {

/// What an NPC command asks of the server. The reply carries the same kind back.
enum class eNpcCommandType : std::uint32_t {
    eNCT_None = 0,
    eNCT_Fight = 1,
    eNCT_VKNurse = 2,
    eNCT_GetEventItem = 3,  // param1: the event-trigger row
    eNCT_ForceTalk = 4,     // param1: the event-trigger row
    eNCT_FightFieldPet = 5,
    eNCT_Convey = 6,
    eNCT_GiveNpcItem = 7,  // param1: the item handed over
};

/// The services an NPC offers, as its talk reply lists them.
enum class eNpcSysFlag : std::uint32_t {
    eNSF_None = 0,
    eNSF_VKNurse = 1,
    eNSF_BikeStore = 2,
    eNSF_HairStore = 3,
    eNSF_StylishStore = 4,
    eNSF_ItemStore = 5,
    eNSF_Arena = 6,
    eNSF_HunterZone = 7,
    eNSF_EvolveStoneRep = 8,
    eNSF_GoldRep = 9,
    eNSF_PvpLeague = 10,
    eNSF_Hatch = 11,
    eNSF_Egg = 12,
    eNSF_Convey = 13,
    eNSF_NpcFossil = 14,
    eNSF_Cnt = 14,
};

/// The condition of an event-trigger row.
enum class eNpcEventTriggerType : std::uint32_t {
    eNETT_None = 0,
    eNETT_PlayerLevel = 100,
    eNETT_AcceptQuestId = 200,
    eNETT_FinishQuestId = 201,
    eNETT_PetDex = 300,
    eNETT_PetTeamHave = 400,
    eNETT_OwnItem = 500,
    eNETT_WinGym = 600,
    eNETT_WearStylish = 700,
    eNETT_RideBike = 800,
    eNETT_TotalCharge = 900,
    eNETT_FoceFightFinish = 1000,
    eNETT_NpcNormalTalkFinished = 1100,
    eNETT_NpcDefeatedTalkFinished = 1101,
};

/// What an event-trigger row makes happen once its condition holds.
enum class eNpcEventType : std::uint32_t {
    eNET_None = 0,
    eNET_Visible = 1,
    eNET_SystemFlag = 10,
    eNET_Talk = 20,
    eNET_FightTalk = 21,
    eNET_ForceTalk = 22,
    eNET_Fight = 30,
    eNET_ForceFight = 31,
    eNET_GetItem = 40,
};

}  // namespace wm
