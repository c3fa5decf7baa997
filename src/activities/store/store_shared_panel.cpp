/*
 * Draws the goods of one point store at a time and handles buying them and refreshing the list for
 * diamonds. Show asks the server for a store's goods and subscribes to the replies; a goods reply
 * sets the message and the config row that the other methods read, then redraws through Refresh. A
 * click on a cell opens the buy window, and the purchase reply ends in a reward window. Clear
 * hides the panel and drops the subscriptions that Show added.
 */
#include "activities/store/store_shared_panel.h"

#include "activities/store/common_store_config.h"
#include "activities/store/common_store_item_module.h"
#include "activities/store/common_store_mgr.h"
#include "activities/vip/vip_config.h"
#include "activities/vip/vip_mgr.h"
#include "activities/vip/vip_tools.h"
#include "app/values/value_mgr.h"
#include "config/msg_cfg_tool.h"
#include "core/time_tool.h"
#include "engine/base/format.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/currency_mgr.h"
#include "items/currency/currency_ui.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/trade/buy_item_ui.h"
#include "net/net_mgr.h"
#include "protocol/activity/point_store.pb.h"
#include "ui/boxes/hints_ui.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/ui_logic_tool_mgr.h"

namespace wm {
namespace {

// Base of the sort value that a cell gets in Refresh. With the weight below, a good of guild level
// 3 and id 1205 gets 3,000,301,205, which fits in 32 bits.
constexpr std::uint32_t kLockedSortBase = 3'000'000'000;
// Room for the ids of one level: while ids stay below this, a lower level's values all come before
// a higher one's.
constexpr std::uint32_t kGuildLevelWeight = 100'000;
constexpr float kSpringStrength = 50;
// Added to a store type to get the value that counts its refreshes: type 2 is counted under value
// 12.
constexpr int kRefreshValueOffset = 10;

using enum eCommonStoreDef;

eCurrencyUIType CurrencyBarOf(eCommonStoreDef kind) {
    using enum eCurrencyUIType;
    switch (kind) {
        case eCSD_Arena:
            return eCUIT_Arena;
        case eCSD_PvpLeague:
            return eCUIT_PvpLeague;
        case eCSD_CrossLeague:
            return eCUIT_CrossLeague;
        case eCSD_Consortia:
            return eCUIT_Consortia;
        case eCSD_LotteryStore:
            return eCUIT_LotteryStorePoint;
        default:
            return eCUIT_Normal;
    }
}

// What is left of an allowance. The check keeps the unsigned subtraction from wrapping: 5 allowed
// and 2 used gives 3, while 3 allowed and 5 used gives 0.
std::uint32_t LeftOf(std::uint32_t allowed, std::uint32_t used) {
    return used < allowed ? allowed - used : 0;
}

}  // namespace

void StoreUICommonCategorySharedStoreItemWidget::Init(Handle<Node> node) {
    CommonStoreCell::Init(std::move(node));
    SetButtonClicked({this, &StoreUICommonCategorySharedStoreItemWidget::OnClick});
}

void StoreUICommonCategorySharedStoreItemWidget::Clear() {
    CommonStoreCell::Clear();
    isLocked = false;
}

// The lock stands as drawn, also for a good whose store has no handler.
void StoreUICommonCategorySharedStoreItemWidget::Refresh(Ref<MSG::MsgCommonStoreItem> good) {
    const Ref<CommonStoreItemConfig> row = DrawGood(good);
    const Ref<CommonStoreItemConfig> shown =
        good ? CommonStoreItemConfigMgr::Instance().GetConfig(good->id) : nullptr;
    isLocked = shown && IsLockedFor(*shown);
    if (row) {
        SetItemValue(kLockedSortBase + row->UnlockConsortiaLevel * kGuildLevelWeight + good->id);
    }
}

// Purchases left today over the daily number: with 5 a day and 2 bought the text is "3/5".
std::string StoreUICommonCategorySharedStoreItemWidget::LimitText(const MSG::MsgCommonStoreItem& good,
                                                                  const CommonStoreItemConfig& row) const {
    return Format("{0}/{1}", LeftOf(row.DayBuyCnt, good.todayBuyCnt), row.DayBuyCnt);
}

void StoreUICommonCategorySharedStoreItemWidget::OnClick() {
    if (!msgStoreItem || isLocked || !CommonStoreItemConfigMgr::Instance().GetConfig(msgStoreItem->id)) {
        return;
    }
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<CommonStoreItemModule>(msgStoreItem));
}

