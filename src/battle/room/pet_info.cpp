/*
 * Reads and changes one pet's battle record. The config row is looked up once, at construction,
 * while the other values are read from the record at each call, so they follow a change made
 * elsewhere to the same record.
 */
#include "battle/room/pet_info.h"

#include "pets/rules/pet_degree_tool.h"
#include "pets/tables/pet_config.h"
#include "protocol/battle/fight_pet.pb.h"

namespace wm {

// The record must not be null, since the config lookup already reads it.
PetInfo::PetInfo(Ref<MSG::FightPet> pet, Handle<FightCamp> camp)
    : fightCamp(std::move(camp)), petCfg(PetConfigMgr::Instance().GetConfig(pet->petCfgId)), fightPet(pet) {}

std::uint64_t PetInfo::GetPetID() const {
    return fightPet->petObjId;
}

std::uint64_t PetInfo::GetOwnPlayerId() const {
    return fightPet->ownPlayerId;
}

std::uint32_t PetInfo::GetBagIndex() const {
    return fightPet->bagPetIndex;
}

std::uint32_t PetInfo::GetHP() const {
    return fightPet->hp;
}

std::uint32_t PetInfo::GetMaxHp() const {
    return fightPet->maxHp;
}

std::uint32_t PetInfo::GetLevel() const {
    return fightPet->level;
}

std::uint32_t PetInfo::GetStar() const {
    return fightPet->star;
}

std::uint32_t PetInfo::GetItemId() const {
    return fightPet->itemId;
}

bool PetInfo::IsShiny() const {
    return fightPet->isShiny;
}

ePetSexType PetInfo::GetSex() const {
    return static_cast<ePetSexType>(fightPet->sex);
}

std::uint32_t PetInfo::GetDegreeQuaility() const {
    return PetDegreeTool::GetPetDegreeQuality(fightPet->petCfgId, fightPet->degree);
}

Ref<MSG::FightPetSkill> PetInfo::GetSkill(std::uint32_t skillIndex) const {
    // Compares the slot number stored in the skill, not its place in the list, so the list may
    // have gaps or another order.
    return fightPet->skillInfo.Find([&](const auto& skill) { return skill->skillIndex == skillIndex; });
}

bool PetInfo::IsHaveSkillId(std::uint32_t skillId) const {
    return fightPet->skillInfo.Any([&](const auto& skill) { return skill->skillId == skillId; });
}

void PetInfo::AddHp(int change) {
    // Signed 64-bit arithmetic keeps the sum from wrapping: 30 health and a change of -50 give
    // -20, which is clamped to 0.
    const std::int64_t hp = std::int64_t{fightPet->hp} + change;
    fightPet->hp = static_cast<std::uint32_t>(std::clamp<std::int64_t>(hp, 0, fightPet->maxHp));
}

void PetInfo::AddPP(std::uint32_t skillIndex, int amount) {
    // A slot without a skill changes nothing. With 5 points, an amount of -8 gives -3, stored as
    // 0.
    if (const Ref<MSG::FightPetSkill> skill = GetSkill(skillIndex)) {
        const std::int64_t points = std::int64_t{skill->curentPP} + amount;
        skill->curentPP = static_cast<std::uint32_t>(std::max<std::int64_t>(points, 0));
    }
}

}  // namespace wm
