#pragma once

#include <cstdint>

#include "ui/framework/base_ui.h"
#include "ui/framework/list_cell.h"
#include "ui/framework/ui_grid_template.h"

namespace MSG {
struct MsgPetResetInfoRes;
struct MsgRuneDataInfo;
}  // namespace MSG

namespace wm {

class Label;
struct RewardItem;
class RewardItemWidget;

/// One return of a reset: an item, the gold or a rune.
class PetResetGridItem : public IGridItemValue {
public:
    void Init(Handle<Node> node) override;
    void Clear() override;
    void Refresh(const Ref<RewardItem>& reward);
    void RefreshRuneItem(const Ref<MSG::MsgRuneDataInfo>& rune);

private:
    Ref<RewardItemWidget> rewardItemWidget;
};

/// What resetting a pet gives back and costs, as the server previewed it, and the confirmation.
class PetResetUI : public TBaseUI<PetResetUI> {
public:
    void Show(const Ref<MSG::MsgPetResetInfoRes>& preview);

protected:
    void OnInitUICtrl() override;

private:
    Ref<PetResetGridItem> CellAt(std::uint32_t index);
    void OnConfirm();
    void Reset();

    Ref<UIGridTemplate<std::uint32_t, PetResetGridItem>> itemGrid;
    Handle<Label> costDiamondLabel;
    Ref<MSG::MsgPetResetInfoRes> petResetInfoRes;
};

}  // namespace wm
