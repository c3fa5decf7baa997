/*
 * Draws a store good as a grid cell and turns a chosen count into a buy request. A refresh
 * compares what the cell would show with what it last drew, and draws only on a difference. A
 * click hands the cell's current good to its owner, whose dialog module checks the buys left, the
 * money and the lock before StoreMgr sends the request.
 */
#include "activities/store/store_item_widget.h"

#include "activities/store/store_config.h"
#include "activities/store/store_goods.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/trade/store_tool.h"
#include "ui/boxes/hints_ui.h"
#include "ui/common_ui_tool.h"

namespace wm {
namespace {

// The sums order the groups: daily gold 100,000,000, daily diamond 200,000,000, fixed gold
// 400,000,000, fixed diamond 500,000,000. They stay apart while an item's own value is below
// 100,000,000; each sum then also has nine digits, so names sorted as text follow the numbers.
constexpr std::uint32_t kFixedGoodWeight = 300'000'000;
constexpr std::uint32_t kDiamondWeight = 200'000'000;
constexpr std::uint32_t kGoldWeight = 100'000'000;

// Any other type gives nullopt, on which callers leave the currency sprite as it is and pass over
// the money check.
std::optional<eCurrencyType> CurrencyOf(eStoreType type) {
    switch (type) {
        case eStoreType::eST_Gold:
            return eCurrencyType::eCT_Gold;
        case eStoreType::eST_Diamond:
            return eCurrencyType::eCT_Diamond;
        default:
            return std::nullopt;
    }
}

}  // namespace

StoreItemWidget::StoreItemWidget(SelectAction onSelectAction) : onSelectAction(std::move(onSelectAction)) {}

void StoreItemWidget::Init(Handle<Node> node) {
    IStoreItemWidget::Init(std::move(node));
    leftLabel = Bind<Label>("CanBuyLimitTitleLabel/CanBuyLimitLabel");
    // The good is read at the click, not when the handler is set, so a reused cell offers the good
    // it was last refreshed with.
    SetButtonClicked([this] {
        if (storeItemInfo) {
            onSelectAction(storeItemInfo);
        }
    });
}

void StoreItemWidget::Refresh(const Ref<IStoreItemInfo>& good) {
    // Stored even when the drawing is skipped, so that a click passes on the newest info object.
    storeItemInfo = good;
    if (!good) {
        // Forgetting the look makes the next good draw, even one that looks like the last.
        shown.reset();
        return;
    }
    const Look look = LookOf(*good);
    if (shown == look) {
        return;
    }
    shown = look;
    Draw(*good);
}

// Whatever Draw takes from a good must show up as a difference here, or a kept cell goes on
// showing the old value. The flag isLimited tells a sold-out good from an unlimited one, as both
// have leftCnt 0.
StoreItemWidget::Look StoreItemWidget::LookOf(const IStoreItemInfo& good) {
    const Ref<ItemConfig> item = good.GetItemConfig();
    const bool isLimited = good.IsBuyCntLimit();
    return {.storeId = good.GetStoreId(),
            .itemId = item ? item->ID : 0,
            .price = good.GetPrice(),
            .leftCnt = isLimited ? good.GetLeftCnt() : 0,
            .isLimited = isLimited,
            .type = good.GetStoreType()};
}

void StoreItemWidget::Draw(const IStoreItemInfo& good) {
    const Ref<StoreConfig> row = good.GetStoreConfig();
    const bool isLimited = good.IsBuyCntLimit();
    limitTitle->SetActive(isLimited);
    if (isLimited) {
        leftLabel->SetText(Format("{0}/{1}", good.GetLeftCnt(), row->DailyBuyLimit));
    }
    const Ref<ItemConfig> item = good.GetItemConfig();
    if (!item) {
        return;
    }
    refresh(*item, good.GetPrice());
    // Added after refresh has dealt with the item. SortValueOf must come to the same sum, since a
    // list can be ordered by it before its cells exist.
    SetItemValue(itemValue + KindWeight(good));
    if (const auto currency = CurrencyOf(good.GetStoreType())) {
        CommonUITool::SetCurrencyType(currencyTypeSprite, *currency);
    }
}

// A good without its item leaves a new cell's name as it was.
std::uint32_t StoreItemWidget::SortValueOf(const IStoreItemInfo& good) {
    const Ref<ItemConfig> item = good.GetItemConfig();
    return item ? IStoreItemWidget::SortValueOf(*item) + KindWeight(good) : kEmptySortValue;
}

std::uint32_t StoreItemWidget::KindWeight(const IStoreItemInfo& good) {
    std::uint32_t weight = 0;
    // A good without a table row gets no fixed weight and so sorts among the daily ones.
    if (const Ref<StoreConfig>& row = good.GetStoreConfig(); row && !row->IsDaily()) {
        weight += kFixedGoodWeight;
    }
    const eStoreType type = good.GetStoreType();
    if (type == eStoreType::eST_Diamond) {
        weight += kDiamondWeight;
    } else if (type == eStoreType::eST_Gold) {
        weight += kGoldWeight;
    }
    return weight;
}

StoreBuyItemModule::StoreBuyItemModule(Ref<IStoreItemInfo> good) : storeItemInfo(std::move(good)) {}

void StoreBuyItemModule::OnBuyButtonClicked(std::uint32_t buyCnt) {
    if (buyCnt == 0 || !storeItemInfo) {
        return;
    }
    if (storeItemInfo->IsBuyCntLimit() && storeItemInfo->GetLeftCnt() < buyCnt) {
        HintsUI::Instance().ShowByFormatMsgId("StoreUI_NoBuyCnt", GetItemName());
        return;
    }
    // Widened before multiplying: a price of 3,000,000 times 2,000 is 6,000,000,000, more than 32
    // bits hold.
    const std::uint64_t cost = std::uint64_t{storeItemInfo->GetPrice()} * buyCnt;
    const auto currency = CurrencyOf(storeItemInfo->GetStoreType());
    if (currency && !StoreTool::CheckCurrencyEnough(*currency, cost)) {
        return;
    }
    const Ref<StoreConfig> row = storeItemInfo->GetStoreConfig();
    // Asked again at the click, because the dialog may have been open since the good was listed.
    if (!row || !StoreGoods::IsUnlocked(*row)) {
        return;
    }
    StoreMgr::Instance().BuyItemReq(storeItemInfo->GetStoreId(), buyCnt);
}

std::uint32_t StoreBuyItemModule::GetPrice() {
    return storeItemInfo->GetPrice();
}

Ref<RewardItem> StoreBuyItemModule::GetRewardItem() {
    const Ref<ItemConfig> item = storeItemInfo->GetItemConfig();
    // Stands for a single piece, whatever count is bought; a good without an item gives id 0.
    return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, item ? item->ID : 0, 1);
}

std::string StoreBuyItemModule::GetItemName() {
    const Ref<ItemConfig> item = storeItemInfo->GetItemConfig();
    return item ? item->Name : std::string();
}

std::string StoreBuyItemModule::GetItemOwnNumber() {
    const Ref<ItemConfig> item = storeItemInfo->GetItemConfig();
    return item ? std::to_string(ItemMgr::Instance().GetItemNumber(item->ID)) : std::string();
}

std::string StoreBuyItemModule::GetItemDesc() {
    const Ref<ItemConfig> item = storeItemInfo->GetItemConfig();
    return item ? item->Description : std::string();
}

void StoreBuyItemModule::SetCurrencySprite(Handle<Sprite> sprite) {
    if (const auto currency = CurrencyOf(storeItemInfo->GetStoreType())) {
        CommonUITool::SetCurrencyType(sprite, *currency);
    }
}

}  // namespace wm
