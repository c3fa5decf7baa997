/*
 * Mirrors the server's view of the player's pets in two dictionaries, team and bag, both keyed by
 * slot. Init ties network messages to handlers; a handler changes the collection where needed and
 * then raises an event, so that listeners read the new state through the lookups. Lookups by pet
 * id or species scan the dictionaries, because the keys are slots, and those that go through
 * WithExtraValues also refresh the record they return. The id of the following pet is shared
 * state: storing that pet, or choosing another, rebuilds the follower in the world. A disconnect
 * empties both dictionaries.
 */
#include "pets/pet_mgr.h"

#include "app/values/value_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "pets/rules/pet_skill_tool.h"
#include "pets/stats/pet_extra_value_mgr.h"
#include "pets/stats/pet_math.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/reset.pb.h"
#include "protocol/world/follow_pet.pb.h"
#include "runes/rune_local_save.h"
#include "world/map/map_mgr.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {

namespace {

using enum ePetContainerType;

// Gives the first match in the dictionary's own order, or null. The predicates dereference the
// record without a check; that holds because Store dereferences a record before it keeps it.
template <class Predicate>
Ref<MSG::MsgPetInfo> FindPet(const PetMgr::PetsBySlot& pets, Predicate matches) {
    for (const auto& [slot, pet] : pets) {
        if (matches(pet)) {
            return pet;
        }
    }
    return nullptr;
}

// The id is captured by value, so the returned predicate stays valid after this call ends.
auto OfSpecies(std::uint32_t petCfgId) {
    return [petCfgId](const Ref<MSG::MsgPetInfo>& pet) { return pet->petCfgId == petCfgId; };
}

// The record is changed in place and handed back, so other holders of it see the refreshed values
// too. A lookup that found nothing passes its null through here as well.
Ref<MSG::MsgPetInfo> WithExtraValues(Ref<MSG::MsgPetInfo> pet) {
    PetExtraValueMgr::Instance().FillPetExtraVal(pet);
    return pet;
}

/// A rune that a pet wears never shows as new.
void MarkRunesSeen(const MSG::MsgPetInfo& pet) {
    for (const Ref<MSG::MsgRuneDataInfo>& rune : pet.runeData) {
        RuneLocalSave::Instance().AddOrRead(rune->runeId);
    }
}

// Does nothing while there is no player object, so a pet sync may arrive before the player is in
// the world.
void RebuildFollower() {
    if (const Ref<PlayerObject> player = PlayerMgr::Instance().GetPlayerObject()) {
        player->CreateFollowPet();
    }
}

}  // namespace

WM_GAME_MODULE(PetMgr);

// Each handler is registered with `this` as its owner, which is what lets Release drop them all in
// one call.
void PetMgr::Init() {
    NetMgr& net = NetMgr::Instance();
    net.RegMsgAction(MSG_PET_TEAM_DEATH_REVIVE_ALL_PET, this, [this] { OnPetDeathReviveAction(); });
    net.RegMsgAction(MSG_PET_TEAM_INFO_SYNC, this, &PetMgr::OnPetTeamInfoSync);
    net.RegMsgAction(MSG_PET_BAG_INFO_SYNC, this, &PetMgr::OnPetBagInfoSync);
    net.RegMsgAction(MSG_PET_RELEASE_RES, this, &PetMgr::OnReleaseRes);
    // Single and batch release share a handler that takes no message, since the removals
    // themselves arrive as delete syncs.
    net.RegMsgAction(MSG_PET_BATCHRELEASE_RES, this, &PetMgr::OnReleaseRes);
    net.RegMsgAction(MSG_PET_LOCK_RES, this, &PetMgr::OnLockRes);
    net.RegMsgAction(MSG_PET_DELETE_SYNC, this, &PetMgr::OnDeleteSync);
    net.RegMsgAction(MSG_PET_TEAM_UPGRATE_STAR_RES, this, [this] { OnPetUpgrateStarAction(); });
    net.RegMsgAction(MSG_PET_RUNE_SYNC, this, &PetMgr::onPetRuneSync);
    // What these change arrives in a sync.
    for (const MsgTypes reply :
         {MSG_PET_TAKEOFF_ITEM_RES, MSG_PET_SKILL_RECALL_RES, MSG_PET_SWITCHSKILLPOS_RES}) {
        net.RegMsgAction(reply, this, [] {});
    }
    net.RegMsgAction(MSG_PET_GETNEWPET_SYNC, this, &PetMgr::OnGetNewPet);
    // The server's own announcement and the reply to a change request both end in Follow, so the
    // follower has one way to change.
    net.RegMsgAction(MSG_FOLLOWPET_INFO_SYNC, this,
                     [this](Ref<MSG::MsgFollowPetInfoSync> sync) { Follow(sync->petId); });
    net.RegMsgAction(MSG_FOLLOWPET_CHANGEPET_RES, this,
                     [this](Ref<MSG::MsgFollowPetInfoChangePetRes> reply) { Follow(reply->petId); });
    net.RegMsgAction(MSG_PET_RESETINFO_RES, this,
                     [this](Ref<MSG::MsgPetResetInfoRes> reply) { OnResetInfoAction(reply); });
    net.RegMsgAction(MSG_PET_RESET_RES, this,
                     [this](Ref<MSG::MsgPetResetRes> reply) { OnResetResAction(reply); });
    LoginMgr::Instance().OnDisConnecAction.Add(this, &PetMgr::OnDisConnecAction);
}

