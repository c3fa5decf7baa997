/*
 * Lists the goods one NPC offers the player now and sends the request to buy a chosen number of
 * them. ShowUI stores the NPC id, and opening then fills the grid with one cell for each unlocked
 * row. A click passes the cell's row to the window, which wraps it in an NpcBuyItemModule for
 * BuyItemUI. That module answers for the row's price, item and currency, and turns the chosen
 * count into a request.
 */
#include "world/npc/store/npc_store_ui.h"

#include "config/item_config.h"
#include "engine/gui/sprite.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/trade/buy_item_ui.h"
#include "items/trade/store_tool.h"
#include "net/net_mgr.h"
#include "protocol/world/npc_store.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/main_ui_back_widget.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/store/npc_store_config.h"

namespace wm {
namespace {

constexpr std::uint32_t kSortSteps = 10;
constexpr std::uint32_t kRankWeight = 10'000'000;
constexpr std::uint32_t kCurrencyWeight = 100'000'000;
constexpr std::uint32_t kSortBase = 1'000'000'000;
constexpr Vec3 kListStart{0, 35, 0};
constexpr float kSpringStrength = 50;

// Smaller values come first. Item 2001 of rank 3 with currency value 1 gets 2001 + 70,000,000 +
// 900,000,000 + 1,000,000,000 = 1,970,002,001; at rank 4 it gets 10,000,000 less and moves ahead.
// A currency step outweighs nine rank steps, and a rank step outweighs ids that differ by less
// than 10,000,000. A currency value of 11 wraps in the subtraction but comes out right in the sum,
// as 100,000,000 less than value 10.
std::uint32_t SortValue(const ItemConfig& item, const NpcStoreConfig& row) {
    // Unsigned on purpose: the order is the same for every kind that the tables hold.
    return item.ID + (kSortSteps - static_cast<std::uint32_t>(item.Rank)) * kRankWeight +
           (kSortSteps - static_cast<std::uint32_t>(row.CurrencyType)) * kCurrencyWeight + kSortBase;
}

bool IsOffered(const NpcStoreConfig& row) {
    return StoreTool::IsStoreUnlock(row.UnlockType, row.Param1);
}

}  // namespace

NpcStoreItemWidget::NpcStoreItemWidget(SelectAction onItemSelectAction)
    : onItemSelectAction(std::move(onItemSelectAction)) {}

void NpcStoreItemWidget::Init(Handle<Node> node) {
    IStoreItemWidget::Init(std::move(node));
    SetButtonClicked([this] {
        // The cell has no row until its first Refresh, and a click before that does nothing.
        if (npcStoreConfig) {
            onItemSelectAction(npcStoreConfig);
        }
    });
}

void NpcStoreItemWidget::Refresh(Ref<NpcStoreConfig> row) {
    npcStoreConfig = row;
    const Ref<ItemConfig> item = ItemConfigMgr::Instance().GetConfig(row->ItemId);
    if (!item) {
        return;
    }
    refresh(*item, row->Price);
    CommonUITool::SetCurrencyType(currencyTypeSprite, row->CurrencyType);
    SetItemValue(SortValue(*item, *row));
}

NpcBuyItemModule::NpcBuyItemModule(Ref<NpcStoreConfig> row)
    : npcStoreCfg(std::move(row)), itemCfg(ItemConfigMgr::Instance().GetConfig(npcStoreCfg->ItemId)) {}

void NpcBuyItemModule::OnBuyButtonClicked(std::uint32_t buyCnt) {
    if (buyCnt == 0) {
        return;
    }
    // Widened before the multiplication: 100,000 pieces at 50,000 cost 5,000,000,000, more than 32
    // bits hold.
    const std::uint64_t cost = std::uint64_t{buyCnt} * npcStoreCfg->Price;
    if (!StoreTool::CheckCurrencyEnough(npcStoreCfg->CurrencyType, cost)) {
        return;
    }
    MSG::MsgNpcStoreBuyReq request;
    // The NPC is asked of the store window, which forgets it on closing, so the store has to be
    // open still when the purchase is made.
    request.npcId = NpcStoreUI::Instance().GetNpcCfgId();
    request.Id = npcStoreCfg->ID;
    request.buyCnt = buyCnt;
    NetMgr::Instance().SendMsg(MSG_NPC_STORE_BUY_REQ, request);
}

std::uint32_t NpcBuyItemModule::GetPrice() {
    return npcStoreCfg->Price;
}

Ref<RewardItem> NpcBuyItemModule::GetRewardItem() {
    return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, npcStoreCfg->ItemId, 1, 0);
}

