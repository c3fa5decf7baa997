#pragma once

#include "pets/items/i_item.h"

namespace wm {

struct PetAbilityConfig;

/// What the three ability items share: the text of the change the server made.
class PetAbilityItemBase : public IItem {
public:
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

/// Draws another of the species' abilities.
class ChangePetAbilityItem : public PetAbilityItemBase {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangePetAbility; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
};

/// Gives the ability of its second parameter, to the species of its first when that is above 0.
class ChangeSpecficPetAbilityItem : public PetAbilityItemBase {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeSpecficPetAbility; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;

protected:
    /// The ability the item gives, when the item fits the pet's species.
    static Ref<PetAbilityConfig> FittingAbility(const ItemConfig& item, const PetConfig& species);
    static bool IsNotDuplicate(const MSG::MsgPetInfo& pet, const PetConfig& species,
                               const PetAbilityConfig& ability);
};

/// As the specific ability item, for the species' hidden ability only.
class ChangeSpecficPetDreamAbilityItem : public ChangeSpecficPetAbilityItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeSpecficPetDreamAbility; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
};

}  // namespace wm
