/*
 * Turns the state of a battle into the messages that the client draws it from. `DescribeBegin`
 * tells both line-ups in full once, and `DescribeRound` then tells the condition of the two pets
 * in the field at the start of a round. Places and arrivals are built by the same helpers for the
 * opening and for later replacements, so a pet is named alike in both.
 */
#include "sandbox/battle/battle_records.h"

namespace wm::sandbox {

namespace {

/// No role has this id.
constexpr std::uint64_t kWilderness = std::numeric_limits<std::int64_t>::max();

// Builds new records instead of passing on the pet's own, so the message holds the uses left at
// this moment. Serves both the opening and the rounds.
List<Ref<MSG::FightPetSkill>> DescribeSkills(const MSG::MsgPetInfo& pet) {
    List<Ref<MSG::FightPetSkill>> skills;
    for (const Ref<MSG::MsgPetSkillInfo>& known : pet.skillInfo) {
        const auto skill = MakeRef<MSG::FightPetSkill>();
        skill->skillIndex = known->skillIndex;
        skill->skillId = known->skillId;
        skill->curentPP = known->curentPP;
        skill->maxPP = known->maxPP;
        skills.push_back(skill);
    }
    return skills;
}

Ref<MSG::FightPet> DescribePet(GameServer& server, const MSG::MsgPetInfo& pet, std::uint64_t ownerId,
                               int teamIndex) {
    const auto told = MakeRef<MSG::FightPet>();
    told->ownPlayerId = ownerId;
    // `teamIndex` counts within the battle's list, not the role's bag. The client sends this
    // position back to switch pets, and `SendIn` undoes the conversion with `TeamIndexOf`.
    told->bagPetIndex = BagPosOf(teamIndex);
    // Worked out from the pet's stats, whereas `hp` below is what the record has left.
    told->maxHp = PetStat(server, pet, ePetValueType::ePVT_Hp);
    told->itemId = pet.carryItemId;
    told->skillInfo = DescribeSkills(pet);
    told->petObjId = pet.petObjId;
    told->petCfgId = pet.petCfgId;
    told->hp = pet.hp;
    told->level = pet.level;
    told->sex = pet.sex;
    told->isShiny = pet.isShiny;
    told->star = pet.star;
    told->subStar = pet.subStar;
    told->charactersticType = pet.charactersticType;
    told->individualValue = pet.individualValue;
    told->effortValue = pet.effortValue;
    told->abilityType = pet.abilityType;
    told->runeData = pet.runeData;
    told->catchBallId = pet.catchBallId;
    told->degree = pet.degree;
    told->degreeItemId = pet.degreeItemId;
    told->petName = pet.petName;
    told->intimacyLv = pet.intimacyLv;
    told->intimacyAttrValue = pet.intimacyAttrValue;
    told->petTrainInfo = pet.petTrainInfo;
    told->petTrainDegreeInfo = pet.petTrainDegreeInfo;
    told->petExtraVal = pet.petExtraVal;
    told->petExtraAttrSystem = pet.petExtraAttrSystem;
    return told;
}

// A camp has one player and one pet in the field, hence the lists of a single element.
Ref<MSG::FightMsgCampInfo> DescribeCamp(std::uint64_t playerId, int fielded) {
    const auto camp = MakeRef<MSG::FightMsgCampInfo>();
    camp->playerpos = MakeRef<MSG::FightMsgPlayerPos>();
    camp->playerpos->index = {1};
    camp->playerpos->id = {playerId};
    camp->posmap = {DescribePlace(fielded)};
    return camp;
}

Ref<MSG::FightRoundPetInfo> DescribeCondition(const Fighter& fighter) {
    const auto told = MakeRef<MSG::FightRoundPetInfo>();
    told->petId = fighter.pet->petObjId;
    told->hp = fighter.pet->hp;
    told->petStatus = fighter.pet->status;
    told->petSkill = DescribeSkills(*fighter.pet);
    // One entry for each stat with a stage on record: a speed stage of 2 becomes one status of
    // value 2. A pet whose stages were cleared on leaving the field sends an empty list.
    for (const auto& [stat, stage] : fighter.stages) {
        const auto status = MakeRef<MSG::FightPetFightStatusInfo>();
        status->statusType = StageStatusOf(stat);
        status->statusValue = stage;
        told->statusInfos.push_back(status);
    }
    return told;
}

}  // namespace

// `playerId` becomes camp A and the owner of the team's pets. `fielded` must be a valid index by
// now, which is why `Start` sets it before calling this.
MSG::FightBegin DescribeBegin(GameServer& server, const Battle& battle, std::uint64_t playerId) {
    MSG::FightBegin begin;
    begin.roomType = static_cast<std::uint32_t>(battle.npcCfgId != 0 ? eFightRoomType::eFRT_Npc
                                                                     : eFightRoomType::eFRT_FieldPet);
    // A type set by the mode wins over the guess from the NPC. With `npcCfgId` 7 and `roomType` 0
    // the room is an NPC's; with both at 0 it is a wild pet's.
    if (battle.roomType != 0) {
        begin.roomType = battle.roomType;
    }
    begin.npcCfgId = battle.npcCfgId;
    begin.battleType = static_cast<std::uint32_t>(eFightBattleType::eFBT_Normal);
    begin.weatherType = static_cast<std::uint32_t>(eWeatherType::eWT_Clear);
    begin.monsterNumberType = 1;
    begin.playerNumberType = 1;
    for (int index = 0; index < battle.team.Count(); ++index) {
        begin.fightPets.push_back(DescribePet(server, *battle.team[index].pet, playerId, index));
    }
    // The same id goes to the rival's pets and to camp B, which ties the two together. 0 means
    // that no player stands behind the rival.
    const std::uint64_t rivalId = battle.rivalId != 0 ? battle.rivalId : kWilderness;
    for (int index = 0; index < battle.rivals.Count(); ++index) {
        begin.fightPets.push_back(DescribePet(server, *battle.rivals[index].pet, rivalId, index));
    }
    begin.campAInfo = DescribeCamp(playerId, battle.fielded);
    begin.campBInfo = DescribeCamp(rivalId, battle.rivalFielded);
    begin.petChangeInfo = {DescribeArrival(battle.Rival()), DescribeArrival(battle.team[battle.fielded])};
    return begin;
}

Ref<MSG::FightRoundInfo> DescribeRound(Battle& battle) {
    const auto round = MakeRef<MSG::FightRoundInfo>();
    round->weather = static_cast<std::uint32_t>(eWeatherType::eWT_Clear);
    round->roundNumber = battle.round;
    // Only the pets in the field are told, the role's first; those waiting are left out.
    round->petInfo = {DescribeCondition(battle.Own()), DescribeCondition(battle.Rival())};
    return round;
}

// Without a round the message carries the state alone, as for the show of a command and for the
// finish.
void SendSwitchState(Session& session, eFightRoomState state, Ref<MSG::FightRoundInfo> round) {
    MSG::FightSwitchStateSync sync;
    sync.roomState = static_cast<std::uint32_t>(state);
    sync.roundInfo = std::move(round);
    session.Send(MSG_FIGHT_SWITCH_STATE_SYNC, sync);
}

Ref<MSG::FightPosMapBagPos> DescribePlace(int teamIndex) {
    const auto place = MakeRef<MSG::FightPosMapBagPos>();
    // Each side fields one pet at a time, so the place in the field is 1 throughout.
    place->fightPos = 1;
    place->bagPos = BagPosOf(teamIndex);
    return place;
}

Ref<MSG::FightPetChangeInfo> DescribeArrival(const Fighter& fighter) {
    const auto change = MakeRef<MSG::FightPetChangeInfo>();
    change->petId = fighter.pet->petObjId;
    // Present but left at its defaults, so the client gets a result with nothing in it and not a
    // missing one.
    change->abilityResult = MakeRef<MSG::FightAbilityResult>();
    return change;
}

}  // namespace wm::sandbox
