#pragma once

#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "pets/pet_container_pos.h"
#include "ui/framework/list_cell.h"

namespace MSG {
struct MsgPetInfo;
}

namespace wm {

class PayPetExchangeCurrencyConfig;
class PetIconWidget;
enum class ePvpLeagueSortType : int;

/// One of the player's pets in the pay rank's exchange, with its mark, where it sits and what it is worth.
class PetGridItem : public IGridItemValue {
public:
    PetGridItem();
    ~PetGridItem() override;

    void Init(Handle<Node> node) override;

    /// Named so that the grid puts higher stars, then higher levels, first.
    void Refresh(const Ref<MSG::MsgPetInfo>& pet, PetContainerPos position,
                 const Ref<PayPetExchangeCurrencyConfig>& exchange, bool selected,
                 ePvpLeagueSortType sortType, Action<PetGridItem&> onClick);
    void SetSelect(bool selected);

    const Ref<MSG::MsgPetInfo>& GetPetInfo() const { return petInfo; }
    PetContainerPos GetPetPos() const { return petPos; }
    const Ref<PayPetExchangeCurrencyConfig>& GetPetExchangeConfig() const { return config; }

private:
    Action<PetGridItem&> onClickItemAction;
    Ref<PetIconWidget> petIconWidget;
    Handle<Node> selectedSprite;
    Ref<MSG::MsgPetInfo> petInfo;
    PetContainerPos petPos;
    Ref<PayPetExchangeCurrencyConfig> config;
};

}  // namespace wm
