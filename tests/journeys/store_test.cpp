/*
 * Shops in two stores of the same window: the market, where goods cost currency, and the arena's
 * store, where they cost points and can be laid out anew. The server's session first opens the
 * functions and sets the purses, then the test buys through the windows and compares the screen
 * with the managers' counts and the wire log. The request and reply counts run from the start of
 * the test, so an extra purchase or refresh changes the numbers expected later.
 */
#include "activities/store/common_store_config.h"
#include "activities/store/store_mgr.h"
#include "config/item_config.h"
#include "items/item_mgr.h"
#include "protocol/activity/point_store.pb.h"
#include "protocol/activity/store.pb.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kDewTonic = 100100;
constexpr char kMarket[] = "StoreUI/MallContainer/ItemContainer";
constexpr char kPointStore[] = "StoreUI/MallContainer/CrossServerContainer";

// The id must have an item config, as the result is used without a test.
std::string NameOf(std::uint32_t itemId) {
    return ItemConfigMgr::Instance().GetConfig(itemId)->Name;
}

TEST_F(Journey, Store) {
    EnterWorld();
    Server().WithSession([](sandbox::Session& session) {
        sandbox::RunGmCommand(session, "openfunc 13");
        sandbox::RunGmCommand(session, "openfunc 17");
        sandbox::RunGmCommand(session, "setcurrency 1 3000");
        sandbox::RunGmCommand(session, "setcurrency 2 400");
        sandbox::RunGmCommand(session, "setcurrency 4 500");
    });
    Settle();
    Tap("MallButton");
    WaitFor("StoreUI");
    Shot("store_market");

    // Today's first find: two of them, then the limit follows the server's count.
    const auto find = StoreMgr::Instance().GetDailyItemInfoList().front();
    // Taken before the purchase, because the role may already hold some of this item.
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(find->itemId);
    TapText(NameOf(find->itemId));
    WaitFor("BuyItemUI");
    // The window starts at one, so a single tap makes it two, which the checks below expect as
    // held + 2.
    Tap("BuyItemUI/AddOneButton");
    Shot("store_count");
    Tap("BuyItemUI/BuyButton");
    WaitForText("Bought!");
    WaitUntilGone("BuyItemUI");
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(find->itemId), held + 2);
    EXPECT_EQ(StoreMgr::Instance().GetDailyItemBuyCnt(find->id), 2U);
    // Two of the three allowed are bought, so one is left.
    EXPECT_TRUE(Shows("1/3"));
    Shot("store_bought");

    // More than the purse holds: a hint, and no request.
    Tap(Format("{0}/ItemSplitContainer/TabButton2", kMarket));
    TapText(NameOf(kDewTonic));
    WaitFor("BuyItemUI");
    // Three steps of ten take the price beyond the gold at hand.
    for (int tens = 0; tens < 3; ++tens) {
        Tap("BuyItemUI/AddTenButton");
    }
    Tap("BuyItemUI/BuyButton");
    WaitForText("enough gold");
    Shot("store_lack_gold");
    // The one request is the purchase made before; the refused one has added none.
    EXPECT_EQ(Server().Wire().Count(MSG_STORE_BUY_ITEM_REQ), 1);
    Tap("BuyItemUI/BgContainer/CloseButton");
    WaitUntilGone("BuyItemUI");

    // The arena's points store: one refresh for diamonds, then the VIP offer.
    Tap("StoreUI/TabContainer/NewScrollView/Grid/TabButton2");
    WaitForText("Refreshes:");
    Settle();
    Shot("store_arena");
    EXPECT_TRUE(Shows("1/1"));
    Tap(Format("{0}/RefreshSprite/PaySprite/RefreshButton", kPointStore));
    WaitForText("Lay out new goods for 20 diamonds?");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the refresh", [this] { return Server().Wire().Count(MSG_COMMONSTORE_REFRESH_RES) == 1; });
    Settle();
    EXPECT_TRUE(Shows("0/1"));
    // The only refresh is spent by now, so the same button brings the VIP offer in place of the
    // price question.
    Tap(Format("{0}/RefreshSprite/PaySprite/RefreshButton", kPointStore));
    WaitForText("A higher VIP level allows more");
    Shot("store_vip_offer");
    Tap("MessageBoxUI/NoButton");
    WaitUntilGone("MessageBoxUI");

    // Bought with points, and shown as a reward.
    const auto goods = Server().Wire().Last<MSG::MsgCommonStoreStoreItemRes>(MSG_COMMONSTORE_STOREITEM_RES);
    // The last answer in the log is the one the refresh brought, so its entries are the goods now
    // on screen. The list must hold something before its front is read.
    ASSERT_FALSE(goods->storeItem.empty());
    // The entry's id is that of a store row, not of an item; the row's config leads to the item,
    // whose name is then tapped.
    const auto good = CommonStoreItemConfigMgr::Instance().GetConfig(goods->storeItem.front()->id);
    TapText(NameOf(good->ItemId));
    WaitFor("BuyItemUI");
    Tap("BuyItemUI/BuyButton");
    WaitUntil("the purchase",
              [this] { return Server().Wire().Count(MSG_COMMONSTORE_BUYSTOREITEM_RES) == 1; });
    WaitFor("RewardUI");
    Shot("store_points_reward");
}

}  // namespace
}  // namespace wm
