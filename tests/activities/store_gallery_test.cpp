/*
 * Walks through the store, its pages and the charge, month card and description windows in one
 * long test, taking pictures at each stop. Each stop is first fed the server messages or the tab
 * it needs, and is hidden or destroyed before the next one opens. The checks between the pictures
 * cover what a tap or a reply changes. The steps share one client state, so their order matters.
 */
#include "activities/charge/first_charge_reward_ui.h"
#include "activities/charge/quick_month_card_ui.h"
#include "activities/info/activity_desc_ui.h"
#include "activities/store/charge_pages.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_item_page.h"
#include "activities/store/store_split_tabs.h"
#include "activities/store/store_ui.h"
#include "items/sample_items.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/month_card.pb.h"
#include "protocol/activity/point_store.pb.h"
#include "protocol/activity/store.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

class StoreGallery : public test::WindowTest {
protected:
    // Functions and balances are set before any window opens, so all the pictures start from the
    // same state.
    StoreGallery() {
        test::OpenFunctions({eFunctionTokenType::eFTT_Store, eFunctionTokenType::eFTT_ArenaLeague,
                             eFunctionTokenType::eFTT_LotteryEgg});
        test::SyncBalances({{eCurrencyType::eCT_Gold, 12500}, {eCurrencyType::eCT_Diamond, 380}});
    }
};

