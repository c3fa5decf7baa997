#pragma once

#include "battle/room/fight_room_module.h"
#include "engine/base/ordered_map.h"

namespace wm {

class PetInfo;
class PetObject;
class TrainerObject;

/// Keeps what stands on the field. A lookup that finds nothing gives an empty answer; a second object with
/// the same id is an error.
class FightObjectRoomModule : public IFightRoomModule {
public:
    using IFightRoomModule::IFightRoomModule;

    static constexpr std::uint64_t kOwnTrainerId = 1;

    void Release() override;

    Ref<PetObject> CreatePetObject(const Ref<PetInfo>& pet);
    Ref<PetObject> GetPetObject(std::uint64_t id) const { return pets.Get(id); }
    /// The first that was made, whichever player owns it.
    Ref<PetObject> GetPetObject(eFightCampType campType, std::uint32_t bagPos) const;
    bool IsContainPetObject(std::uint64_t id) const { return pets.Contains(id); }
    const OrderedMap<std::uint64_t, Ref<PetObject>>& GetAllPetObject() const { return pets; }
    void RemovePetObject(std::uint64_t id);

    Ref<TrainerObject> CreateTrainerObject(std::uint64_t id);
    Ref<TrainerObject> GetTrainerObject(std::uint64_t id) const { return trainers.Get(id); }

    std::uint64_t GetObjectIdIndex() { return ++objectIdIndex; }

private:
    OrderedMap<std::uint64_t, Ref<PetObject>> pets;
    OrderedMap<std::uint64_t, Ref<TrainerObject>> trainers;
    std::uint64_t objectIdIndex = 0;
};

}  // namespace wm
