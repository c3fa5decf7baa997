/*
 * Keeps each role's pets, answers the client's requests about them and gives other features ways
 * to add, find, heal, grow and remove them. The pets live in a section of the role: a team without
 * gaps and a storage whose slots may have gaps. A pet is known by its id or by its position, and
 * positions shift when a team pet leaves, so code that removes several looks each up again by id.
 * After a change the pet's place is sent to the client, and sending the team also reports the
 * team's power.
 */
#include "sandbox/features/pets.h"

#include "app/values/value_type.h"
#include "config/const_value_config.h"
#include "pets/pet_mgr.h"
#include "pets/tables/character_config.h"
#include "protocol/pets/intimacy.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_upgrade.pb.h"
#include "protocol/pets/reset.pb.h"
#include "protocol/pets/skill.pb.h"
#include "protocol/pets/train.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/follow_pet.pb.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/dex.h"
#include "sandbox/features/evolution.h"
#include "sandbox/features/seven_day.h"
#include "sandbox/features/values.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/saved.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/tables.h"

namespace wm::sandbox {

namespace {

using Pet = Ref<MSG::MsgPetInfo>;
using Position = Ref<MSG::MsgPetPosInfo>;

constexpr std::uint32_t kFirstLevel = 5;
constexpr std::uint32_t kStartingCapacity = 60;
// Leaves room for a million pets per role before the ids of neighbouring roles would meet. The
// third pet of role 7 gets 7,000,003.
constexpr std::uint64_t kIdsPerRole = 1'000'000;

struct Pets {
    static constexpr char kSection[] = "pets";
    List<Pet> team;
    OrderedMap<std::uint32_t, Pet> storage;
    std::uint32_t capacity = kStartingCapacity;
    // Counts the pets ever placed and is not lowered when one leaves, so an id is not given twice.
    std::uint64_t obtained = 0;
    // A pet's id, or 0 for no follower.
    std::uint64_t following = 0;
};

WM_SANDBOX_SAVED(Pets, team, storage, capacity, obtained, following);

Pets& PetsOf(Session& session) {
    return RoleOf(session).Section<Pets>();
}

bool IsInTeam(const Position& position) {
    return position->container == static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer);
}

/// Throws for an empty place, which refuses the request.
Pet& PetAt(Session& session, const Position& position) {
    Pets& pets = PetsOf(session);
    // Positions count from 1. The result is the place itself rather than a copy, so `std::swap` on
    // two of them exchanges the pets.
    return IsInTeam(position) ? pets.team[position->posIndex - 1] : pets.storage.At(position->posIndex);
}

// The team is searched first, then the storage slot by slot. An id that the role lacks throws, so
// callers unsure of it ask `HasPet` first.
Position PositionOf(Session& session, std::uint64_t petId) {
    const Pets& pets = PetsOf(session);
    const int index = pets.team.FindIndex([&](const Pet& pet) { return pet->petObjId == petId; });
    if (index >= 0) {
        return PetMgr::MakePosInfo(ePetContainerType::ePCT_TeamContainer, index + 1);
    }
    for (const auto& [slot, pet] : pets.storage) {
        if (pet->petObjId == petId) {
            return PetMgr::MakePosInfo(ePetContainerType::ePCT_BagContainer, slot);
        }
    }
    throw Error(Format("The role has no pet {0}", petId));
}

/// The team-power tasks count the best power that the team has had.
void ReachTeamPower(Session& session) {
    const std::uint32_t power = TeamFightPower(session.Server(), PetsOf(session).team);
    ReachAchievement(session, eAchievementType::eAT_FightPower, power);
    ReachOpeningWeek(session, eOpenServAtyType::eOSAT_FightPower, power);
}

void SendTeam(Session& session) {
    ReachTeamPower(session);
    const List<Pet>& team = PetsOf(session).team;
    MSG::MsgTeamPetSync sync;
    // Each place of the team is sent, taken or not: with two pets, the entries from the third on
    // carry an empty pet.
    for (int index = 0; index < PetMgr::kTeamSize; ++index) {
        const auto entry = MakeRef<MSG::MsgTeamPetInfo>();
        entry->posIndex = index + 1;
        entry->petInfo = team.HasIndex(index) ? AsSent(team[index]) : MakeRef<MSG::MsgPetInfo>();
        sync.teamPetInfos.push_back(entry);
    }
    session.Send(MSG_PET_TEAM_INFO_SYNC, sync);
}

void SendStorage(Session& session, const List<std::uint32_t>& slots) {
    MSG::MsgBagPetSync sync;
    for (const std::uint32_t slot : slots) {
        const auto entry = MakeRef<MSG::MsgBagPetInfo>();
        entry->posIndex = slot;
        entry->petInfo = AsSent(PetsOf(session).storage.At(slot));
        sync.bagPetInfos.push_back(entry);
    }
    session.Send(MSG_PET_BAG_INFO_SYNC, sync);
}

void SendPlace(Session& session, const Position& position) {
    if (IsInTeam(position)) {
        SendTeam(session);
    } else {
        SendStorage(session, {position->posIndex});
    }
}

void SendCapacity(Session& session) {
    SendValue(session, static_cast<std::uint32_t>(eValueType::eVT_PetBagCapacity), PetsOf(session).capacity);
}

}  // namespace

