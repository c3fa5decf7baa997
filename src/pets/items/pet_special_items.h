#pragma once

#include "pets/items/i_item.h"

namespace wm {

/// Skill scrolls are used through the skill scroll window only; the reply offers or announces the skill.
class TMItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_TM; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

/// Raises friendship, up to 255; not in a battle.
class FriendshipItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeFriendship; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;

    /// Friendship does not care how hurt the pet is.
    bool IsCanUseHpItem(const PetConfig&, bool /*full*/, bool /*fainted*/) const { return true; }

protected:
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;
};

/// Turns a pet into the species that the convert table gives for its species and this item.
class ConvertPetItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ConvertPet; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

}  // namespace wm
