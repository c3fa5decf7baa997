/*
 * Creates, finds and releases the pets and trainers of a battle, held in two maps by id. A new
 * object enters its map before its `Init` runs, so whatever `Init` calls can already look it up.
 * On removal the module releases the object explicitly, because dropping its `Ref` would not take
 * the model down while others still hold one.
 */
#include "battle/objects/fight_object_room_module.h"

#include "battle/objects/pet_object.h"
#include "battle/objects/trainer_object.h"
#include "engine/base/text.h"

namespace wm {
namespace {

template <class T>
Ref<T> Register(OrderedMap<std::uint64_t, Ref<T>>& objects, Ref<T> object) {
    // Ids need to be unique only within one map, so a pet and a trainer may share a number.
    if (objects.Contains(object->GetId())) {
        throw Error(Format("The battle already has the object {0}", object->GetId()));
    }
    objects.Set(object->GetId(), object);
    object->Init();
    return object;
}

template <class T>
void ReleaseAll(OrderedMap<std::uint64_t, Ref<T>>& objects) {
    for (const Ref<T>& object : objects.Values()) {
        object->Release();
    }
    objects = {};
}

}  // namespace

void FightObjectRoomModule::Release() {
    ReleaseAll(pets);
    ReleaseAll(trainers);
}

Ref<PetObject> FightObjectRoomModule::CreatePetObject(const Ref<PetInfo>& pet) {
    return Register(pets, MakeRef<PetObject>(fightRoom, pet));
}

// The maps are keyed by id, so this walks through the pets; camp and bag position must both match.
Ref<PetObject> FightObjectRoomModule::GetPetObject(eFightCampType campType, std::uint32_t bagPos) const {
    return pets.Values().Find([&](const Ref<PetObject>& pet) {
        return pet->GetCampType() == campType && pet->GetPetInfo()->GetBagIndex() == bagPos;
    });
}

// An unknown id is ignored.
void FightObjectRoomModule::RemovePetObject(std::uint64_t id) {
    if (const Ref<PetObject> pet = pets.Get(id)) {
        pet->Release();
        pets.Remove(id);
    }
}

Ref<TrainerObject> FightObjectRoomModule::CreateTrainerObject(std::uint64_t id) {
    return Register(trainers, MakeRef<TrainerObject>(fightRoom, id));
}

}  // namespace wm