// An egg goes out as a copy without its individual and effort values, so the client is not told
// them while the stored egg keeps them. Other pets are returned as they are, not copied, so
// altering the result would alter the role's pet.
Ref<MSG::MsgPetInfo> AsSent(const Pet& pet) {
    if (!pet->isEgg) {
        return pet;
    }
    auto shown = MakeRef<MSG::MsgPetInfo>(*pet);
    shown->individualValue.clear();
    shown->effortValue.clear();
    return shown;
}

void SendAllPets(Session& session) {
    SendCapacity(session);
    SendTeam(session);
    SendStorage(session, PetsOf(session).storage.Keys());
    MSG::MsgFollowPetInfoSync sync;
    sync.petId = PetsOf(session).following;
    session.Send(MSG_FOLLOWPET_INFO_SYNC, sync);
}

namespace {

template <class Reply>
void ReplyWithPosition(Session& session, MsgTypes type, const Position& position) {
    Reply reply;
    reply.petPosInfo = position;
    session.Send(type, reply);
}

bool HasRoomInStorage(const Pets& pets) {
    return pets.storage.size() < pets.capacity;
}

// Takes the lowest free slot: with 1, 2 and 4 taken it is 3. When `HasRoomInStorage` holds, that
// slot lies within the capacity, so callers ask that first.
void PutInStorage(Pets& pets, const Pet& pet) {
    std::uint32_t slot = 1;
    while (!pets.storage.TryAdd(slot, pet)) {
        ++slot;
    }
}

// Fills the team before the storage. When both are full it returns false with the pet and the
// counter untouched.
bool Adopt(Session& session, const Pet& pet) {
    Pets& pets = PetsOf(session);
    if (pets.team.Count() < PetMgr::kTeamSize) {
        pets.team.push_back(pet);
    } else if (HasRoomInStorage(pets)) {
        PutInStorage(pets, pet);
    } else {
        return false;
    }
    // Replaces the id that the pet was made with. It is set only once the pet has a place, so a
    // refused one uses up no number.
    pet->petObjId = RoleOf(session).id * kIdsPerRole + ++pets.obtained;
    // What an egg holds is met only when it hatches.
    if (!pet->isEgg) {
        RecordCatch(session, *pet);
    }
    return true;
}

// Makes no checks of its own; callers first rule out a pet that must stay. Team pets behind the
// one removed move up a place, while a storage slot is left empty and only its deletion is sent.
void TakeOut(Session& session, const Position& position) {
    Pets& pets = PetsOf(session);
    if (IsInTeam(position)) {
        pets.team.RemoveAt(position->posIndex - 1);
        SendTeam(session);
    } else {
        pets.storage.Remove(position->posIndex);
        ReplyWithPosition<MSG::MsgPetDeleteSync>(session, MSG_PET_DELETE_SYNC, position);
    }
}

bool IsLastOfTeam(Session& session, const Position& position) {
    return IsInTeam(position) && PetsOf(session).team.Count() == 1;
}

/// Those that are locked, following or the last of the team stay.
void LetGo(Session& session, const List<Position>& positions) {
    // The team closes ranks, so positions go stale.
    List<Pet> leaving;
    // All positions are resolved before any pet leaves, so an empty one throws with nothing
    // removed. A pet named twice is taken once.
    for (const Position& position : positions) {
        if (const Pet& pet = PetAt(session, position); !leaving.Contains(pet)) {
            leaving.push_back(pet);
        }
    }
    for (const Pet& pet : leaving) {
        const Position position = PositionOf(session, pet->petObjId);
        // The last-of-team test is made anew for each pet, so releasing a whole team of three,
        // none locked or following, lets two go and keeps the third.
        if (!pet->isLock && pet->petObjId != PetsOf(session).following && !IsLastOfTeam(session, position)) {
            TakeOut(session, position);
        }
    }
}

void OnRename(Session& session, const MSG::MsgPetChangeNameReq& request) {
    PetAt(session, request.petPosInfo)->petName = request.changeName;
    SendPlace(session, request.petPosInfo);
    MSG::MsgPetChangeNameRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.changeName = request.changeName;
    session.Send(MSG_PET_CHANGENAME_RES, reply);
}

void OnRelease(Session& session, const MSG::MsgPetReleaseReq& request) {
    LetGo(session, {request.petPosInfo});
    ReplyWithPosition<MSG::MsgPetReleaseRes>(session, MSG_PET_RELEASE_RES, request.petPosInfo);
}

void OnBatchRelease(Session& session, const MSG::MsgPetBatchReleaseReq& request) {
    LetGo(session, request.petPosInfo);
    session.Send(MSG_PET_BATCHRELEASE_RES, MSG::MsgPetBatchReleaseRes());
}

void OnLock(Session& session, const MSG::MsgPetLockReq& request) {
    const Pet pet = PetAt(session, request.petPosInfo);
    pet->isLock = !pet->isLock;
    SendPlace(session, request.petPosInfo);
    ReplyWithPosition<MSG::MsgPetLockRes>(session, MSG_PET_LOCK_RES, request.petPosInfo);
}

void OnSwitch(Session& session, const MSG::MsgPetSwitchReq& request) {
    std::swap(PetAt(session, request.srcPetPosInfo), PetAt(session, request.targetPetPosInfo));
    SendPlace(session, request.srcPetPosInfo);
    SendPlace(session, request.targetPetPosInfo);
    MSG::MsgPetSwitchRes reply;
    reply.srcPetPosInfo = request.srcPetPosInfo;
    reply.targetPetPosInfo = request.targetPetPosInfo;
    session.Send(MSG_PET_SWITCH_RES, reply);
}

void OnMoveToStorage(Session& session, const MSG::MsgPetMoveBagReq& request) {
    const Position from = PetMgr::MakePosInfo(ePetContainerType::ePCT_TeamContainer, request.teamPetPosIndex);
    // Held by its own `Ref`, as `TakeOut` removes the pet from the place it came from.
    const Pet pet = PetAt(session, from);
    if (!IsLastOfTeam(session, from) && HasRoomInStorage(PetsOf(session))) {
        TakeOut(session, from);
        PutInStorage(PetsOf(session), pet);
        // Sent by id because `PutInStorage` does not tell which slot it chose.
        SendPet(session, pet->petObjId);
    }
    MSG::MsgPetMoveBagRes reply;
    reply.teamPetPosIndex = request.teamPetPosIndex;
    session.Send(MSG_PET_MOVE_BAG_RES, reply);
}

void OnMoveToTeam(Session& session, const MSG::MsgPetMoveTeamReq& request) {
    const Position from = PetMgr::MakePosInfo(ePetContainerType::ePCT_BagContainer, request.bagPetPosIndex);
    const Pet pet = PetAt(session, from);
    if (PetsOf(session).team.Count() < PetMgr::kTeamSize) {
        TakeOut(session, from);
        PetsOf(session).team.push_back(pet);
        SendTeam(session);
    }
    MSG::MsgPetMoveTeamRes reply;
    reply.bagPetPosIndex = request.bagPetPosIndex;
    session.Send(MSG_PET_MOVE_TEAM_RES, reply);
}

std::uint32_t Constant(Session& session, const std::string& name) {
    return Table<ConstValueConfig, std::string>(session.Server(), "ConstValue")
        .GetConfig(name)
        ->GetUIntValue();
}

// Room is bought with diamonds, up to the ceiling; a refusal still replies.
void OnUnlockStorage(Session& session, const MSG::MsgPetBagUnlockReq&) {
    std::uint32_t& capacity = PetsOf(session).capacity;
    // The ceiling is tested before the payment, so at full size no diamonds are taken.
    if (capacity < PetMgr::kMaxBagCapacity &&
        TakeCurrency(session, eCurrencyType::eCT_Diamond, Constant(session, "PetBagUnlock_CostDiamond"))) {
        capacity = std::min(capacity + Constant(session, "PetBagUnlock_GetGrid"), PetMgr::kMaxBagCapacity);
        SendCapacity(session);
    }
    session.Send(MSG_PET_BAG_UNLOCK_RES, MSG::MsgPetBagUnlockRes());
}

void OnSwitchSkills(Session& session, const MSG::MsgPetSwitchSkillPosReq& request) {
    auto& skills = PetAt(session, request.petPosInfo)->skillInfo;
    auto& first = skills[request.srcIndex - 1];
    auto& second = skills[request.targetIndex - 1];
    // The slot numbers are exchanged first and then the entries, so the list stays in slot order:
    // A in 1 and B in 2 become B in 1 and A in 2.
    std::swap(first->skillIndex, second->skillIndex);
    std::swap(first, second);
    SendPlace(session, request.petPosInfo);
    MSG::MsgPetSwitchSkillPosRes reply;
    reply.petPosInfo = request.petPosInfo;
    reply.srcIndex = request.srcIndex;
    reply.targetIndex = request.targetIndex;
    session.Send(MSG_PET_SWITCHSKILLPOS_RES, reply);
}

void OnSelectSkill(Session& session, const MSG::MsgPetTeamSelectNewSkillReq& request) {
    // Index 0 leaves the skills as they are, and only the reply goes out. An index from 1 to 4
    // puts the skill into that slot in place of the old one, which is how a skill that `GrowPet`
    // marked can get in.
    if (request.index != 0) {
        TeachSkill(session.Server(), *PetOf(session, request.petId), request.index, request.skillId);
        SendPet(session, request.petId);
    }
    MSG::MsgPetTeamSelectNewSkillRes reply;
    reply.petId = request.petId;
    reply.index = request.index;
    reply.skillId = request.skillId;
    session.Send(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, reply);
}

void OnChangeFollower(Session& session, const MSG::MsgFollowPetInfoChangePetReq& request) {
    MSG::MsgFollowPetInfoChangePetRes reply;
    // An id of 0 ends the following. For any other, `PetOf` throws when the role lacks the pet,
    // before the follower is changed.
    reply.petId = request.petId == 0 ? 0 : PetOf(session, request.petId)->petObjId;
    PetsOf(session).following = reply.petId;
    session.Send(MSG_FOLLOWPET_CHANGEPET_RES, reply);
}

/// "addpet SPECIES [LEVEL] [COUNT]"
void AddPetCommand(Session& session, const GmArguments& arguments) {
    for (std::uint32_t left = arguments.NumberOr(2, 1); left > 0; --left) {
        if (!AddPet(session,
                    MakePet(session.Server(), arguments.Number(0), arguments.NumberOr(1, kFirstLevel)))) {
            return;
        }
    }
}

WM_SANDBOX_HOOK(BeforeEnterWorld, SendAllPets);
WM_SANDBOX_HANDLER(MSG_PET_CHANGENAME_REQ, OnRename);
WM_SANDBOX_HANDLER(MSG_PET_RELEASE_REQ, OnRelease);
WM_SANDBOX_HANDLER(MSG_PET_BATCHRELEASE_REQ, OnBatchRelease);
WM_SANDBOX_HANDLER(MSG_PET_LOCK_REQ, OnLock);
WM_SANDBOX_HANDLER(MSG_PET_SWITCH_REQ, OnSwitch);
WM_SANDBOX_HANDLER(MSG_PET_MOVE_BAG_REQ, OnMoveToStorage);
WM_SANDBOX_HANDLER(MSG_PET_MOVE_TEAM_REQ, OnMoveToTeam);
WM_SANDBOX_HANDLER(MSG_PET_BAG_UNLOCK_REQ, OnUnlockStorage);
WM_SANDBOX_HANDLER(MSG_PET_SWITCHSKILLPOS_REQ, OnSwitchSkills);
WM_SANDBOX_HANDLER(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, OnSelectSkill);
WM_SANDBOX_HANDLER(MSG_FOLLOWPET_CHANGEPET_REQ, OnChangeFollower);
WM_SANDBOX_GM(addpet, AddPetCommand);

}  // namespace