void PetMgr::Release() {
    LoginMgr::Instance().OnDisConnecAction.RemoveAll(this);
    NetMgr::Instance().UnRegMsgActions(this);
}

// The following pet's id and the registered guards are kept. No event is raised here; listeners
// hear of the collection again with the next sync.
void PetMgr::OnDisConnecAction() {
    teamPetDict.clear();
    bagPetDict.clear();
}

// The append touches this local list and not the dictionaries, but the records in it are the
// shared ones. Their extra values are not refreshed here.
List<Ref<MSG::MsgPetInfo>> PetMgr::GetAllPetInfo(bool isIncludeTeam) const {
    List<Ref<MSG::MsgPetInfo>> pets = bagPetDict.Values();
    if (isIncludeTeam) {
        pets.Append(teamPetDict.Values());
    }
    return pets;
}

Ref<MSG::MsgPetInfo> PetMgr::GetTeamPetInfo(std::uint32_t slot) const {
    return GetPetPosInfo(ePCT_TeamContainer, slot);
}

Ref<MSG::MsgPetInfo> PetMgr::GetBagPetInfo(std::uint32_t slot) const {
    return GetPetPosInfo(ePCT_BagContainer, slot);
}

Ref<MSG::MsgPetInfo> PetMgr::GetPetPosInfo(ePetContainerType container, std::uint32_t slot) const {
    return WithExtraValues(GetPetInfo(container, slot));
}

Ref<MSG::MsgPetInfo> PetMgr::GetPetPosInfo(const PetContainerPos& pos) const {
    return GetPetPosInfo(pos.ePCT, pos.index);
}

Ref<MSG::MsgPetInfo> PetMgr::GetTeamPetInfoByPetId(std::uint64_t petId) const {
    return WithExtraValues(GetPetInfo(ePCT_TeamContainer, petId));
}

Ref<MSG::MsgPetInfo> PetMgr::GetBagPetInfoByPetId(std::uint64_t petId) const {
    return WithExtraValues(GetPetInfo(ePCT_BagContainer, petId));
}

// The team is tried first, and the bag is scanned when the team has no such pet.
Ref<MSG::MsgPetInfo> PetMgr::GetPetInfoByPetId(std::uint64_t petId) const {
    const Ref<MSG::MsgPetInfo> pet = GetTeamPetInfoByPetId(petId);
    return pet ? pet : GetBagPetInfoByPetId(petId);
}

Ref<MSG::MsgPetInfo> PetMgr::GetTeamPetByPetCfgId(std::uint32_t petCfgId) const {
    return WithExtraValues(FindPet(teamPetDict, OfSpecies(petCfgId)));
}

// Callers take a null result as an empty slot. An unknown container behaves like an empty one,
// through PetsIn.
Ref<MSG::MsgPetInfo> PetMgr::GetPetInfo(ePetContainerType container, std::uint32_t slot) const {
    return PetsIn(container).Get(slot);
}

Ref<MSG::MsgPetInfo> PetMgr::GetPetInfo(ePetContainerType container, std::uint64_t petId) const {
    return FindPet(PetsIn(container), [&](const auto& pet) { return pet->petObjId == petId; });
}

Ref<MSG::MsgPetInfo> PetMgr::GetHaveSkillId(std::uint32_t skillId) const {
    return FindPet(teamPetDict, [&](const auto& pet) { return PetSkillTool::IsHaveSkill(pet, skillId); });
}

// The position is a snapshot in a new object. A later sync can move the pet, so look it up again
// instead of keeping it.
Ref<PetContainerPos> PetMgr::GetPetContainerPosByPetId(std::uint64_t petId) const {
    for (const ePetContainerType container : {ePCT_TeamContainer, ePCT_BagContainer}) {
        for (const auto& [slot, pet] : PetsIn(container)) {
            if (pet->petObjId == petId) {
                return MakeRef<PetContainerPos>(container, slot);
            }
        }
    }
    return nullptr;
}

