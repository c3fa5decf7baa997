#pragma once

#include "battle/fight_enums.h"
#include "battle/objects/fight_object.h"
#include "battle/objects/pet_object_modules.h"
#include "battle/room/pet_info.h"
#include "engine/base/list.h"
#include "pets/skill_enums.h"

namespace MSG {
struct FightRoundPetInfo;
}

namespace wm {

class Animator;
class PetActor;

/// A pet on the field: its battle data with its model. It is hidden until a show makes it visible.
class PetObject : public IFightObject {
public:
    PetObject(Handle<FightRoom> room, Ref<PetInfo> pet);

    void Init() override;

    /// Takes the model in place of its own, and has it put on the field. It may be empty.
    void SetPetObject(Handle<Node> model);

    Handle<Animator> GetBodyAnimator() const { return bodyAnimator; }
    Ref<PetInfo> GetPetInfo() const { return petInfo; }
    Ref<PetActor> GetPetActor() const { return petActor; }
    const List<ePetAttributeType>& GetPetAttrTypeList() const { return petAttrType; }
    bool IsPassSelectCommand() const { return isPassSelectCommand; }

    std::uint64_t GetID() const { return petInfo->GetPetID(); }
    eFightCampType GetCampType() const;
    bool IsPlayerCampPet() const;
    /// Slots count from 1.
    Ref<MSG::FightPetSkill> GetPetSkill(std::uint32_t index) const { return petInfo->GetSkill(index); }
    bool IsShiny() const { return petInfo->IsShiny(); }
    std::uint32_t GetHp() const { return petInfo->GetHP(); }
    std::uint32_t GetMaxHp() const { return petInfo->GetMaxHp(); }
    Ref<PetConfig> GetPetCfg() const { return petInfo->GetPetCfg(); }
    bool IsDeath() const { return petInfo->IsDeath(); }
    std::uint32_t GetAbilityType() const;
    bool IsHaveSkillCanUse() const;

    /// The title says whose an enemy is.
    std::string GetName(bool isWithTitle) const;

    template <class T>
    Ref<T> GetObjectModule() const {
        return objectMdlDict.Find([](const auto& module) { return module.template As<T>() != nullptr; })
            .template As<T>();
    }

    void RoundInfoUpdate(const MSG::FightRoundPetInfo& round);
    void SubHp(std::uint32_t amount);
    void AddHp(std::uint32_t amount);

    void SetColor(Color color);
    void SetColorCO(Color from, Color to, float seconds);
    /// Unlike `SetVisible`, it lets the model go on acting.
    void SetRenderVisible(bool visible);
    Handle<Node> GetEffectPosGO(eSkillEffectPos pos) const;

private:
    std::string BareName() const;

    Ref<PetInfo> petInfo;
    Handle<Animator> bodyAnimator;
    Ref<PetActor> petActor;
    List<Ref<IPetObjectModule>> objectMdlDict;
    List<ePetAttributeType> petAttrType;
    bool isPassSelectCommand = false;
};

}  // namespace wm