void GiveFirstPet(Session& session, std::uint32_t species) {
    const Pet pet = MakePet(session.Server(), species, kFirstLevel);
    Adopt(session, pet);
    // Must come after `Adopt`, which gives the pet its lasting id.
    PetsOf(session).following = pet->petObjId;
}

bool HasAnyPet(Session& session) {
    return !PetsOf(session).team.empty() || !PetsOf(session).storage.empty();
}

List<Pet> TeamOf(Session& session) {
    return PetsOf(session).team;
}

List<Pet> TeamOf(Role& role) {
    return role.Section<Pets>().team;
}

bool HasPet(Session& session, std::uint64_t petId) {
    const auto matches = [&](const Pet& pet) { return pet->petObjId == petId; };
    return PetsOf(session).team.Any(matches) || PetsOf(session).storage.Values().Any(matches);
}

// Refuses a null list, a full one, a pet already in it and one that the role lacks; the list then
// stays as it was.
bool AddToBattleTeam(Session& session, List<std::uint64_t>* team, std::uint64_t petId, int mostPets) {
    if (!team || team->Count() >= mostPets || team->Contains(petId) || !HasPet(session, petId)) {
        return false;
    }
    team->push_back(petId);
    return true;
}

// Rebuilds the list from the role's team in team order, without eggs and with one pet of each
// species. With a limit of three, a team of A, B, another A, an egg and C gives A, B and C.
void SaveTravellingTeam(Session& session, List<std::uint64_t>& team, int mostPets) {
    team.clear();
    List<std::uint32_t> species;
    for (const Pet& pet : PetsOf(session).team) {
        if (!pet->isEgg && !species.Contains(pet->petCfgId) &&
            AddToBattleTeam(session, &team, pet->petObjId, mostPets)) {
            species.push_back(pet->petCfgId);
        }
    }
}

