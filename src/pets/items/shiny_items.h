#pragma once

#include "pets/items/i_item.h"

namespace wm {

/// Makes a pet shiny.
class ChangeShinyItem : public IItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeShiny; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
    void OnUseItemReturnHandle(const Ref<MSG::MsgUseItemRes>& reply) const override;
};

/// Makes a pet shiny whose species' training rank is at most the first parameter; a shiny pet may take it
/// too.
class ChangeShinyTrainTankItem : public ChangeShinyItem {
public:
    eItemType GetItemType() const override { return eItemType::eIT_ChangeShinyTrainTank; }
    bool CheckCanUsePetItem(const Ref<ItemConfig>& item, const Ref<MSG::MsgPetInfo>& pet) const override;
};

}  // namespace wm
