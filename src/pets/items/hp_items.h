#pragma once

#include <string_view>

#include "pets/items/i_item.h"
#include "pets/pet_enums.h"

namespace wm {

/// What the hit-point and status items look at, of a team pet or a battle pet.
struct PetHealth {
    Ref<PetConfig> species;
    bool isFull = false;
    bool isFainted = false;
    ePetStatus status = ePetStatus::ePS_Normal;

    /// Empty species when the pet or its row is missing.
    static PetHealth Of(const Ref<MSG::MsgPetInfo>& pet);
    static PetHealth Of(const Ref<PetInfo>& fightPet);
};

/// The hit-point and status items: each looks at the pet's health alone, the same way for a team pet and a
/// battle pet, and by default reports its use with its success text, the species and its `Param1`.
class PetHealthItem : public IItem {
public:
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const final;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const final;

protected:
    explicit PetHealthItem(std::string_view successKey) : successKey(successKey) {}

    /// Only for a pet whose species is known, while an item is in use.
    virtual bool CheckHealth(const ItemConfig& item, const PetHealth& health) const = 0;

    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;

private:
    bool Check(const PetHealth& health) const;

    std::string_view successKey;
};

/// Restores a number of hit points, to a pet that is neither fainted nor whole.
class HpValueItem : public PetHealthItem {
public:
    HpValueItem() : HpValueItem("ItemUseSccess_Potion_Value") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpValue; }

protected:
    explicit HpValueItem(std::string_view successKey) : PetHealthItem(successKey) {}

    bool CheckHealth(const ItemConfig& item, const PetHealth& health) const override;
};

/// Restores a share of the hit points.
class HpPercentItem : public HpValueItem {
public:
    HpPercentItem() : HpValueItem("ItemUseSccess_Potion_Percent") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpPercent; }
};

/// Brings a fainted pet back with a share of its hit points.
class DyingHpPercentItem : public PetHealthItem {
public:
    DyingHpPercentItem() : PetHealthItem("ItemUseSccess_Potion_DyingPercent") {}

    eItemType GetItemType() const override { return eItemType::eIT_DyingHpPercent; }

protected:
    bool CheckHealth(const ItemConfig& item, const PetHealth& health) const override;
};

/// Restores hit points and cures the status of its `Param2`; at full health only that cure counts.
class HpValueHealItem : public PetHealthItem {
public:
    HpValueHealItem() : HpValueHealItem("ItemUseSccess_Potion_Value") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpValueHeal; }

protected:
    explicit HpValueHealItem(std::string_view successKey) : PetHealthItem(successKey) {}

    bool CheckHealth(const ItemConfig& item, const PetHealth& health) const override;
};

class HpPercentHealItem : public HpValueHealItem {
public:
    HpPercentHealItem() : HpValueHealItem("ItemUseSccess_Potion_Percent") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpPercentHeal; }
};

/// Cures the status of its `Param1`, or any status for a value below 1; -1 also restores hit points.
class HealItem : public PetHealthItem {
public:
    HealItem() : PetHealthItem({}) {}

    eItemType GetItemType() const override { return eItemType::eIT_Heal; }

protected:
    bool CheckHealth(const ItemConfig& item, const PetHealth& health) const override;
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;
};

}  // namespace wm