bool PetMgr::IsHavePetTeamPetCfgId(std::uint32_t petCfgId) const {
    return FindPet(teamPetDict, OfSpecies(petCfgId)) != nullptr;
}

bool PetMgr::IsHavePetBagPetCfgId(std::uint32_t petCfgId) const {
    return FindPet(bagPetDict, OfSpecies(petCfgId)) != nullptr;
}

bool PetMgr::IsHavePetCfgId(std::uint32_t petCfgId) const {
    return IsHavePetTeamPetCfgId(petCfgId) || IsHavePetBagPetCfgId(petCfgId);
}

// Counts team and bag together: two of a species in the bag and one in the team give 3.
std::uint32_t PetMgr::GetPetNumber(std::uint32_t petCfgId) const {
    return GetAllPetInfo(true).FindAll(OfSpecies(petCfgId)).Count();
}

// Both parts have to be full. With 6 in the team and 29 pets in a bag of 30 the result is false,
// and so it is with 5 in the team and a full bag.
bool PetMgr::IsPetFull() const {
    return teamPetDict.Count() >= kTeamSize && bagPetDict.Count() >= static_cast<int>(GetBagCapacity());
}

// Read anew on each call, so a change of the value shows at once.
std::uint32_t PetMgr::GetBagCapacity() const {
    return ValueMgr::Instance().GetValueNumber(eValueType::eVT_PetBagCapacity);
}

std::uint32_t PetMgr::GetMaxBagCapacity() const {
    return kMaxBagCapacity;
}

std::uint32_t PetMgr::GetFightPower() const {
    return PetMath::GetFightPowerPyPetList(teamPetDict.Values());
}

// A second registration of the same guard is ignored, so one unregistration is enough. The list
// order is also the order in which IsCanDeletePet asks.
void PetMgr::RegCheckPetCanDelete(ICheckPetCanDelete* guard) {
    if (!checkCanDeleteList.Contains(guard)) {
        checkCanDeleteList.push_back(guard);
    }
}

void PetMgr::UnRegCheckPetCanDelete(ICheckPetCanDelete* guard) {
    checkCanDeleteList.Remove(guard);
}

// Eggs, fainted pets and records with id 0 do not count as fighters. In a team of one healthy pet
// and one egg, the egg may go and the healthy pet may not. A pet outside the team gives false,
// which is why IsCanDeletePet tests for membership first.
bool PetMgr::IsCanDeleteTeamPet(std::uint64_t petId) const {
    const auto isOtherFighter = [&](const Ref<MSG::MsgPetInfo>& pet) {
        return pet->petObjId != petId && pet->petObjId != 0 && !pet->isEgg && pet->hp != 0;
    };
    return GetPetInfo(ePCT_TeamContainer, petId) && FindPet(teamPetDict, isOtherFighter);
}

// The first refusal decides the reason: the team rule, then the guards in order, then the
// following pet. ePCDT_None means that nothing objects.
ePetCanDeleteType PetMgr::IsCanDeletePet(std::uint64_t petId) const {
    if (GetTeamPetInfoByPetId(petId) && !IsCanDeleteTeamPet(petId)) {
        return ePetCanDeleteType::ePCDT_TeamPet;
    }
    for (ICheckPetCanDelete* guard : checkCanDeleteList) {
        if (!guard->IsCanPetDelete(petId)) {
            // Asked straight after the refusal, because a guard reports the reason of its latest
            // one.
            return guard->GetPetCanDeleteType();
        }
    }
    return petId == followPetInstId ? ePetCanDeleteType::ePCDT_FollowPet : ePetCanDeleteType::ePCDT_None;
}

// The follower is rebuilt before the event, so listeners meet the new one.
void PetMgr::UpdateFollowPet() {
    RebuildFollower();
    OnFollowPetChangeAction();
}

// Listeners hear of every evolution, but the follower is rebuilt only if it is the pet that
// evolved. OnFollowPetChangeAction stays silent, since the id is the same.
void PetMgr::OnEvolutionFinish(std::uint64_t petInstId) {
    OnEvolutionAction(petInstId);
    if (petInstId == followPetInstId) {
        RebuildFollower();
    }
}

void PetMgr::OnPetTeamInfoSync(Ref<MSG::MsgTeamPetSync> sync) {
    for (const Ref<MSG::MsgTeamPetInfo>& entry : sync->teamPetInfos) {
        // A record with id 0 marks a slot that is now empty. Slots that the message does not list
        // keep their pets.
        if (entry->petInfo->petObjId == 0) {
            teamPetDict.Remove(entry->posIndex);
        } else {
            Store(teamPetDict, entry->posIndex, entry->petInfo);
        }
    }
    OnTeamPetInfoSyncAction();
}

