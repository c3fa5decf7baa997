#pragma once

#include "engine/base/handle.h"
#include "pets/pet_enums.h"

namespace MSG {
struct FightPet;
struct FightPetSkill;
}  // namespace MSG

namespace wm {

class FightCamp;
struct PetConfig;

/// One pet of a battle, on the field or not. It changes the server's record in place.
class PetInfo {
public:
    PetInfo(Ref<MSG::FightPet> pet, Handle<FightCamp> camp);

    std::uint64_t GetPetID() const;
    std::uint64_t GetOwnPlayerId() const;
    std::uint32_t GetBagIndex() const;
    Handle<FightCamp> GetCamp() const { return fightCamp; }
    Ref<MSG::FightPet> GetFightPet() const { return fightPet; }

    /// Empty for a species that the table lacks.
    Ref<PetConfig> GetPetCfg() const { return petCfg; }
    void SetPetCfg(Ref<PetConfig> value) { petCfg = std::move(value); }

    std::uint32_t GetHP() const;
    std::uint32_t GetMaxHp() const;
    std::uint32_t GetLevel() const;
    ePetSexType GetSex() const;
    std::uint32_t GetStar() const;
    std::uint32_t GetItemId() const;
    bool IsShiny() const;
    std::uint32_t GetDegreeQuaility() const;
    bool IsDeath() const { return GetHP() == 0; }

    ePetStatus GetPetStatus() const { return petStatus; }
    void SetPetStatus(ePetStatus value) { petStatus = value; }

    /// Slots count from 1. Empty for a free one.
    Ref<MSG::FightPetSkill> GetSkill(std::uint32_t skillIndex) const;
    bool IsHaveSkillId(std::uint32_t skillId) const;

    /// Stays within 0 and the maximum.
    void AddHp(int change);
    /// May pass the maximum, but not 0.
    void AddPP(std::uint32_t skillIndex, int amount);

private:
    Handle<FightCamp> fightCamp;
    Ref<PetConfig> petCfg;
    Ref<MSG::FightPet> fightPet;
    ePetStatus petStatus = ePetStatus::ePS_Normal;
};

}  // namespace wm
