#pragma once

#include <string>

#include "config/item_enums.h"
#include "engine/base/ref.h"

namespace MSG {
struct FightPetSkill;
struct MsgPetInfo;
struct MsgPetSkillInfo;
struct MsgUseItemRes;
}  // namespace MSG

namespace wm {

class PetInfo;
struct ItemConfig;
struct PetConfig;
struct SkillConfig;

/// The effect of one kind of pet item: whether it may be used on a pet or a skill, and what a successful use
/// shows. Stateless; what it reads is read at the moment of the call.
class IItem {
public:
    virtual ~IItem() = default;

    virtual eItemType GetItemType() const { return eItemType::eIT_Unknow; }

    /// A refusal has shown its own text, if it has one.
    virtual bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const;
    virtual bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const;
    virtual bool CheckCanUseSkillItem(const Ref<MSG::MsgPetSkillInfo>& skill) const;
    virtual bool CheckCanUseSkillItem(const Ref<MSG::FightPetSkill>& skill) const;

    virtual void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const;

protected:
    virtual void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                                       const PetConfig& species) const;
    virtual void onUseItemReturnForPetSkill(const ItemConfig& item, const PetConfig& species,
                                            const MSG::MsgPetSkillInfo& skill,
                                            const SkillConfig& skillCfg) const;

    /// The pet a reply names by its container and slot: the router uses team pets, the use-item window
    /// storage pets too.
    static Ref<MSG::MsgPetInfo> RepliedPet(const MSG::MsgUseItemRes& reply);
    static Ref<PetConfig> SpeciesOf(const Ref<MSG::MsgPetInfo>& pet);
    static std::string StatName(int stat);
    /// The item that the router is using now.
    static Ref<ItemConfig> CurrentItem();
};

}  // namespace wm
