#pragma once

#include "pets/items/i_item.h"

namespace wm {

/// Experience. The add-experience window shows its own replies.
class AddPetExpItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_Exp; }
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

/// Whole levels, up to the highest level that the player's level allows.
class AddPetLvItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_AddPetLv; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

}  // namespace wm
