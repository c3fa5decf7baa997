#include "activities/store/common_store_item_container.h"

#include "activities/store/common_store_config.h"
#include "activities/store/common_store_item_module.h"
#include "activities/store/common_store_mgr.h"
#include "config/msg_cfg_tool.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"
#include "items/reward_item.h"
#include "items/trade/buy_item_ui.h"
#include "protocol/activity/point_store.pb.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

constexpr std::uint32_t kLockedSortBase = 3'000'000'000;
constexpr std::uint32_t kGuildLevelWeight = 10'000;
constexpr float kListTop = -2;
const Vec2 kClipOffset{40, -70.3F};

}  // namespace

void CommonStoreItemWidget::Init(Handle<Node> node) {
    IStoreItemWidget::Init(std::move(node));
    lockContainer = BindNode("LockContainer");
    unlockDescLabel = Bind<Label>("LockContainer/UnlockDescLabel");
    buyCntLabel = Bind<Label>("CanBuyLimitTitleLabel/CanBuyLimitLabel");
}

void CommonStoreItemWidget::Clear() {
    IStoreItemWidget::Clear();
    msgStoreItem = nullptr;
    lockContainer->SetActive(false);
}

void CommonStoreItemWidget::Refresh(Ref<MSG::MsgCommonStoreItem> good) {
    Clear();
    if (!good) {
        return;
    }
    msgStoreItem = good;
    const Ref<CommonStoreItemConfig> row = CommonStoreItemConfigMgr::Instance().GetConfig(good->id);
    if (!row) {
        return;
    }
    bool isLocked = false;
    if (row->UnlockConsortiaLevel != 0 && GetConsortiaLevel() < row->UnlockConsortiaLevel) {
        unlockDescLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("CommonStoreConsortiaUnLockDesc", row->UnlockConsortiaLevel));
        lockContainer->SetActive(true);
        isLocked = true;
    }
    const Ref<ICommonStoreHandler> handler = CommonStoreMgr::Instance().GetStoreHandler(row->StoreType);
    if (!handler) {
        return;
    }
    if (row->DayBuyCnt != 0) {
        limitTitle->SetActive(true);
        buyCntLabel->SetText(Format("{0}/{1}", good->todayBuyCnt, row->DayBuyCnt));
    }
    if (row->ItemId != 0) {
        refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row->ItemId, 1), row->CostStorePoint);
    }
    if (row->PetId != 0) {
        refresh(MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, row->PetId, 1), row->CostStorePoint);
    }
    if (isLocked) {
        SetItemValue(kLockedSortBase + kGuildLevelWeight * row->UnlockConsortiaLevel);
    }
    CommonUITool::SetCurrencyType(currencyTypeSprite, handler->GetCurrencyType());
    SetButtonClicked({this, &CommonStoreItemWidget::OnClick});
    SetVisible(true);
}

// The guild level is asked again at the tap: it may have risen since the cell was drawn.
void CommonStoreItemWidget::OnClick() {
    if (!msgStoreItem) {
        return;
    }
    const Ref<CommonStoreItemConfig> row = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id);
    if (!row || (row->UnlockConsortiaLevel != 0 && GetConsortiaLevel() < row->UnlockConsortiaLevel)) {
        return;
    }
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<CommonStoreItemModule>(msgStoreItem));
}

void CommonStoreItemWidget::Dispose() {
    SetVisible(false);
    GetSceneNode()->DestroyNow();
}

CommonStoreItemContainer::CommonStoreItemContainer(Handle<Node> node) : UIView(std::move(node)) {
    itemTemplate = BindNode("UIScrollView/ItemButton");
    itemTemplate->SetActive(false);
    grid = Bind<Grid>("UIScrollView/UIGrid");
    scrollView = BindNode("UIScrollView");
}

void CommonStoreItemContainer::Refresh(const List<Ref<MSG::MsgCommonStoreItem>>& goods) {
    for (int index = 0; index < goods.Count(); ++index) {
        if (commonStoreItemList.Count() <= index) {
            const auto cell = MakeRef<CommonStoreItemWidget>();
            cell->Init(itemTemplate->Clone(grid->GetNode()));
            commonStoreItemList.push_back(cell);
        }
        commonStoreItemList[index]->Refresh(goods[index]);
    }
    HideInvalidItem(goods.Count());
    const Vec3 place = scrollView->LocalPosition();
    scrollView->SetLocalPosition({place.x, kListTop, place.z});
    scrollView->Get<Panel>()->SetClipOffset(kClipOffset);
    grid->Reposition();
}

Ref<CommonStoreItemWidget> CommonStoreItemContainer::GetItemWidget(int index) const {
    return commonStoreItemList.HasIndex(index) ? commonStoreItemList[index] : nullptr;
}

void CommonStoreItemContainer::HideInvalidItem(int firstHidden) {
    for (int index = firstHidden; index < commonStoreItemList.Count(); ++index) {
        commonStoreItemList[index]->SetVisible(false);
    }
}

void CommonStoreItemContainer::SlowlyDelete() {
    for (int index = commonStoreItemList.Count() - 1; index >= 0; --index) {
        commonStoreItemList[index]->Dispose();
    }
    commonStoreItemList.clear();
}

}  // namespace wm