void StoreUICommonCategorySharedStoreItemWidget::Dispose() {
    SetVisible(false);
    GetSceneNode()->Destroy();
}

StoreUICommonCategorySharedStorePanel::StoreUICommonCategorySharedStorePanel(Handle<Node> node,
                                                                             Action<> onLeaveStore)
    : UIView(std::move(node)), onLeaveStore(std::move(onLeaveStore)), storeUIType(eCSD_Arena) {
    refreshTimeLabel = Bind<Label>("RefreshSprite/RefreshTimeLabel");
    paySprite = Bind<Sprite>("RefreshSprite/PaySprite");
    costLabel = Bind<Label>("RefreshSprite/PaySprite/Value");
    refreshesLeftLabel = Bind<Label>("RefreshSprite/PaySprite/NumberTitleLabel/NumberLabel");
    itemGrid = MakeRef<Grid>(Bind<wm::Grid>("ScrollView/ItemGrid"), BindNode("ScrollView/ItemButton"));
    // The scroll view's place in the layout, kept before anything scrolls, because Refresh springs
    // the list back to it after each redraw.
    listStart = BindNode("ScrollView")->LocalPosition();
    refreshButton =
        UILogicToolMgr::Instance()
            .SetButtonEvent_MsgCallbackResumeNormal(
                parentGO, "RefreshSprite/PaySprite/RefreshButton",
                {this, &StoreUICommonCategorySharedStorePanel::OnRefreshClick}, MSG_COMMONSTORE_REFRESH_RES)
            ->GetNode();
}

void StoreUICommonCategorySharedStorePanel::Show(eCommonStoreDef kind) {
    storeUIType = kind;
    parentGO->SetActive(true);
    MSG::MsgCommonStoreStoreItemReq request;
    request.storeType = static_cast<std::uint32_t>(kind);
    NetMgr::Instance().SendMsg(MSG_COMMONSTORE_STOREITEM_REQ, request);
    CommonStoreMgr& stores = CommonStoreMgr::Instance();
    stores.OnStoreItemResAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnStoreItemRes);
    stores.OnBuyItemResAction.Add(this, &StoreUICommonCategorySharedStorePanel::OnBuyItemRes);
    // The refreshes left come with the next goods reply, so the value and currency changes redraw nothing.
    CurrencyUI::Instance().ShowUIByOtherUI(true, CurrencyBarOf(kind));
}

void StoreUICommonCategorySharedStorePanel::Clear() {
    parentGO->SetActive(false);
    CommonStoreMgr::Instance().OnStoreItemResAction.RemoveAll(this);
    CommonStoreMgr::Instance().OnBuyItemResAction.RemoveAll(this);
}

// Needs commonStoreCfg: OnStoreItemRes checks it before it calls Refresh, and OnRefreshClick
// checks it itself.
std::uint32_t StoreUICommonCategorySharedStorePanel::UsedRefreshes() const {
    const int valueType = static_cast<int>(commonStoreCfg->StoreType) + kRefreshValueOffset;
    return ValueMgr::Instance().GetValueNumber(static_cast<eValueType>(valueType));
}

// Without any VIP row the allowance is 0, so a click on the refresh button goes on to the VIP box.
std::uint32_t StoreUICommonCategorySharedStorePanel::AllowedRefreshes() const {
    const Ref<VipConfig> vip = VipMgr::Instance().GetCurVipCfg();
    return vip ? vip->FreeRefreshStore : 0;
}

void StoreUICommonCategorySharedStorePanel::OnStoreItemRes(Ref<MSG::MsgCommonStoreStoreItemRes> reply) {
    msgStoreItemRes = reply;
    commonStoreCfg = CommonStoreConfigMgr::Instance().GetConfig(reply->storeCfgId);
    // Without a config row or a handler nothing is redrawn, since Refresh reads the row unchecked;
    // the cells on screen stay as they were.
    if (!commonStoreCfg || !CommonStoreMgr::Instance().GetStoreHandler(commonStoreCfg->StoreType)) {
        return;
    }
    Refresh();
}

