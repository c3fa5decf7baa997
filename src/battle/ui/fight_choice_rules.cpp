/*
 * Answers questions about the selected pets on both sides by reading the current room, its camps
 * and the pets' battle objects. It keeps no state, so an answer holds only for the moment of the
 * call.
 */
#include "battle/ui/fight_choice_rules.h"

#include "battle/fight_mgr.h"
#include "battle/objects/pet_object.h"
#include "battle/objects/pet_object_modules.h"
#include "battle/room/fight_room.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_pet.pb.h"

namespace wm {

namespace {

Ref<PetObject> ObjectOf(const PetInfo& pet) {
    return pet.GetCamp()->GetPetObjectByPetId(pet.GetPetID());
}

// A pet without an object in its camp counts as free of the status.
bool Carries(const PetInfo& pet, ePetFightStatusType status) {
    const Ref<PetObject> object = ObjectOf(pet);
    return object && object->GetObjectModule<PetFightStatusObjectModule>()->IsConatain(status);
}

}  // namespace

Ref<PetInfo> FightChoiceRules::OwnPet() {
    const FightMgr& fight = FightMgr::Instance();
    const Ref<FightRoom> room = fight.GetFightRoom();
    return room ? room->GetPlayerCamp()->GetPetInfoByFightPos(fight.GetSelectOurFightIndex()) : nullptr;
}

Ref<PetInfo> FightChoiceRules::TargetPet() {
    const FightMgr& fight = FightMgr::Instance();
    const Ref<FightRoom> room = fight.GetFightRoom();
    return room ? room->GetEnemyCamp()->GetPetInfoByFightPos(fight.GetSelectTargetFightIndex()) : nullptr;
}

// Ghosts get away whatever holds them, so they are tested first. Another pet is held by either
// status of its own or by Shadow Tag on the opposite side.
bool FightChoiceRules::CanLeaveField(const PetInfo& pet) {
    const Ref<PetConfig> species = pet.GetPetCfg();
    if (species && species->Type.Contains(ePetAttributeType::ePAT_Ghost)) {
        return true;
    }
    return !Carries(pet, ePetFightStatusType::ePFST_CantEscapa) &&
           !Carries(pet, ePetFightStatusType::ePFST_Bound) &&
           !pet.GetCamp()->GetOppositeCamp()->IsHaveAbility(ePetAbilityType::ePAT_Shadow_Tag);
}

bool FightChoiceRules::IsTaunted(const PetInfo& pet) {
    return Carries(pet, ePetFightStatusType::ePFST_Taunt);
}

std::string FightChoiceRules::DisplayName(const PetInfo& pet) {
    // Needs a pet that has an object in its camp.
    return ObjectOf(pet)->GetName(true);
}

}  // namespace wm