// Entries are added or replaced here; a bag slot is emptied by OnDeleteSync or a disconnect.
void PetMgr::OnPetBagInfoSync(Ref<MSG::MsgBagPetSync> sync) {
    for (const Ref<MSG::MsgBagPetInfo>& entry : sync->bagPetInfos) {
        Store(bagPetDict, entry->posIndex, entry->petInfo);
    }
    OnBagPetInfoSyncAction();
}

void PetMgr::OnReleaseRes() {
    OnBagPetInfoSyncAction();
    OnTeamPetInfoSyncAction();
}

// The record itself is not touched. The lock event names the container and slot, and the general
// event for that container follows it.
void PetMgr::OnLockRes(Ref<MSG::MsgPetLockRes> reply) {
    const auto container = static_cast<ePetContainerType>(reply->petPosInfo->container);
    OnPetLockStateAction(container, reply->petPosInfo->posIndex);
    if (container == ePCT_TeamContainer) {
        OnTeamPetInfoSyncAction();
    } else if (container == ePCT_BagContainer) {
        OnBagPetInfoSyncAction();
    }
}

void PetMgr::OnDeleteSync(Ref<MSG::MsgPetDeleteSync> sync) {
    if (static_cast<ePetContainerType>(sync->petPosInfo->container) == ePCT_TeamContainer) {
        teamPetDict.Remove(sync->petPosInfo->posIndex);
        OnTeamPetInfoSyncAction();
    } else {
        bagPetDict.Remove(sync->petPosInfo->posIndex);
        OnBagPetInfoSyncAction();
    }
}

// Applies one rune change to a stored record in place. A sync for an empty slot is dropped without
// an event.
void PetMgr::onPetRuneSync(Ref<MSG::MsgPetRuneSync> sync) {
    const auto container = static_cast<ePetContainerType>(sync->petPosInfo->container);
    const Ref<MSG::MsgPetInfo> pet = GetPetInfo(container, sync->petPosInfo->posIndex);
    if (!pet) {
        return;
    }
    // The rune's groupId holds the id of its wearer, so another value means that it has left this
    // pet.
    const bool isWorn = sync->runeData->groupId == pet->petObjId;
    // A rune's own position counts from 1, and the sync's from 0.
    const int index =
        pet->runeData.FindIndex([&](const auto& rune) { return rune->pos == sync->runePos + 1; });
    // A worn rune replaces the one at its position or is added if the position was free; one no
    // longer worn is removed. A sync with runePos 2 looks for a rune whose pos is 3.
    if (index >= 0 && isWorn) {
        pet->runeData[index] = sync->runeData;
    } else if (index >= 0) {
        pet->runeData.RemoveAt(index);
    } else if (isWorn) {
        pet->runeData.push_back(sync->runeData);
    }
    // An unknown container cannot get here, as its lookup found no pet, so the other case is the
    // bag.
    if (container == ePCT_TeamContainer) {
        OnTeamPetInfoSyncAction();
    } else {
        OnBagPetInfoSyncAction();
    }
}

// Announces the pet without storing it; the dictionaries take their records from the team and bag
// syncs.
void PetMgr::OnGetNewPet(Ref<MSG::MsgPetGetNewPetSync> sync) {
    OnGetNewPetAction(sync->petInfo);
    MapMgr::Instance().RefreshRedpoint();
}

void PetMgr::Store(PetsBySlot& pets, std::uint32_t slot, const Ref<MSG::MsgPetInfo>& pet) {
    // First, so that an entry without a record throws before it is kept.
    MarkRunesSeen(*pet);
    pets.Set(slot, pet);
    // Tested after the record is in place, so the rebuild finds the new one. Within a sync this
    // runs before the later entries are stored and before the sync event.
    if (pet->petObjId == followPetInstId) {
        UpdateFollowPet();
    }
}

// The id is set before the update, because listeners may read it through GetFollowPetInstId.
void PetMgr::Follow(std::uint64_t petId) {
    followPetInstId = petId;
    UpdateFollowPet();
}

// Returns a reference and copies nothing. The empty dictionary is static so that the reference
// outlives the call, which spares callers a check for unknown containers.
const PetMgr::PetsBySlot& PetMgr::PetsIn(ePetContainerType container) const {
    static const PetsBySlot kNoPets;
    if (container == ePCT_TeamContainer) {
        return teamPetDict;
    }
    return container == ePCT_BagContainer ? bagPetDict : kNoPets;
}

}  // namespace wm
