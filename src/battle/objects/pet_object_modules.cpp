/*
 * Reads and writes the pet's condition straight in its battle data, and files the round's statuses
 * by type.
 */
#include "battle/objects/pet_object_modules.h"

#include "battle/objects/pet_object.h"
#include "protocol/battle/fight_round.pb.h"

namespace wm {

ePetStatus PetStatusObjectModule::GetPetStatus() const {
    return petObject->GetPetInfo()->GetPetStatus();
}

void PetStatusObjectModule::SetPetStatus(ePetStatus status) {
    petObject->GetPetInfo()->SetPetStatus(status);
}

void PetFightStatusObjectModule::AddPetFightStatus(const Ref<MSG::FightPetFightStatusInfo>& status) {
    const auto type = static_cast<ePetFightStatusType>(status->statusType);
    // Once a type is filed, later records of it are dropped until Clear empties the map.
    if (!IsConatain(type)) {
        fightStatusDict.Set(type, status);
    }
}

}  // namespace wm
