#pragma once

#include "battle/objects/pet_fight_status_type.h"
#include "engine/base/handle.h"
#include "engine/base/ordered_map.h"
#include "pets/pet_enums.h"

namespace MSG {
struct FightPetFightStatusInfo;
}

namespace wm {

class PetObject;

class IPetObjectModule {
public:
    explicit IPetObjectModule(Handle<PetObject> owner) : petObject(std::move(owner)) {}
    virtual ~IPetObjectModule() = default;

protected:
    Handle<PetObject> petObject;
};

/// The pet's main condition, such as a burn.
class PetStatusObjectModule : public IPetObjectModule {
public:
    using IPetObjectModule::IPetObjectModule;

    ePetStatus GetPetStatus() const;
    void SetPetStatus(ePetStatus status);
};

/// The pet's statuses of this round, as the server sent them.
class PetFightStatusObjectModule : public IPetObjectModule {
public:
    using IPetObjectModule::IPetObjectModule;
    using Statuses = OrderedMap<ePetFightStatusType, Ref<MSG::FightPetFightStatusInfo>>;

    /// The first record of a type stays.
    void AddPetFightStatus(const Ref<MSG::FightPetFightStatusInfo>& status);
    bool IsConatain(ePetFightStatusType type) const { return fightStatusDict.Contains(type); }
    Ref<MSG::FightPetFightStatusInfo> GetPetFightStatusInfo(ePetFightStatusType type) const {
        return fightStatusDict.Get(type);
    }
    const Statuses& GetAllFightStatusInfo() const { return fightStatusDict; }
    void Clear() { fightStatusDict = {}; }

private:
    Statuses fightStatusDict;
};

}  // namespace wm