std::string NpcBuyItemModule::GetItemName() {
    // The item may be missing from its table; name and description are then empty, while price and
    // owned number need only the row.
    return itemCfg ? itemCfg->Name : std::string();
}

std::string NpcBuyItemModule::GetItemOwnNumber() {
    return std::to_string(ItemMgr::Instance().GetItemNumber(npcStoreCfg->ItemId));
}

std::string NpcBuyItemModule::GetItemDesc() {
    return itemCfg ? itemCfg->Description : std::string();
}

void NpcBuyItemModule::SetCurrencySprite(Handle<Sprite> sprite) {
    const eCurrencyType currency = npcStoreCfg->CurrencyType;
    // For any other currency the sprite keeps what it showed before.
    if (currency == eCurrencyType::eCT_Diamond || currency == eCurrencyType::eCT_Gold) {
        CommonUITool::SetCurrencyType(sprite, currency);
    }
}

WM_WINDOW(NpcStoreUI);

void NpcStoreUI::ShowUI(std::uint32_t npcId) {
    npcCfgId = npcId;
    CheckLoadResource();
    SetVisible(true);
}

void NpcStoreUI::OnInitUICtrl() {
    TBaseUI::OnInitUICtrl();
    backWidget = MakeRef<MainUIBackWidget>(BindNode("BackContainer"), this);
    storeWidgetDict = MakeRef<StoreGrid>(Bind<Grid>("MallContainer/ItemContainer/ScrollView/Grid"),
                                         BindNode("MallContainer/ItemContainer/ScrollView/ItemButton"));
}

void NpcStoreUI::OnPreOpen() {
    TBaseUI::OnPreOpen();
    backWidget->PreOpen();
    // Added on each opening and removed on each closing, so the window hears of purchases only
    // while it is in use.
    NpcMgr::Instance().OnNpcStoreBuyResAction.Add(this, &NpcStoreUI::OnNpcStoreBuyResAction);
    refresh(true);
}

void NpcStoreUI::OnAfterOpen() {
    TBaseUI::OnAfterOpen();
    backWidget->RightOpen(true);
}

void NpcStoreUI::OnPreClose() {
    TBaseUI::OnPreClose();
    backWidget->PreClose();
    NpcMgr::Instance().OnNpcStoreBuyResAction.RemoveAll(this);
    npcCfgId = 0;
    npcStoreCfg = nullptr;
}

void NpcStoreUI::refresh(bool isReposition) {
    const List<Ref<NpcStoreConfig>> rows = NpcStoreConfigMgr::Instance().GetStoreConfigList(npcCfgId);
    if (rows.empty()) {
        return;
    }
    // Locked goods are left out of the list altogether, not shown with a lock.
    const List<Ref<NpcStoreConfig>> offered =
        rows.FindAll([](const Ref<NpcStoreConfig>& row) { return IsOffered(*row); });
    List<std::uint32_t> ids;
    for (const Ref<NpcStoreConfig>& row : offered) {
        ids.push_back(row->ID);
    }
    // Cells outlive a refresh and are kept by row id. If the grid holds rows 1, 2 and 3 and the
    // offer is 2, 3 and 4, the cell of 1 goes, those of 2 and 3 are filled again and 4 gets a new
    // one.
    storeWidgetDict->DeleteNoInList(ids);
    for (const Ref<NpcStoreConfig>& row : offered) {
        Ref<NpcStoreItemWidget> cell = storeWidgetDict->GetValue(row->ID);
        if (!cell) {
            // The cell needs its click action when it is constructed, so it is made here and
            // handed to the grid.
            cell = storeWidgetDict->Add(row->ID, MakeRef<NpcStoreItemWidget>(NpcStoreItemWidget::SelectAction(
                                                     this, &NpcStoreUI::onItemWidgetClick)));
        }
        cell->Refresh(row);
    }
    if (isReposition) {
        storeWidgetDict->SpringBegin(kListStart, kSpringStrength);
        // Placed after the loop because Refresh sets the value by which a cell is sorted.
        storeWidgetDict->RePositionNow();
    }
}

void NpcStoreUI::onItemWidgetClick(Ref<NpcStoreConfig> row) {
    npcStoreCfg = row;
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<NpcBuyItemModule>(row));
}

void NpcStoreUI::OnNpcStoreBuyResAction(Ref<MSG::MsgNpcStoreBuyRes> /*reply*/) {
    HintsUI::Instance().ShowByMsgId("StoreUI_BuySuccess");
}

}  // namespace wm