void StoreUICommonCategorySharedStorePanel::Refresh() {
    refreshButton->SetActive(commonStoreCfg->IsCanRefresh);
    // A time of 0 means no automatic refresh is due, and the label is hidden instead of showing a
    // date for 0.
    const bool hasAutoRefresh = msgStoreItemRes->nextAutoRefreshTime != 0;
    refreshTimeLabel->GetNode()->SetActive(hasAutoRefresh);
    if (hasAutoRefresh) {
        refreshTimeLabel->SetText(
            MsgCfgTool::GetMsgCfgFormat("CommonStoreNextAutoRefresh",
                                        TimeTool::SecondsToTime_YMDHM(msgStoreItemRes->nextAutoRefreshTime)));
    }
    CommonUITool::SetCurrencyType(paySprite, eCurrencyType::eCT_Diamond);
    costLabel->SetText(std::to_string(commonStoreCfg->RefreshCostDiamond));
    const std::uint32_t allowed = AllowedRefreshes();
    refreshesLeftLabel->SetText(Format("{0}/{1}", LeftOf(allowed, UsedRefreshes()), allowed));
    // Cells are keyed by their place in the reply, not by the good's id, so the old ones go first;
    // otherwise 6 goods after a reply of 8 would leave places 6 and 7 filled.
    itemGrid->RemoveAll();
    const auto& goods = msgStoreItemRes->storeItem;
    for (int place = 0; place < goods.Count(); ++place) {
        itemGrid->GetOrAdd(place)->Refresh(goods[place]);
    }
    itemGrid->RePositionNow();
    itemGrid->SpringBegin(listStart, kSpringStrength);
}

void StoreUICommonCategorySharedStorePanel::OnBuyItemRes(Ref<MSG::MsgCommonStoreBuyStoreItemRes> reply) {
    const Ref<CommonStoreItemConfig> row = CommonStoreItemConfigMgr::Instance().GetConfig(reply->id);
    if (!row) {
        return;
    }
    RewardList rewards;
    // An id of 0 means nothing of that kind. A row with both an item and a pet gives two rewards,
    // each with the number bought.
    if (row->ItemId != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Item, row->ItemId, reply->buyNumber));
    }
    if (row->PetId != 0) {
        rewards.push_back(MakeRef<RewardItem>(eRewardItemType::eRTT_Pet, row->PetId, reply->buyNumber));
    }
    RewardUI::Instance().ShowRewardUI(rewards, false);
}

void StoreUICommonCategorySharedStorePanel::OnRefreshClick() {
    if (!msgStoreItemRes || !commonStoreCfg || !commonStoreCfg->IsCanRefresh) {
        return;
    }
    const std::uint32_t allowed = AllowedRefreshes();
    if (UsedRefreshes() < allowed) {
        const std::uint32_t cost = commonStoreCfg->RefreshCostDiamond;
        const std::uint32_t storeType = commonStoreCfg->StoreType;
        const std::string question =
            MsgCfgTool::GetMsgCfgFormat("CommonStoreIsRefreshStore", cost,
                                        TimeTool::SecondsToTime_YMDHM(msgStoreItemRes->nextAutoRefreshTime));
        // The answer comes later, when the panel may be on another store, so the callback holds
        // the cost and store type of the question instead of reading the panel. The diamonds are
        // counted only then, as the balance may have changed meanwhile.
        MessageBoxUI::Instance().ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, question, [cost, storeType] {
            if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < cost) {
                HintsUI::Instance().ShowByMsgId("LackDiamond");
                return;
            }
            MSG::MsgCommonStoreRefreshReq request;
            request.storeType = storeType;
            NetMgr::Instance().SendMsg(MSG_COMMONSTORE_REFRESH_REQ, request);
        });
        return;
    }
    const Ref<VipConfig> highest = VipMsgBoxUITool::GetMaxVipCfg();
    // The day's refreshes are used up. The VIP box gets the present and the highest allowance;
    // when it returns false, the plain hint is shown instead.
    if (!VipMsgBoxUITool::ShowVipMsgBox(allowed, highest ? highest->FreeRefreshStore : 0, onLeaveStore)) {
        HintsUI::Instance().ShowByMsgId("CommonStoreBuyRefreshNoNumber");
    }
}

}  // namespace wm
