#pragma once

#include "pets/items/i_item.h"

namespace wm {

/// Raises the effort value of the stat of its first parameter, by its second.
class AddEffortValueItem : public IItem {
public:
    static constexpr std::uint32_t kMaxEffortValue = 100;

    eItemType GetItemType() const override { return eItemType::eIT_AddEffortValue; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;

protected:
    void onUseItemReturnForPet(const ItemConfig& item, const Ref<MSG::MsgPetInfo>& pet,
                               const PetConfig& species) const override;
};

/// Raises individual values, while one is not yet above 30.
class BottleCapItem : public IItem {
public:
    static constexpr std::uint32_t kFullIndividualValue = 30;

    eItemType GetItemType() const override { return eItemType::eIT_BottleCap; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

/// Gives another nature; the server draws it.
class ChangeNatureItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeNature; }
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

}  // namespace wm
