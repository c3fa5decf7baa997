/*
 * Keeps one side's players, their pet ids and the map from fight position to bag position, and
 * answers lookups by joining them with the room's pet records. A fight position leads to a player
 * and to a bag position, and these two form the key under which the room holds the pet. The
 * constructor fills the maps, the room then adds pet ids through AddPetId, and Init follows once
 * the room has its object module.
 */
#include "battle/room/fight_camp.h"

#include "battle/objects/fight_object_room_module.h"
#include "battle/objects/pet_object.h"
#include "battle/room/fight_room.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/battle/fight_round.pb.h"

namespace wm {

void FightCampStatusModule::AddCampStatus(eFightCampStatusType status) {
    if (!IsConatain(status)) {
        campStatusList.push_back(status);
    }
}

FightCamp::FightCamp(Handle<FightRoom> room, eFightCampType type, const MSG::FightMsgCampInfo& info)
    : fightRoom(std::move(room)), campType(type) {
    const MSG::FightMsgPlayerPos& players = *info.playerpos;
    // The two lists run in parallel: with index {1, 2} and id {70, 80}, index 2 belongs to player
    // 80. Each player starts with an empty pet list, without which AddPetId would ignore their
    // pets.
    for (int i = 0; i < players.id.Count(); ++i) {
        indexPlayerIdDict.Set(players.index[i], players.id[i]);
        playerIdListDict.Set(players.id[i], {});
    }
    for (const Ref<MSG::FightPosMapBagPos>& place : info.posmap) {
        fightPosDict.Set(place->fightPos, place->bagPos);
    }
}

void FightCamp::Init() {
    // RoundInfoUpdate depends on this module, so it can run only after Init.
    campMdlDict = {MakeRef<FightCampStatusModule>(this)};
    const auto objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
    for (const std::uint64_t playerId : playerIdListDict.Keys()) {
        // The bag position under fight position 1 serves for each player, and the player id makes
        // the keys differ. A missing entry or pet creates nothing.
        const std::uint32_t* bagPos = fightPosDict.Find(1);
        if (const Ref<PetInfo> pet = bagPos ? fightRoom->GetPetByPetkey({playerId, *bagPos}) : nullptr) {
            objects->CreatePetObject(pet);
        }
    }
    if (campType == eFightCampType::eFCT_ACamp &&
        fightRoom->GetFightRoomType() == eFightRoomType::eFRT_Hunting) {
        objects->CreateTrainerObject(FightObjectRoomModule::kOwnTrainerId);
    }
}

void FightCamp::RoundInfoUpdate(const MSG::FightRoundCampInfo& round) {
    const Ref<FightCampStatusModule> statuses = GetCampModule<FightCampStatusModule>();
    // Emptying first keeps the last round's statuses from carrying over.
    statuses->Clear();
    for (const std::uint32_t status : round.campStatus) {
        statuses->AddCampStatus(static_cast<eFightCampStatusType>(status));
    }
}

Ref<FightCamp> FightCamp::GetOppositeCamp() const {
    using enum eFightCampType;
    return fightRoom->GetCampByType(campType == eFCT_ACamp ? eFCT_BCamp : eFCT_ACamp);
}

std::uint64_t FightCamp::GetPlayerIdByFightPos(std::uint32_t fightPos) const {
    // A lone player owns each position of the camp, so position 3 is looked up as 1. Otherwise the
    // position itself picks the player.
    const bool isAlone = fightRoom->GetPlayerNumberType() == eFightPlayerNumberType::eFPNT_One;
    return indexPlayerIdDict.Get(isAlone ? 1 : fightPos);
}

List<std::uint64_t> FightCamp::GetPetIdListByPlayerId(std::uint64_t playerId) const {
    return playerIdListDict.Get(playerId);
}

List<std::uint64_t> FightCamp::GetPetIdListByPlayerFightPos(std::uint32_t fightPos) const {
    return GetPetIdListByPlayerId(GetPlayerIdByFightPos(fightPos));
}

List<Ref<PetInfo>> FightCamp::GetPetInfoList() const {
    List<Ref<PetInfo>> pets;
    for (const std::uint64_t playerId : playerIdListDict.Keys()) {
        pets.Append(GetPetInfoListByPlayerId(playerId));
    }
    return pets;
}

List<Ref<PetInfo>> FightCamp::GetPetInfoListByPlayerId(std::uint64_t playerId) const {
    List<Ref<PetInfo>> pets;
    for (const std::uint64_t petId : GetPetIdListByPlayerId(playerId)) {
        // Ids that the room cannot resolve are left out, and an empty room handle gives an empty
        // list.
        if (const Ref<PetInfo> pet = fightRoom ? fightRoom->GetPetByPetId(petId) : nullptr) {
            pets.push_back(pet);
        }
    }
    return pets;
}

Ref<PetInfo> FightCamp::GetPetInfoByFightPos(std::uint32_t fightPos) const {
    const std::uint32_t* bagPos = fightPosDict.Find(fightPos);
    return bagPos ? GetPetInfoByBagPos(fightPos, *bagPos) : nullptr;
}

Ref<PetInfo> FightCamp::GetPetInfoByBagPos(std::uint32_t fightPos, std::uint32_t bagPos) const {
    return fightRoom->GetPetByPetkey({GetPlayerIdByFightPos(fightPos), bagPos});
}

bool FightCamp::IsAllPetDeath() const {
    // This covers the whole team, not just the pets on the field. A camp without pets counts as
    // all dead, since no living one is found.
    return !GetPetInfoList().Any([](const Ref<PetInfo>& pet) { return !pet->IsDeath(); });
}

Ref<PetObject> FightCamp::GetPetObjectByFightPos(std::uint32_t fightPos) const {
    const auto objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
    const std::uint32_t* bagPos = fightPosDict.Find(fightPos);
    return objects && bagPos ? objects->GetPetObject(campType, *bagPos) : nullptr;
}

Ref<PetObject> FightCamp::GetPetObjectByPetId(std::uint64_t petId) const {
    const Ref<PetInfo> pet = fightRoom->GetPetByPetId(petId);
    const auto objects = fightRoom->GetRoomModule<FightObjectRoomModule>();
    // The room also resolves pets of the other camp, so the comparison with this camp is what
    // turns them away.
    return objects && pet && pet->GetCamp().Get() == this ? objects->GetPetObject(petId) : nullptr;
}

List<Ref<PetObject>> FightCamp::GetPetAllObject() const {
    List<Ref<PetObject>> objects;
    // Walking upward from 1 fixes the order of the result. Positions without an object are
    // skipped, so an entry's place in the list need not match its position.
    for (std::uint32_t fightPos = 1; fightPos <= fightRoom->GetFightPosCount(); ++fightPos) {
        if (const Ref<PetObject> object = GetPetObjectByFightPos(fightPos)) {
            objects.push_back(object);
        }
    }
    return objects;
}

bool FightCamp::IsHaveAbility(ePetAbilityType ability) const {
    return GetPetAllObject().Any([&](const Ref<PetObject>& pet) {
        return static_cast<ePetAbilityType>(pet->GetAbilityType()) == ability;
    });
}

void FightCamp::AddPetId(std::uint64_t playerId, std::uint64_t petId) {
    List<std::uint64_t>* petIds = playerIdListDict.Find(playerId);
    // A player outside the camp has no list and is ignored, and a repeated id is not listed twice.
    if (petIds && !petIds->Contains(petId)) {
        petIds->push_back(petId);
    }
}

void FightCamp::SetFightPosMap(std::uint32_t fightPos, std::uint32_t bagPos) {
    if (fightPosDict.Contains(fightPos)) {
        fightPosDict.Set(fightPos, bagPos);
    }
}

}  // namespace wm
