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

/// Restores a number of hit points, to a pet that is neither fainted nor whole.
class HpValueItem : public IItem {
public:
    HpValueItem() : HpValueItem("ItemUseSccess_Potion_Value") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpValue; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;

protected:
    explicit HpValueItem(std::string_view successKey) : successKey(successKey) {}

    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;

private:
    bool Check(const PetHealth& health) const;

    std::string_view successKey;
};

/// Restores a share of the hit points.
class HpPercentItem : public HpValueItem {
public:
    HpPercentItem() : HpValueItem("ItemUseSccess_Potion_Percent") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpPercent; }
};

/// Brings a fainted pet back with a share of its hit points.
class DyingHpPercentItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_DyingHpPercent; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;

protected:
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;

private:
    static bool Check(const PetHealth& health);
};

/// Restores hit points and cures the status of its `Param2`; at full health only that cure counts.
class HpValueHealItem : public IItem {
public:
    HpValueHealItem() : HpValueHealItem("ItemUseSccess_Potion_Value") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpValueHeal; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;

protected:
    explicit HpValueHealItem(std::string_view successKey) : successKey(successKey) {}

    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;

private:
    static bool Check(const PetHealth& health);

    std::string_view successKey;
};

class HpPercentHealItem : public HpValueHealItem {
public:
    HpPercentHealItem() : HpValueHealItem("ItemUseSccess_Potion_Percent") {}

    eItemType GetItemType() const override { return eItemType::eIT_HpPercentHeal; }
};

/// Cures the status of its `Param1`, or any status for a value below 1; -1 also restores hit points.
class HealItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_Heal; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    bool CheckCanUsePetItem(const Ref<PetInfo>& fightPet) const override;

protected:
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;

private:
    static bool Check(const PetHealth& health);
};

}  // namespace wm
