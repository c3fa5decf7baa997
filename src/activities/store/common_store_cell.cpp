/*
 * Draws one point-store good into a cell for the list widgets that derive from it. DrawGood clears
 * the cell, keeps the server's message, looks up the good's row by id, then fills in the lock, day
 * limit, price and currency; the row it returns tells the caller that drawing went through. Init
 * must run first, since Clear already uses the bound lock node.
 */
#include "activities/store/common_store_cell.h"

#include "activities/store/common_store_config.h"
#include "activities/store/common_store_item_module.h"
#include "activities/store/common_store_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/label.h"
#include "items/reward_item.h"
#include "protocol/activity/point_store.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {

void CommonStoreCell::Init(Handle<Node> node) {
    IStoreItemWidget::Init(std::move(node));
    lockContainer = BindNode("LockContainer");
    unlockDescLabel = Bind<Label>("LockContainer/UnlockDescLabel");
    limitLabel = Bind<Label>("CanBuyLimitTitleLabel/CanBuyLimitLabel");
}

void CommonStoreCell::Clear() {
    IStoreItemWidget::Clear();
    msgStoreItem = nullptr;
    lockContainer->SetActive(false);
}

// The level must be strictly lower to lock: a row asking for 3 is locked at guild level 2 and open
// at 3. Without a guild the level is 0, so a row with a nonzero level is locked.
bool CommonStoreCell::IsLockedFor(const CommonStoreItemConfig& row) {
    return row.UnlockConsortiaLevel != 0 && GetConsortiaLevel() < row.UnlockConsortiaLevel;
}

Ref<CommonStoreItemConfig> CommonStoreCell::DrawGood(Ref<MSG::MsgCommonStoreItem> good) {
    Clear();
    if (!good) {
        return nullptr;
    }
    msgStoreItem = good;
    const Ref<CommonStoreItemConfig> row = CommonStoreItemConfigMgr::Instance().GetConfig(good->id);
    if (!row) {
        return nullptr;
    }
    if (IsLockedFor(*row)) {
        unlockDescLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("CommonStoreConsortiaUnLockDesc", row->UnlockConsortiaLevel));
        lockContainer->SetActive(true);
    }
    // The row's StoreType picks the handler, which supplies the currency icon set further down.
    const Ref<ICommonStoreHandler> handler = CommonStoreMgr::Instance().GetStoreHandler(row->StoreType);
    if (!handler) {
        return nullptr;
    }
    if (row->DayBuyCnt != 0) {
        limitTitle->SetActive(true);
        limitLabel->SetText(LimitText(*good, *row));
    }
    if (row->ItemId != 0) {
        refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row->ItemId, 1), row->CostStorePoint);
    }
    if (row->PetId != 0) {
        refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, row->PetId, 1), row->CostStorePoint);
    }
    CommonUITool::SetCurrencyType(currencyTypeSprite, handler->GetCurrencyType());
    SetVisible(true);
    return row;
}

}  // namespace wm
