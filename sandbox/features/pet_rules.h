#pragma once

#include "pets/pet_enums.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/server/game_server.h"

// Pets by themselves, whoever owns them. All of this throws for a species that the tables lack.

namespace wm::sandbox {

/// A healthy pet with the latest four skills of its level. Its id serves until a role gets it.
Ref<MSG::MsgPetInfo> MakePet(GameServer& server, std::uint32_t petCfgId, std::uint32_t level);

/// The same pet each time for the same id, for players the sandbox plays itself: it takes no id or dice
/// from the pets that roles get.
Ref<MSG::MsgPetInfo> MakeSteadyPet(GameServer& server, std::uint64_t petObjId, std::uint32_t petCfgId,
                                   std::uint32_t level);

/// What the client shows, for a pet that has grown by levels and stars only.
std::uint32_t PetStat(GameServer& server, const MSG::MsgPetInfo& pet, ePetValueType stat);

/// The fight power that the client shows for such a pet, and for a team the sum of its pets'.
std::uint32_t PetFightPower(GameServer& server, const MSG::MsgPetInfo& pet);
std::uint32_t TeamFightPower(GameServer& server, const List<Ref<MSG::MsgPetInfo>>& team);

/// Restores its hit points and skill points, and cures it.
void HealPet(GameServer& server, MSG::MsgPetInfo& pet);

/// Levels it up no further than `levelCap`. New skills go into free slots; the answer marks those that found
/// none.
Ref<MSG::MsgPetAddExpTotalInfo> GrowPet(GameServer& server, MSG::MsgPetInfo& pet, std::uint32_t exp,
                                        std::uint32_t levelCap);

/// Puts a skill into a slot from 1 to 4.
void TeachSkill(GameServer& server, MSG::MsgPetInfo& pet, std::uint32_t slot, std::uint32_t skillId);

/// False at the highest step.
bool RaiseStar(GameServer& server, MSG::MsgPetInfo& pet);

}  // namespace wm::sandbox