void SwapPets(Session& session, std::uint64_t first, std::uint64_t second) {
    // Both are looked up before anything moves, so an unknown id throws with no change. The swap
    // shifts no other pet, so the two positions still hold afterwards.
    const Position one = PositionOf(session, first);
    const Position other = PositionOf(session, second);
    std::swap(PetAt(session, one), PetAt(session, other));
    SendPlace(session, one);
    SendPlace(session, other);
}

Pet PetOf(Session& session, std::uint64_t petId) {
    return PetAt(session, PositionOf(session, petId));
}

// Unlike `PetAt`, this gives null for an empty team place or an unknown container, for callers
// such as the potions that refuse rather than throw.
Pet PetInPlace(Session& session, std::uint32_t container, std::uint32_t slot) {
    const Pets& pets = PetsOf(session);
    if (container == static_cast<std::uint32_t>(ePetContainerType::ePCT_TeamContainer)) {
        // Widened to a signed type before the subtraction, so slot 0 becomes -1 and not the
        // largest 32-bit number.
        return pets.team.HasIndex(std::int64_t{slot} - 1) ? pets.team[slot - 1] : nullptr;
    }
    const bool isStorage = container == static_cast<std::uint32_t>(ePetContainerType::ePCT_BagContainer);
    return isStorage ? pets.storage.Get(slot) : nullptr;
}

