/*
 * Fills the store's goods page for the chosen tab and keeps it current while shown. Opening, a tab
 * change and either StoreMgr event lead to Rebuild, which lists the tab's goods and gives each a
 * cell keyed by store id. The daily tab takes its goods from the server's records, the others from
 * the store table. A click on a cell opens the buy dialog for its good.
 */
#include "activities/store/store_item_page.h"

#include "activities/store/store_config.h"
#include "activities/store/store_goods.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_item_widget.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "items/trade/buy_item_ui.h"
#include "protocol/activity/store.pb.h"

namespace wm {
namespace {

using enum eStoreUITabType;

constexpr int kHighestRemedy = 400;
constexpr int kLowestOther = 1100;
constexpr Vec3 kListStart{0, -37, 0};
constexpr float kSpringStrength = 50;

// Sorts by the numeric value of eItemType, both bounds included: 400 is still on the first tab and
// 1100 already on the last. A kind between them, such as 700, is on neither, and the ball tab
// takes eIT_Ball alone.
bool IsOnTab(eStoreUITabType tab, eItemType type) {
    const int kind = static_cast<int>(type);
    switch (tab) {
        case eSUITT_Medichine:
            return kind <= kHighestRemedy;
        case eSUITT_Ball:
            return type == eItemType::eIT_Ball;
        case eSUITT_Other:
            return kind >= kLowestOther;
        default:
            return false;
    }
}

List<Ref<IStoreItemInfo>> GoodsOf(eStoreUITabType tab) {
    List<Ref<IStoreItemInfo>> goods;
    if (tab == eSUITT_DailyPurchase) {
        for (const Ref<MSG::MsgStoreDailyItemInfo>& daily : StoreMgr::Instance().GetDailyItemInfoList()) {
            goods.push_back(MakeRef<DailyStoreItemInfo>(daily));
        }
        return goods;
    }
    for (const auto& [id, row] : StoreConfigMgr::Instance().config) {
        const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(row->ItemId, false);
        // Daily rows are left to the daily tab, and the item is tested before its type is read, so
        // a row without an item is passed over.
        if (!row->IsDaily() && StoreGoods::IsUnlocked(*row) && item && IsOnTab(tab, item->ItemType)) {
            goods.push_back(MakeRef<ConfigStoreItemInfo>(id));
        }
    }
    return goods;
}

}  // namespace

StoreItemInfoUIModule::StoreItemInfoUIModule(Handle<Node> node) : IStoreInfoUIModule(std::move(node)) {
    itemGrid = MakeRef<Grid>(Bind<wm::Grid>("ScrollView/Grid"), BindNode("ScrollView/ItemButton"));
    tabContainer = MakeRef<StoreItemSplitTabContainer>(
        BindNode("ItemSplitContainer"), Action<eStoreUITabType>(this, &StoreItemInfoUIModule::OnTabChange));
}

void StoreItemInfoUIModule::OnPreOpen() {
    tabContainer->ShowTabInfo(tabType);
    // Each opening lays the list out afresh.
    Rebuild(true);
    StoreMgr& store = StoreMgr::Instance();
    store.OnStoreItemUpdateAction.Add(this, [this] { Rebuild(false); });
    store.OnStoreBuyItemUpdateAction.Add(this, [this] { Rebuild(false); });
}

void StoreItemInfoUIModule::OnPreClose() {
    // The tab outlives a closing, so it is put back here for the next OnPreOpen to start on the
    // daily goods.
    tabType = eSUITT_DailyPurchase;
    StoreMgr::Instance().OnStoreItemUpdateAction.RemoveAll(this);
    StoreMgr::Instance().OnStoreBuyItemUpdateAction.RemoveAll(this);
}

void StoreItemInfoUIModule::OnTabChange(eStoreUITabType tab) {
    // Compared before tabType is overwritten; a click on the tab already shown then refreshes it
    // without a new layout.
    const bool isTabChanged = tab != tabType;
    tabType = tab;
    Rebuild(isTabChanged);
}

void StoreItemInfoUIModule::Rebuild(bool isTabChanged) {
    // Nothing below takes cells away, so a good that has left the list loses its cell only here.
    // An update on another tab keeps the cells and refreshes them in place.
    if (tabType == eSUITT_DailyPurchase || isTabChanged) {
        itemGrid->RemoveAll();
    }
    for (const Ref<IStoreItemInfo>& good : GoodsOf(tabType)) {
        // Store ids key the cells: a good that still has a cell reuses it, and a new one is made
        // just for an id the grid lacks.
        Ref<StoreItemWidget> cell = itemGrid->GetValue(good->GetStoreId());
        if (!cell) {
            cell = itemGrid->Add(good->GetStoreId(), MakeRef<StoreItemWidget>(StoreItemWidget::SelectAction(
                                                         this, &StoreItemInfoUIModule::OnSelect)));
        }
        cell->Refresh(good);
    }
    if (isTabChanged) {
        itemGrid->SpringBegin(kListStart, kSpringStrength);
        itemGrid->RePositionNow();
    }
}

void StoreItemInfoUIModule::OnSelect(Ref<IStoreItemInfo> good) {
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<StoreBuyItemModule>(good));
}

}  // namespace wm