TEST_F(StoreGallery, Windows) {
    MSG::MsgStoreDailyItemInfoSync finds;
    // Each pair is an item id and its currency. The price below follows the currency: 450 for
    // currency 1 and 60 for currency 2.
    const std::pair<std::uint32_t, std::uint32_t> goods[] = {{100001, 1}, {100121, 1}, {100201, 2},
                                                             {100402, 2}, {100103, 1}, {100212, 2}};
    std::uint32_t slot = 0;
    for (const auto& [itemId, currency] : goods) {
        const auto good = MakeRef<MSG::MsgStoreDailyItemInfo>();
        // Slots are numbered from 1, in the order of the goods.
        good->id = ++slot;
        good->itemId = itemId;
        good->storeType = currency;
        good->price = currency == 1 ? 450 : 60;
        finds.storeItemInfo.push_back(good);
    }
    Receive(MSG_STORE_DAILY_ITEM_INFO_SYNC, finds);
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    ShotAtEveryShape("store_market");

    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
    // The goods of a point store come as a reply, delivered here once the store's category is on
    // show. The type and config id name the store they belong to.
    MSG::MsgCommonStoreStoreItemRes arena;
    arena.storeType = 1;
    arena.storeCfgId = 1;
    arena.nextAutoRefreshTime = 1'718'236'800;
    for (const std::uint32_t id : {1001, 1002, 1003, 1004, 1005, 1006}) {
        const auto good = MakeRef<MSG::MsgCommonStoreItem>();
        good->id = id;
        arena.storeItem.push_back(good);
    }
    Receive(MSG_COMMONSTORE_STOREITEM_RES, arena);
    Settle();
    constexpr char kRefreshPrice[] = "StoreUI/MallContainer/CrossServerContainer/RefreshSprite/PaySprite";
    EXPECT_TRUE(IsShown(kRefreshPrice));
    ShotAtEveryShape("store_points");

    // A store that cannot be refreshed hides only its button: the price and the refreshes left still show.
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_LotteryStore);
    // The next refresh time is left unset, unlike in the arena reply above, and the label for it
    // must then stay hidden.
    MSG::MsgCommonStoreStoreItemRes lottery;
    lottery.storeType = 5;
    lottery.storeCfgId = 5;
    for (const std::uint32_t id : {5001, 5002, 5003}) {
        const auto good = MakeRef<MSG::MsgCommonStoreItem>();
        good->id = id;
        lottery.storeItem.push_back(good);
    }
    Receive(MSG_COMMONSTORE_STOREITEM_RES, lottery);
    Settle();
    EXPECT_TRUE(IsShown(kRefreshPrice));
    // The price label lies under the same sprite as the hidden button, so hiding the whole sprite
    // would lose the price too.
    EXPECT_EQ(TextOf(Format("{0}/Value", kRefreshPrice)), "20");
    EXPECT_FALSE(IsShown(Format("{0}/RefreshButton", kRefreshPrice)));
    EXPECT_FALSE(IsShown("StoreUI/MallContainer/CrossServerContainer/RefreshSprite/RefreshTimeLabel"));
    Shot("store_lottery");
    StoreUI::Instance().SetVisible(false);
    Settle();

    MSG::MsgChargeUserInfoSync charged;
    // Marks the first reward as already taken before the window draws its state.
    charged.hadGetFirstChargeRwdCfgId = {1};
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, charged);
    Show<FirstChargeRewardUI>();
    ShotAtEveryShape("first_charge");
    FirstChargeRewardUI::Instance().SetVisible(false);
    Settle();

    MSG::MsgMonthCardInfoSync cards;
    // The lasting card is marked as bought before the window opens, so the picture shows that
    // state.
    cards.haveBuyForeverCard = true;
    Receive(MSG_MONTHCARD_INFO_SYNC, cards);
    Show<QuickMonthCardUI>();
    ShotAtEveryShape("quick_month_card");
    QuickMonthCardUI::Instance().SetVisible(false);
    Settle();

    // The store pages are loaded on their own, outside the store window, and each module is bound
    // to its part of the loaded tree.
    const Handle<Node> pages = Open("ui/storechargepages");
    StoreItemInfoUIModule itemPage(pages->Find("ItemInfo"));
    itemPage.ShowWithTab(eStoreUITabType::eSUITT_DailyPurchase);
    Settle();
    ShotAtEveryShape("store_item_page");
    // The third split tab must replace the list of the tab before it: its own goods appear and the
    // earlier ones go.
    Tap(pages->Find("ItemInfo/ItemSplitContainer/TabButton3"));
    Settle();
    EXPECT_TRUE(Shows("Lantern Seed"));
    EXPECT_FALSE(Shows("Dew Tonic"));
    // The item page is under the same root as the next two, so it is hidden to keep it out of
    // their picture.
    itemPage.SetVisible(false);

    StoreChargeInfoUIModule chargePage(pages->Find("ChargeInfo"));
    StoreCardInfoUIModule cardPage(pages->Find("CardInfo"));
    chargePage.SetVisible(true);
    cardPage.SetVisible(true);
    Settle();
    ShotAtEveryShape("store_charge_pages");
    pages->Destroy();

    const Handle<Node> strip = Open("ui/storegiftbagtabs");
    using enum eStoreUIGiftBagTabType;
    // The callback holds this list by reference, so the list is declared before the tabs and
    // outlives them.
    List<eStoreUIGiftBagTabType> changes;
    StoreGiftBagSplitTabContainer giftTabs(
        strip->Find("GiftBagSplitContainer"),
        [&changes](eStoreUIGiftBagTabType tab) { changes.push_back(tab); });
    giftTabs.ShowTabInfo(eSUIGBTT_Level);
    Settle();
    ShotAtEveryShape("store_gift_bag_tabs");
    // Switching this tab off must leave the choice on the level tab, button 3, and must not report
    // a change.
    giftTabs.SetTabActive(eSUIGBTT_LimitTime, false);
    EXPECT_TRUE(IsShown(strip->Find("GiftBagSplitContainer/TabButton3/SelectedSprite")));
    EXPECT_FALSE(IsShown(strip->Find("GiftBagSplitContainer/TabButton1/SelectedSprite")));
    EXPECT_FALSE(IsShown(strip->Find("GiftBagSplitContainer/TabButton5")));
    Tap(strip->Find("GiftBagSplitContainer/TabButton2"));
    EXPECT_TRUE(IsShown(strip->Find("GiftBagSplitContainer/TabButton2/SelectedSprite")));
    EXPECT_FALSE(IsShown(strip->Find("GiftBagSplitContainer/TabButton3/SelectedSprite")));
    // Showing a tab from code is reported just as a tap is: the level entry comes from ShowTabInfo
    // and the pet entry from the tap.
    EXPECT_EQ(changes, (List<eStoreUIGiftBagTabType>{eSUIGBTT_Level, eSUIGBIT_Pet}));
    strip->Destroy();

    // The line break in the text lets the picture show a description of more than one line.
    ActivityDescUI::Instance().Show(
        "Hunt in the walled meadow for ten minutes a pass.\nRare pets stay longer.");
    Settle();
    ShotAtEveryShape("activity_desc");
}

}  // namespace
}  // namespace wm
