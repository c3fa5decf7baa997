/*
 * Builds the client's state of a battle from the opening record and then keeps it current. The
 * constructor sets up the camps and then the pets, Init creates the modules and lets the camps
 * place their pets, and SwitchRoomState takes in the round's data and tells the modules of the new
 * state. Pets are held under owner and bag position, with a second map from pet id to that key, so
 * both ways of lookup end at the same record. Release ends the modules before the room itself.
 */
#include "battle/room/fight_room.h"

#include "battle/ball/fight_vk_ball_room_module.h"
#include "battle/fight_mgr.h"
#include "battle/fight_tool.h"
#include "battle/modules/fight_auto_room_module.h"
#include "battle/modules/fight_weather_room_module.h"
#include "battle/modules/scripted_room_modules.h"
#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room_status.h"
#include "battle/scene/fighting_resource_mono.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "net/server_time_mgr.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_round.pb.h"
#include "world/npc/npc_config.h"
#include "world/players/player_mgr.h"

namespace wm {

namespace {

using enum eFightCampType;

constexpr std::uint32_t kLargestSide = 3;

bool IsCampWellFormed(const Ref<MSG::FightMsgCampInfo>& camp) {
    // Both lists are later read with one shared index, so they must have the same length.
    return camp && camp->playerpos && camp->playerpos->index.size() == camp->playerpos->id.size();
}

bool IsSideSize(std::uint32_t number) {
    return number >= 1 && number <= kLargestSide;
}

}  // namespace

bool FightRoom::IsWellFormed(const MSG::FightBegin& begin) {
    // The constructor relies on both camp records being present, so this has to hold before a room
    // is built.
    return IsCampWellFormed(begin.campAInfo) && IsCampWellFormed(begin.campBInfo) &&
           IsSideSize(begin.monsterNumberType) && IsSideSize(begin.playerNumberType);
}

FightRoom::FightRoom(Ref<MSG::FightBegin> begin) : fightBegin(std::move(begin)) {
    // With an id of 0 no config is looked up, and npcCfg stays empty.
    if (fightBegin->npcCfgId != 0) {
        npcCfg = NpcConfigMgr::Instance().GetConfig(fightBegin->npcCfgId);
    }
    // Camps come before pets, since addPet finds a pet's camp through its owner's id and drops the
    // pet if there is none.
    AddCamp(eFCT_ACamp, *fightBegin->campAInfo);
    AddCamp(eFCT_BCamp, *fightBegin->campBInfo);
    for (const Ref<MSG::FightPet>& pet : fightBegin->fightPets) {
        addPet(pet);
    }
    roomParentGO = FightTool::CreateRoomSceneNode();
}

void FightRoom::AddCamp(eFightCampType type, const MSG::FightMsgCampInfo& info) {
    fightCampDict.Set(type, MakeRef<FightCamp>(this, type, info));
    // With ids {70, 80}, indexes {1, 2} and the own id 80, the player gets position 2. If the own
    // id is in neither camp, the defaults remain: camp A and position 1.
    const int own = info.playerpos->id.IndexOf(PlayerMgr::Instance().GetDBID());
    if (own >= 0) {
        playerCampType = type;
        playerFightPos = info.playerpos->index[own];
    }
}

void FightRoom::addPet(const Ref<MSG::FightPet>& pet) {
    const Ref<FightCamp> camp = GetCampByPlayerId(pet->ownPlayerId);
    if (!camp) {
        Log::Warning("The owner of battle pet {0} is in neither camp", pet->petObjId);
        return;
    }
    const FightPetKey key{pet->ownPlayerId, pet->bagPetIndex};
    // The first key of an id stays, so a later record that gives the same pet another owner or
    // place is dropped below.
    petKeyDict.TryAdd(pet->petObjId, key);
    if (petKeyDict.At(pet->petObjId) != key) {
        return;
    }
    // A further record for a key replaces the pet's data but adds nothing to the camp's list.
    if (!petInfoDict.Contains(key)) {
        camp->AddPetId(pet->ownPlayerId, pet->petObjId);
    }
    petInfoDict.Set(key, MakeRef<PetInfo>(pet, camp));
}

void FightRoom::CreateModules() {
    // ForEachModule goes through the modules in the order of this list.
    roomMdlDict.push_back(MakeRef<FightOpenShowRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightWeatherRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightReourceMonoRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightObjectRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightCommandShowRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightEndShowRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightVKBallRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightAutoRoomModule>(this));
    roomMdlDict.push_back(MakeRef<FightBattlSceneInfoRoomModule>(this));
}

void FightRoom::ForEachModule(const Action<IFightRoomModule&>& action) const {
    for (const Ref<IFightRoomModule> module : roomMdlDict) {
        Guard("A battle module", [&] { action(*module); });
    }
}

void FightRoom::Init() {
    // Modules come first, because a camp's Init creates its objects through FightObjectRoomModule.
    CreateModules();
    ForEachModule([](IFightRoomModule& module) { module.Init(); });
    for (const Ref<FightCamp>& camp : fightCampDict.Values()) {
        Guard("FightCamp.Init", [&] { camp->Init(); });
    }
    bigRound = 0;
    isInited = true;
}

void FightRoom::Release() {
    ForEachModule([](IFightRoomModule& module) { module.Release(); });
    // The modules have had their Release while they could still find one another through the room.
    // The exchange empties the list before the first of them ends, so GetRoomModule finds none
    // from here on.
    for (const Ref<IFightRoomModule>& module : std::exchange(roomMdlDict, {})) {
        module->EndLifetime();
    }
    if (roomParentGO) {
        roomParentGO->Destroy();
    }
    EndLifetime();
}

void FightRoom::Run() {
    ForEachModule([](IFightRoomModule& module) { module.Run(); });
}

void FightRoom::SwitchRoomState(const MSG::FightSwitchStateSync& sync) {
    // The state and the round's data are set before the modules are told, so that they read the
    // new values. The guard around the data lets them hear of the change even if applying it
    // fails.
    roomState = static_cast<eFightRoomState>(sync.roomState);
    if (roomState == eFightRoomState::eFRS_SelectCommand) {
        SetWaitingSeconds(sync.leftSeconds);
        if (sync.roundInfo) {
            Guard("The round's state", [&] { ApplyRound(*sync.roundInfo); });
        }
    }
    ForEachModule([this](IFightRoomModule& module) { module.SwitchRoomState(roomState); });
}

void FightRoom::ApplyRound(const MSG::FightRoundInfo& round) {
    consortiaBossDamage = round.bossDamage;
    // The modules used here exist only from Init on, so a round cannot be applied earlier.
    GetRoomModule<FightWeatherRoomModule>()->SetWeatherType(static_cast<eWeatherType>(round.weather));
    roomNumber = round.roundNumber;
    List<eFightRoomStatusType> statuses;
    for (const std::uint32_t status : round.roomStatus) {
        statuses.push_back(static_cast<eFightRoomStatusType>(status));
    }
    GetRoomModule<FightReourceMonoRoomModule>()->GetRoomStatus()->UpdateRoomStatus(statuses);
    for (const Ref<MSG::FightRoundCampInfo>& info : round.campInfo) {
        if (const Ref<FightCamp> camp = GetCampByType(static_cast<eFightCampType>(info->campType))) {
            camp->RoundInfoUpdate(*info);
        } else {
            Log::Warning("A round names the unknown camp {0}", info->campType);
        }
    }
    for (const Ref<MSG::FightRoundPetInfo>& info : round.petInfo) {
        // A pet that has no object on the field is passed over.
        if (const Ref<PetObject> pet = GetRoomModule<FightObjectRoomModule>()->GetPetObject(info->petId)) {
            pet->RoundInfoUpdate(*info);
        }
    }
}

void FightRoom::SetWaitingSeconds(std::uint32_t seconds) {
    waitingSeconds = seconds;
    syncServerTime = ServerTimeMgr::Instance().GetServerTimestamp();
}

std::uint32_t FightRoom::GetWaitingSeconds() {
    // A time of 0 marks that no countdown has been set yet.
    if (syncServerTime == 0) {
        return 0;
    }
    // With 30 seconds set at server time 1000, a call at 1012 gives 18. At 1030 the answer is 0,
    // and the stored seconds are cleared so that it stays 0 until the next countdown.
    const std::uint32_t elapsed = ServerTimeMgr::Instance().GetServerTimestamp() - syncServerTime;
    if (elapsed >= waitingSeconds) {
        waitingSeconds = 0;
        return 0;
    }
    return waitingSeconds - elapsed;
}

void FightRoom::RoundCounter() {
    // The count rises before it is reported, so the first call after Init reports 1.
    FightMgr::Instance().OnBigRoundTurned(++bigRound);
}

void FightRoom::HandleCommandResultSync(const Ref<MSG::FightCommandResultSync>& result,
                                        const Action<>& done) {
    GetRoomModule<FightCommandShowRoomModule>()->HandleCommandResultSync(result, done);
}

std::uint32_t FightRoom::GetConsortiaBossId() const {
    return fightBegin->consortiaBossCfgId;
}

eFightBattleType FightRoom::GetFightBattleType() const {
    return static_cast<eFightBattleType>(fightBegin->battleType);
}

eFightRoomType FightRoom::GetFightRoomType() const {
    return static_cast<eFightRoomType>(fightBegin->roomType);
}

eFightMonsterNumberType FightRoom::GetPetNumberType() const {
    return static_cast<eFightMonsterNumberType>(fightBegin->monsterNumberType);
}

eFightPlayerNumberType FightRoom::GetPlayerNumberType() const {
    return static_cast<eFightPlayerNumberType>(fightBegin->playerNumberType);
}

std::uint32_t FightRoom::GetFightPosCount() const {
    // Sizes of 2 and 2 give 4 positions; IsWellFormed limits each size to 3, so the most is 9.
    return fightBegin->monsterNumberType * fightBegin->playerNumberType;
}

eFightCampType FightRoom::GetEnemyCampType() const {
    return playerCampType == eFCT_ACamp ? eFCT_BCamp : eFCT_ACamp;
}

Ref<FightCamp> FightRoom::GetCampByPlayerId(std::uint64_t playerId) const {
    return fightCampDict.Values().Find([&](const auto& camp) { return camp->IsContainPlayerId(playerId); });
}

eFightCampType FightRoom::GetCampTypeByPlayerId(std::uint64_t playerId) const {
    const Ref<FightCamp> camp = GetCampByPlayerId(playerId);
    // An owner in neither camp gives eFCT_Unknown, for which GetCampByType has no camp.
    return camp ? camp->GetCampType() : eFCT_Unknown;
}

Ref<PetInfo> FightRoom::GetPetByPetId(std::uint64_t petId) const {
    const FightPetKey* key = petKeyDict.Find(petId);
    return key ? GetPetByPetkey(*key) : nullptr;
}

List<Ref<PetInfo>> FightRoom::GetPlayerPetList() const {
    return GetPlayerCamp()->GetPetInfoListByPlayerId(PlayerMgr::Instance().GetDBID());
}

List<Ref<PetInfo>> FightRoom::GetAllPetList() const {
    List<Ref<PetInfo>> pets = GetPlayerCamp()->GetPetInfoList();
    pets.Append(GetEnemyCamp()->GetPetInfoList());
    return pets;
}

Ref<PetObject> FightRoom::GetPlayerCampPetObject(std::uint32_t fightPos) const {
    return GetPlayerCamp()->GetPetObjectByFightPos(fightPos);
}

Ref<PetObject> FightRoom::GetOppositeCampPetObject(std::uint32_t fightPos) const {
    return GetEnemyCamp()->GetPetObjectByFightPos(fightPos);
}

}  // namespace wm
