#pragma once

#include "sandbox/features/pet_rules.h"

// A role's pets. The records are the role's own: change one in place, then call `SendPet`.

namespace wm::sandbox {

class Role;

/// By rising slot, from 1 and without gaps.
List<Ref<MSG::MsgPetInfo>> TeamOf(Session& session);
List<Ref<MSG::MsgPetInfo>> TeamOf(Role& role);

bool HasPet(Session& session, std::uint64_t petId);

/// Puts one of the role's pets into a battle team (the arena's or the league's) that has room and lacks it;
/// false, untouched, otherwise or without a team.
bool AddToBattleTeam(Session& session, List<std::uint64_t>* team, std::uint64_t petId, int mostPets);

/// Makes a battle team of the travelling team's pets that are no eggs, in their order, up to its limit. A
/// battle team holds one pet of a species, so a second one stays out.
void SaveTravellingTeam(Session& session, List<std::uint64_t>& team, int mostPets);

/// Two of the role's pets trade places, and the client hears of both.
void SwapPets(Session& session, std::uint64_t first, std::uint64_t second);

/// The record that the client is sent: what an egg holds is met only when it hatches, so its values stay
/// out, and no power is shown for it.
Ref<MSG::MsgPetInfo> AsSent(const Ref<MSG::MsgPetInfo>& pet);

/// Throws when the role has no such pet.
Ref<MSG::MsgPetInfo> PetOf(Session& session, std::uint64_t petId);

/// The pet in a team slot (container 1) or a storage slot (2); empty for an empty place.
Ref<MSG::MsgPetInfo> PetInPlace(Session& session, std::uint32_t container, std::uint32_t slot);

/// Gives the pet a lasting id and a place, in the team if there is room, and tells the client. An egg enters
/// the dex and is announced as a new pet only when it hatches. False when the storage is full too.
bool AddPet(Session& session, const Ref<MSG::MsgPetInfo>& pet);

/// A long-time player's collection, as a server restores it: each placed as `AddPet` does, then the whole
/// team, storage and dex sent once, with no new-pet notice. Stops at a full storage; gives the number placed.
std::uint32_t RestorePets(Session& session, const List<Ref<MSG::MsgPetInfo>>& pets);
/// The first pet of a new role, which follows it. Tells the client nothing.
void GiveFirstPet(Session& session, std::uint32_t species);

bool HasAnyPet(Session& session);

/// The whole team, storage and follower, to the client.
void SendAllPets(Session& session);

/// These three tell the client.
void SendPet(Session& session, std::uint64_t petId);
void HealTeam(Session& session);
Ref<MSG::MsgPetAddExpTotalInfo> GivePetExp(Session& session, std::uint64_t petId, std::uint32_t exp);

/// Takes it away as a price, and tells the client. False for a pet that is locked, follows, or is the last of
/// the team.
bool GiveUpPet(Session& session, std::uint64_t petId);

}  // namespace wm::sandbox
