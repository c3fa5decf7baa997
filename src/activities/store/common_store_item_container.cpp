/*
 * Shows a point store's goods as a scrolling list and opens the buy dialog on a tap. The container
 * clones one template node per good, keeps the cells for later refreshes and hides those left
 * over. Each cell draws itself through DrawGood and gets a sort value of its own when locked.
 * Closing destroys the cells, so the next refresh clones them anew.
 */
#include "activities/store/common_store_item_container.h"

#include "activities/store/common_store_config.h"
#include "activities/store/common_store_item_module.h"
#include "engine/base/format.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/panel.h"
#include "items/trade/buy_item_ui.h"
#include "protocol/activity/point_store.pb.h"

namespace wm {
namespace {

// The value exceeds what a signed 32-bit integer holds, so the sum is kept unsigned. With the
// weight below, it fits in 32 bits up to guild level 129,496.
constexpr std::uint32_t kLockedSortBase = 3'000'000'000;
constexpr std::uint32_t kGuildLevelWeight = 10'000;
constexpr float kListTop = -2;
const Vec2 kClipOffset{40, -70.3F};

}  // namespace

void CommonStoreItemWidget::Init(Handle<Node> node) {
    CommonStoreCell::Init(std::move(node));
    SetButtonClicked({this, &CommonStoreItemWidget::OnClick});
}

void CommonStoreItemWidget::Refresh(Ref<MSG::MsgCommonStoreItem> good) {
    const Ref<CommonStoreItemConfig> row = DrawGood(std::move(good));
    if (row && IsLockedFor(*row)) {
        // Locked cells are ranked by the level they need: level 5 gives 3,000,050,000 and level 6
        // gives 3,000,060,000.
        SetItemValue(kLockedSortBase + kGuildLevelWeight * row->UnlockConsortiaLevel);
    }
}

// DrawGood asks for this only when the row has a day limit. Two bought out of five reads "2/5".
std::string CommonStoreItemWidget::LimitText(const MSG::MsgCommonStoreItem& good,
                                             const CommonStoreItemConfig& row) const {
    return Format("{0}/{1}", good.todayBuyCnt, row.DayBuyCnt);
}

// The guild level is asked again at the tap: it may have risen since the cell was drawn.
void CommonStoreItemWidget::OnClick() {
    if (!msgStoreItem) {
        return;
    }
    const Ref<CommonStoreItemConfig> row = CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id);
    if (!row || IsLockedFor(*row)) {
        return;
    }
    // The module shares the cell's message, so the dialog checks the limit against the same count
    // that the cell displays.
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<CommonStoreItemModule>(msgStoreItem));
}

void CommonStoreItemWidget::Dispose() {
    SetVisible(false);
    GetSceneNode()->DestroyNow();
}

CommonStoreItemContainer::CommonStoreItemContainer(Handle<Node> node) : UIView(std::move(node)) {
    itemTemplate = BindNode("UIScrollView/ItemButton");
    // The template serves only as a source for clones and is never filled with a good itself.
    itemTemplate->SetActive(false);
    grid = Bind<Grid>("UIScrollView/UIGrid");
    scrollView = BindNode("UIScrollView");
}

void CommonStoreItemContainer::Refresh(const List<Ref<MSG::MsgCommonStoreItem>>& goods) {
    for (int index = 0; index < goods.Count(); ++index) {
        // The index grows by one, so a new cell lands exactly at the place that is read below.
        if (commonStoreItemList.Count() <= index) {
            const auto cell = MakeRef<CommonStoreItemWidget>();
            cell->Init(itemTemplate->Clone(grid->GetNode()));
            commonStoreItemList.push_back(cell);
        }
        commonStoreItemList[index]->Refresh(goods[index]);
    }
    // With five cells made and three goods, cells 3 and 4 are hidden but stay in the list for a
    // longer listing.
    HideInvalidItem(goods.Count());
    const Vec3 place = scrollView->LocalPosition();
    // Each refresh puts the list back at its top: the node's height and the panel's clip offset
    // are set as a pair, while x and z are kept.
    scrollView->SetLocalPosition({place.x, kListTop, place.z});
    scrollView->Get<Panel>()->SetClipOffset(kClipOffset);
    // The grid is laid out last, once it is settled which cells are shown and what their sort
    // values are.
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
    // The cells' nodes are gone by now; left in the list, they would be reused by the next
    // Refresh.
    commonStoreItemList.clear();
}

}  // namespace wm