bool AddPet(Session& session, const Pet& pet) {
    if (!Adopt(session, pet)) {
        return false;
    }
    SendPet(session, pet->petObjId);
    // An egg is not announced as a new pet, nor is the dex sent, since `Adopt` recorded no catch
    // for it.
    if (pet->isEgg) {
        return true;
    }
    SendDex(session);
    MSG::MsgPetGetNewPetSync notice;
    notice.petInfo = pet;
    session.Send(MSG_PET_GETNEWPET_SYNC, notice);
    return true;
}

// Pets are placed in order up to the first that finds no room, and the count returned tells where
// it stopped. `Adopt` gives each a new id. The client gets one full send at the end rather than
// one for each pet.
std::uint32_t RestorePets(Session& session, const List<Pet>& pets) {
    std::uint32_t placed = 0;
    for (const Pet& pet : pets) {
        if (!Adopt(session, pet)) {
            break;
        }
        ++placed;
    }
    SendAllPets(session);
    SendDex(session);
    return placed;
}

void SendPet(Session& session, std::uint64_t petId) {
    SendPlace(session, PositionOf(session, petId));
}

void HealTeam(Session& session) {
    for (const Pet& pet : PetsOf(session).team) {
        HealPet(session.Server(), *pet);
    }
    SendTeam(session);
}

Ref<MSG::MsgPetAddExpTotalInfo> GivePetExp(Session& session, std::uint64_t petId, std::uint32_t exp) {
    const auto owner = Table<CharacterConfig>(session.Server(), "Character").GetConfig(RoleOf(session).level);
    // The role's level sets the cap, so extra experience cannot carry the pet past what its owner
    // may raise.
    const auto growth = GrowPet(session.Server(), *PetOf(session, petId), exp, owner->SpriteMaxLv);
    SendPet(session, petId);
    EvolveByLevel(session, petId);
    return growth;
}

// Keeps the same rules as `LetGo`, but tells the caller whether the pet left.
bool GiveUpPet(Session& session, std::uint64_t petId) {
    if (!HasPet(session, petId)) {
        return false;
    }
    const Position position = PositionOf(session, petId);
    const Pet pet = PetAt(session, position);
    if (pet->isLock || petId == PetsOf(session).following || IsLastOfTeam(session, position)) {
        return false;
    }
    TakeOut(session, position);
    return true;
}

}  // namespace wm::sandbox
