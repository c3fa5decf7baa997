/*
 * Plays the server to the store: a test feeds messages through Receive, then reads the manager's
 * data or the nodes on screen. For a good of the day, the config row gives the limit while the
 * daily sync gives the item and price, and the two meet on the slot number. Buy counts come in a
 * sync of their own and are set against the limit. Manager, tables and windows are singletons, so
 * a test that runs several rounds refills the table and sends a disconnect between them. Settle or
 * RunFor lets the windows catch up before most screen checks.
 */
#include <map>

#include "activities/charge/first_charge_reward_ui.h"
#include "activities/charge/month_card_config.h"
#include "activities/store/charge_pages.h"
#include "activities/store/common_store_config.h"
#include "activities/store/common_store_item_container.h"
#include "activities/store/store_category_type.h"
#include "activities/store/store_config.h"
#include "activities/store/store_item_info.h"
#include "activities/store/store_item_widget.h"
#include "activities/store/store_mgr.h"
#include "activities/store/store_ui.h"
#include "app/values/value_type.h"
#include "config/item_config.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/sample_items.h"
#include "items/trade/buy_item_ui.h"
#include "login/login_mgr.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/point_store.pb.h"
#include "protocol/activity/store.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/npc_store.pb.h"
#include "quests/functions/function_token_type.h"
#include "support/game/functions.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

// Both a slot in the daily sync and the ID of the config row that limits it to 3 buys a day.
constexpr std::uint32_t kDailySlot = 1;
constexpr std::uint32_t kFixedGood = 201;

class Store : public test::WindowTest {
protected:
    Store() {
        // Rows 1 and 2 are slots of the day, with ItemId 0 because the sync names the item. Their
        // limits are 3 and 0, where 0 means no limit. Row 201 is a fixed good on the second tab at
        // 2^31; its missing last columns take the defaults written after the equals signs in the
        // header.
        test::FillTable<StoreConfigMgr>(
            "ID|ItemId|TabIndex|StoreType|Price|DailyRandom=0|DailyBuyLimit=0|IsUnlockTalkNpcId=0|UnlockType="
            "0|Param1=0",
            {"1|0|1|1|0|1|3", "2|0|1|2|0|1|0", "201|100100|2|2|2147483648"});
        test::OpenFunctions({eFunctionTokenType::eFTT_Store, eFunctionTokenType::eFTT_ArenaLeague});
        test::SyncBalances({{eCurrencyType::eCT_Gold, 5000}, {eCurrencyType::eCT_Diamond, 100}});
    }

    // Sends the day's goods as pairs of slot and item, each at a price of 50. The manager merges
    // by slot, so a call changes the slots it names and leaves the others; a test that needs an
    // empty list first sends a disconnect.
    void LayOut(const List<std::pair<std::uint32_t, std::uint32_t>>& slots) {
        MSG::MsgStoreDailyItemInfoSync sync;
        for (const auto& [slot, itemId] : slots) {
            const auto good = MakeRef<MSG::MsgStoreDailyItemInfo>();
            good->id = slot;
            good->itemId = itemId;
            good->storeType = 1;
            good->price = 50;
            sync.storeItemInfo.push_back(good);
        }
        Receive(MSG_STORE_DAILY_ITEM_INFO_SYNC, sync);
    }

    // Reports the buys of one good. The id is a config row's ID, so it serves for a slot of the
    // day and for a fixed good alike.
    void Bought(std::uint32_t storeId, std::uint32_t count) {
        MSG::MsgStoreBuyItemInfoSync sync;
        const auto bought = MakeRef<MSG::MsgStoreBuyItemInfo>();
        bought->storeId = storeId;
        bought->buyCnt = count;
        sync.buyItems.push_back(bought);
        Receive(MSG_STORE_BUY_ITEM_INFO_SYNC, sync);
    }

    /// Each good the page shows, as its name and price, in the grid's order.
    List<std::string> ShownGoods() const {
        List<std::string> shown;
        for (const Handle<Node>& cell :
             Find("StoreUI/MallContainer/ItemContainer/ScrollView/ItemGrid")->Children()) {
            // A hidden cell may stay in the grid, so only active ones count as shown.
            if (cell->ActiveSelf()) {
                shown.push_back(cell->Get<Label>("NameLabel")->Text() + " " +
                                cell->Get<Label>("NumberContainer/CostLabel")->Text());
            }
        }
        return shown;
    }

    // Reports a talk with an NPC, which opens the goods whose IsUnlockTalkNpcId names it. Passing
    // 0 opens nothing, since a 0 in that column means the good has no lock.
    void TalkTo(std::uint32_t npc) {
        constexpr std::uint32_t kItemTalk = 2;
        MSG::MsgNpcStoreTalkSync sync;
        const auto talk = MakeRef<MSG::MsgNpcStoreTalkInfo>();
        talk->talkType = kItemTalk;
        talk->npcCfgId = npc;
        sync.npcStoreTalkInfo.push_back(talk);
        Receive(MSG_NPCSTORETALK_SYNC, sync);
    }

    StoreMgr& store = StoreMgr::Instance();
    Tracked listener;
};

TEST_F(Store, DailySyncsMergeSlotBySlotAndOnlyTheSyncsTellThePages) {
    int updates = 0;
    store.OnStoreBuyItemUpdateAction.Add(&listener, [&] { ++updates; });
    LayOut({{1, 100100}, {2, 100101}});
    LayOut({{2, 100103}});
    // The second sync names slot 2 alone: slot 1 keeps 100100, while slot 2 goes from 100101 to
    // 100103 without adding a third entry.
    const auto goods = store.GetDailyItemInfoList();
    ASSERT_EQ(goods.Count(), 2);
    EXPECT_EQ(goods[0]->itemId, 100100U);
    EXPECT_EQ(goods[1]->itemId, 100103U);

    Bought(kDailySlot, 2);
    // The count left is worked out at each call and not stored: this one object gives 3 - 2 = 1
    // now and 3 after the clear.
    const DailyStoreItemInfo good(store.GetDailyItemInfo(kDailySlot));
    EXPECT_EQ(good.GetLeftCnt(), 1U);
    Receive(MSG_STORE_DAILY_INFO_CLEAR_SYNC, MSG::MsgStoreDailyInfoClearSync());
    EXPECT_EQ(good.GetLeftCnt(), 3U);
    EXPECT_EQ(updates, 1) << "the day's clear waits for the counts that follow it";

    int goodsUpdates = 0;
    store.OnStoreItemUpdateAction.Add(&listener, [&] { ++goodsUpdates; });
    // A disconnect empties the day's goods but fires neither action, so both counters must stay as
    // they were.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(store.GetDailyItemInfoList().empty());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(goodsUpdates, 0);
}

TEST_F(Store, BuysBeyondTheLimitLeaveNoneRatherThanBillions) {
    LayOut({{1, 100100}});
    // Five bought against a limit of 3: an unsigned 3 - 5 would wrap to 4294967294, so the count
    // has to stop at 0.
    Bought(kDailySlot, 5);
    const DailyStoreItemInfo good(store.GetDailyItemInfo(kDailySlot));
    EXPECT_TRUE(good.IsBuyCntLimit());
    EXPECT_EQ(good.GetLeftCnt(), 0U);

    // Slot 2 has a limit of 0, which must read as unlimited and not as used up.
    LayOut({{2, 100101}});
    EXPECT_FALSE(DailyStoreItemInfo(store.GetDailyItemInfo(2)).IsBuyCntLimit());
}

TEST_F(Store, TheBuyDialogChecksLimitAndPurseBeforeAsking) {
    LayOut({{1, 100100}});
    Bought(kDailySlot, 2);
    StoreBuyItemModule limited(MakeRef<DailyStoreItemInfo>(store.GetDailyItemInfo(kDailySlot)));
    // Asks for two when 3 - 2 = 1 is left, so the limit stops the buy before any price is looked
    // at.
    limited.OnBuyButtonClicked(2);
    RunFor(0.5F);
    EXPECT_TRUE(Shows("Not that many left today: Dew Tonic."));

    // Two of a good at 2^31 diamonds are 2^32: a 32-bit product would be 0 and pass.
    StoreBuyItemModule dear(MakeRef<ConfigStoreItemInfo>(kFixedGood));
    // Row 201 has no daily limit, so the request gets past that check and reaches the purse, which
    // holds 100 diamonds.
    dear.OnBuyButtonClicked(2);
    RunFor(0.5F);
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
}

// Closing the window leaves its page open until the next switch of category.
TEST_F(Store, TheLastPageFollowsTheSyncsUntilTheNextSwitch) {
    LayOut({{1, 100100}});
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    EXPECT_TRUE(Shows("Dew Tonic"));
    StoreUI::Instance().SetVisible(false);
    Settle();
    // Opens the dialog while the store is closed, then sends a buy sync. Whether the dialog
    // survives tells if the store page still listens. The sync names slot 1 and not the good in
    // the dialog, so it is the page's rebuild that hides it.
    const auto syncWithTheDialogOpen = [&] {
        BuyItemUI::Instance().ShowBuyItemModule(
            MakeRef<StoreBuyItemModule>(MakeRef<ConfigStoreItemInfo>(kFixedGood)));
        Settle();
        Bought(kDailySlot, 1);
        Settle();
        return BuyItemUI::Instance().IsVisible();
    };
    EXPECT_FALSE(syncWithTheDialogOpen()) << "the store page's rebuild hides the dialog";

    // This is the switch of category that ends the store page's hold on the syncs, so the same
    // steps now leave the dialog open.
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
    Settle();
    StoreUI::Instance().SetVisible(false);
    Settle();
    EXPECT_TRUE(syncWithTheDialogOpen());
}

// The cells of goods still listed are kept, and drawn again only when what they show has changed.
TEST_F(Store, AKeptCellFollowsItsGoodsBuysAndItem) {
    LayOut({{1, 100100}});
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    // The label reads buys left over the limit: 3/3 with none bought, then 1/3 after two.
    EXPECT_TRUE(Shows("3/3"));
    Bought(kDailySlot, 2);
    Settle();
    EXPECT_TRUE(Shows("1/3"));
    // The slot stays while its item changes, so a cell matched by slot must still notice the new
    // item and redraw.
    LayOut({{1, 100101}});
    Settle();
    EXPECT_TRUE(Shows("Brook Tonic"));
    EXPECT_FALSE(Shows("Dew Tonic"));
}

// The first tab's cells are built and filled while the window is closed; the open shows what changed since: a
// good gone, one added and bought.
TEST_F(Store, CellsBuiltWhileClosedShowWhatChangedAtTheOpen) {
    StoreUI& window = StoreUI::Instance();
    // Loads and sets up the window without showing it, so the sync that follows fills the cells of
    // a closed window.
    window.CheckLoadResource();
    window.Init();
    LayOut({{2, 100101}});
    const auto cells = [this] {
        List<std::string> names;
        for (const Handle<Node>& cell :
             Find("StoreUI/MallContainer/ItemContainer/ScrollView/ItemGrid")->Children()) {
            if (cell->ActiveSelf()) {
                names.push_back(cell->Get<Label>("NameLabel")->Text());
            }
        }
        return names;
    };
    const std::string brook = ItemConfigMgr::Instance().GetConfig(100101)->Name;
    const std::string dew = ItemConfigMgr::Instance().GetConfig(100100)->Name;
    EXPECT_EQ(cells(), List<std::string>{brook}) << "built while closed";
    // Without the disconnect the next layout would merge with the old one, and slot 2's good would
    // still be listed beside slot 1's.
    LoginMgr::Instance().OnDisConnecAction();
    test::OpenFunctions({eFunctionTokenType::eFTT_Store});
    LayOut({{1, 100100}});
    Bought(kDailySlot, 2);
    window.ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    EXPECT_EQ(cells(), List<std::string>{dew});
    EXPECT_TRUE(Shows("1/3"));
}

// The first tab's fixed goods keep their cells from open to open, and each open shows the table as it stands:
// a good's row replaced shows its new price, a good gone leaves.
TEST_F(Store, EachOpenListsTheFixedGoodsAsTheTableHasThem) {
    // Both goods are fixed rows on the first tab and no daily sync is sent, so the page lists the
    // table alone.
    test::FillTable<StoreConfigMgr>(
        "ID|ItemId|TabIndex|StoreType|Price|DailyRandom=0|DailyBuyLimit=0|IsUnlockTalkNpcId=0|UnlockType=0|"
        "Param1=0",
        {"301|100100|1|1|7", "302|100101|1|2|9"});
    StoreUI& window = StoreUI::Instance();
    const auto cells = [this] { return ShownGoods(); };
    const std::string dew = ItemConfigMgr::Instance().GetConfig(100100)->Name;
    const std::string brook = ItemConfigMgr::Instance().GetConfig(100101)->Name;
    window.ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    const List<std::string> first = cells();
    EXPECT_EQ(first.Count(), 2);
    EXPECT_TRUE(first.Contains(dew + " 7") && first.Contains(brook + " 9"));
    window.SetVisible(false);
    Settle();
    auto& table = StoreConfigMgr::Instance().config;
    // The row is replaced by a changed copy and not edited in place, so anything still holding the
    // old row goes on reading a price of 7. The open has to fetch the row again to show 8.
    const auto dearer = MakeRef<StoreConfig>(*table.Get(301));
    dearer->Price = 8;
    table.Set(301, dearer);
    table.Remove(302);
    window.ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    EXPECT_EQ(cells(), List<std::string>{dew + " 8"});
}

// A store reopened on a tab as it was shows each kind of change made since, whichever the last opening
// listed.
TEST_F(Store, AReopenedStoreShowsEachKindOfChangeSinceItsLastOpening) {
    constexpr std::uint32_t kTalkedNpc = 77;
    const auto name = [](std::uint32_t itemId) { return ItemConfigMgr::Instance().GetConfig(itemId)->Name; };
    const std::string dew = name(100100);
    const std::string brook = name(100101);
    const std::string pearl = name(100320);
    const std::string lantern = name(100000);
    StoreUI& window = StoreUI::Instance();
    // Sorted as text, since the order in the grid is not what this test checks. Text order puts a
    // price of 50 before 9, which is why the expected lists below run that way.
    const auto shown = [this] {
        List<std::string> cells = ShownGoods();
        cells.Sort([](const std::string& a, const std::string& b) { return a < b; });
        return cells;
    };
    // Adds or replaces a row as a copy of row 301, so the columns not passed in are that row's: no
    // lock, no limit, not a slot of the day. Row 301 must be in the table when this is called.
    const auto setRow = [](std::uint32_t id, std::uint32_t itemId, std::uint32_t tab, std::uint32_t price) {
        auto& table = StoreConfigMgr::Instance().config;
        const auto row = MakeRef<StoreConfig>(*table.Get(301));
        row->ID = id;
        row->ItemId = itemId;
        row->TabIndex = tab;
        row->Price = price;
        table.Set(id, row);
    };
    // One change made while the store is closed, the goods the next opening must list, and the tab
    // it opens on.
    struct Case {
        std::string_view change;
        std::function<void()> make;
        List<std::string> listed;
        std::uint32_t tab = 1;
    };
    const Case cases[] = {
        {"a lock opened",
         [&] { TalkTo(kTalkedNpc); },
         {brook + " 50", brook + " 9", dew + " 7", pearl + " 5"}},
        {"a good added",
         [&] { setRow(304, 100000, 1, 3); },
         {brook + " 50", brook + " 9", dew + " 7", lantern + " 3"}},
        {"a price", [&] { setRow(301, 100100, 1, 8); }, {brook + " 50", brook + " 9", dew + " 8"}},
        {"a row moved to another tab", [&] { setRow(302, 100101, 2, 9); }, {brook + " 50", dew + " 7"}},
        {"another slot of the day",
         [&] {
             LoginMgr::Instance().OnDisConnecAction();
             test::OpenFunctions({eFunctionTokenType::eFTT_Store});
             LayOut({{1, 100100}});
         },
         {brook + " 9", dew + " 50", dew + " 7"}},
        {"another tab", [] {}, {pearl + " 4"}, 2},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        // Refilled for each case, so a row added or changed by the last one is gone. Row 303 waits
        // for NPC 77 and row 305 sits on the second tab, so the first listing has neither of them.
        test::FillTable<StoreConfigMgr>(
            "ID|ItemId|TabIndex|StoreType|Price|DailyRandom=0|DailyBuyLimit=0|IsUnlockTalkNpcId=0|UnlockType="
            "0|"
            "Param1=0",
            {"1|0|1|1|0|1|3", "2|0|1|2|0|1", "301|100100|1|1|7", "302|100101|1|2|9",
             "303|100320|1|1|5|0|0|77", "305|100320|2|1|4"});
        // Drops the last case's goods of the day. The talk sync for NPC 0 comes after it, and the
        // listing checked below holds only if a lock opened by an earlier case is shut again.
        LoginMgr::Instance().OnDisConnecAction();
        test::OpenFunctions({eFunctionTokenType::eFTT_Store});
        LayOut({{2, 100101}});
        TalkTo(0);
        // Opens twice with nothing changed in between, so the change is made after an opening that
        // had nothing new to list.
        for (int opening = 0; opening < 2; ++opening) {
            window.ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
            Settle();
            ASSERT_EQ(shown(), (List<std::string>{brook + " 50", brook + " 9", dew + " 7"}));
            window.SetVisible(false);
            Settle();
        }
        change.make();
        window.ShowUIBySecretCategoryTab(change.tab);
        Settle();
        EXPECT_EQ(shown(), change.listed);
        window.SetVisible(false);
        Settle();
    }
}

// A long tab has cells for the goods the view comes to; one beyond them, changed while the view was away,
// shows at its coming its price, its buys left and its lock as they stand then.
TEST_F(Store, ACellScrolledIntoReachShowsItsGoodAsItStands) {
    constexpr std::uint32_t kGoods = 200;
    constexpr std::uint32_t kFirstRow = 1000;
    constexpr std::uint32_t kLocker = 77;
    test::FillTable<StoreConfigMgr>(
        "ID|ItemId|TabIndex|StoreType|Price|DailyRandom=0|DailyBuyLimit=0|IsUnlockTalkNpcId=0|UnlockType=0|"
        "Param1=0",
        {"1000|100100|1|1|10"});
    auto& items = ItemConfigMgr::Instance().config;
    auto& table = StoreConfigMgr::Instance().config;
    // Copied by value, because the loop replaces row 1000 at its first step and still needs the
    // template afterwards.
    const StoreConfig first = *table.Get(kFirstRow);
    // Good N gets row 1000 + N, item 900000 + N and price 10 + N, so the last one, Good199, is row
    // 1199 at 209. Each has its own item because the cells are told apart by name.
    for (std::uint32_t index = 0; index < kGoods; ++index) {
        const auto item = MakeRef<ItemConfig>(*items.Get(100100));
        item->ID = 900000 + index;
        item->Name = Format("Good{0}", index);
        items.Set(item->ID, item);
        const auto row = MakeRef<StoreConfig>(first);
        row->ID = kFirstRow + index;
        row->ItemId = item->ID;
        row->Price = 10 + index;
        table.Set(row->ID, row);
    }
    // The last in sort order is locked until its NPC is talked to; the one before it is limited.
    const auto limited = MakeRef<StoreConfig>(*table.Get(kFirstRow + kGoods - 2));
    limited->DailyBuyLimit = 5;
    table.Set(limited->ID, limited);
    const auto locked = MakeRef<StoreConfig>(*table.Get(kFirstRow + kGoods - 1));
    locked->IsUnlockTalkNpcId = kLocker;
    table.Set(locked->ID, locked);
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Secret);
    Settle();
    const Handle<Node> grid = Find("StoreUI/MallContainer/ItemContainer/ScrollView/ItemGrid");
    // Maps each shown name to its price, followed by the limit label when that is active: "208
    // 3/5" for a limited good, plain "10" for one without.
    const auto cells = [&] {
        std::map<std::string, std::string> shown;
        for (const Handle<Node>& cell : grid->Children()) {
            if (cell->ActiveSelf()) {
                const Handle<Node> limit = cell->Find("CanBuyLimitTitleLabel");
                shown[cell->Get<Label>("NameLabel")->Text()] =
                    cell->Get<Label>("NumberContainer/CostLabel")->Text() +
                    (limit->ActiveSelf() ? " " + limit->Get<Label>("CanBuyLimitLabel")->Text() : "");
            }
        }
        return shown;
    };
    // Out of 199 goods not locked, some must still lack a cell, or the changes made below would
    // reach cells that already exist.
    ASSERT_GT(cells().size(), 12U);
    ASSERT_LT(cells().size(), kGoods - 1) << "the goods beyond reach have no cells";

    const auto dearer = MakeRef<StoreConfig>(*table.Get(kFirstRow + kGoods - 3));
    dearer->Price = 7777;
    table.Set(dearer->ID, dearer);
    TalkTo(kLocker);
    // The sync rebuilds the page while the changed goods are still out of reach.
    Bought(kFirstRow + kGoods - 2, 2);
    Settle();
    ASSERT_FALSE(cells().contains("Good199"));

    // Cells stay once made, so the count grows with each drag until all 200 goods have one. The
    // cap of 60 ends the loop if scrolling stops making progress.
    for (int drag = 0; drag < 60 && cells().size() < kGoods; ++drag) {
        // The lowest cell in view, as a finger would.
        Handle<Node> lowest;
        for (const Handle<Node>& cell : grid->Children()) {
            // CanTap leaves out the active cells that lie outside the view, since a drag has to
            // start on one that can be touched.
            if (cell->ActiveSelf() && CanTap(cell) &&
                (!lowest || cell->LocalPosition().y < lowest->LocalPosition().y)) {
                lowest = cell;
            }
        }
        ASSERT_TRUE(lowest);
        Drag(lowest, {0, 600});
        RunFor(1);
    }
    const auto shown = cells();
    ASSERT_EQ(shown.size(), kGoods);
    // Each of the three goods changed out of reach shows its new state: the replaced price, 5 - 2
    // = 3 buys left, and the unlocked good listed at all.
    EXPECT_EQ(shown.at("Good197"), "7777");
    EXPECT_EQ(shown.at("Good198"), "208 3/5");
    EXPECT_EQ(shown.at("Good199"), "209");
    EXPECT_EQ(shown.at("Good0"), "10");
}

// The panel takes every goods reply, whichever store it names.
TEST_F(Store, APointStoreShowsTheGoodsOfAnyReply) {
    StoreUI::Instance().ShowUIByCategoryType(eStoreCategoryType::eSCT_Arena);
    Settle();
    // The page is open on the Arena category, yet this reply names store 2 and its goods must
    // still be drawn.
    MSG::MsgCommonStoreStoreItemRes league;
    league.storeType = 2;
    league.storeCfgId = 2;
    const auto good = MakeRef<MSG::MsgCommonStoreItem>();
    good->id = 2001;
    league.storeItem.push_back(good);
    Receive(MSG_COMMONSTORE_STOREITEM_RES, league);
    Settle();
    EXPECT_TRUE(Shows("Sunrise Tonic"));

    // The copied list holds refs, so the edits below also change the item inside league. That
    // message has already been handled and is not sent again.
    MSG::MsgCommonStoreStoreItemRes arena = league;
    arena.storeType = 1;
    arena.storeCfgId = 1;
    arena.storeItem[0]->id = 1001;
    arena.storeItem[0]->todayBuyCnt = 7;
    Receive(MSG_COMMONSTORE_STOREITEM_RES, arena);
    Settle();
    EXPECT_TRUE(Shows("Brook Tonic"));
    EXPECT_TRUE(Shows("0/5")) << "bought past the cap";

    // More refreshes made than the VIP level allows leave none, not billions.
    MSG::MsgValueInfoSync refreshes;
    const auto used = MakeRef<MSG::MsgValueInfo>();
    // Three refreshes used against the one allowed. The count goes in before the goods reply is
    // sent again, so the page drawn for that reply can read it: 1 - 3 must show as 0.
    used->valueKey = static_cast<std::uint32_t>(eValueType::eVT_Store_Arena);
    used->valueNumber = 3;
    refreshes.valueInfo.push_back(used);
    Receive(MSG_VALUE_INFO_SYNC, refreshes);
    Receive(MSG_COMMONSTORE_STOREITEM_RES, arena);
    Settle();
    EXPECT_TRUE(Shows("0/1"));
}

// The point-store list counts what was bought today, and sorts a good locked by the guild level after the
// others; a kind without a handler shows no price.
TEST_F(Store, ThePointStoreListCountsTodaysBuysAndLocksByGuildLevel) {
    // Good 1 has a cap of 5 a day, good 2 needs guild level 3, and good 3 is of store type 7, the
    // kind without a handler, with no cap.
    test::FillTable<CommonStoreItemConfigMgr>(
        "ID|StoreType|CostStorePoint|ItemId|PetId|DayBuyCnt|UnlockConsortiaLevel",
        {"1|4|10|100100|0|5|0", "2|4|10|100101|0|0|3", "3|7|10|100102|0|0|0"});
    CommonStoreItemContainer list(Open("ui/commonstoreitemcontainer"));
    List<Ref<MSG::MsgCommonStoreItem>> goods;
    for (std::uint32_t id = 1; id <= 3; ++id) {
        goods.push_back(MakeRef<MSG::MsgCommonStoreItem>());
        goods.back()->id = id;
        goods.back()->todayBuyCnt = id == 1 ? 2 : 0;
    }
    list.Refresh(goods);
    Settle();
    // The index follows the order of the goods handed to Refresh and not the sorted order on
    // screen, so index 1 is good 2 even though it sorts after the others.
    const auto cell = [&](int index) { return list.GetItemWidget(index)->GetSceneNode(); };
    // This label counts up, two bought out of 5, unlike the store pages, where the first number is
    // what is left.
    EXPECT_EQ(cell(0)->Find("CanBuyLimitTitleLabel/CanBuyLimitLabel")->Get<Label>()->Text(), "2/5");
    EXPECT_TRUE(cell(1)->Find("LockContainer")->ActiveSelf());
    EXPECT_EQ(cell(1)->Name(), "3000030000");
    EXPECT_FALSE(cell(2)->Find("CanBuyLimitTitleLabel")->ActiveSelf());
    EXPECT_EQ(cell(2)->Find("NumberContainer/CostLabel")->Get<Label>()->Text(), "");

    Tap(cell(1));
    Settle();
    EXPECT_FALSE(BuyItemUI::Instance().IsVisible()) << "locked";
    // The same tap on an unlocked good opens the dialog, which shows that the lock stopped the
    // first tap and not a missed touch.
    Tap(cell(0));
    Settle();
    EXPECT_TRUE(BuyItemUI::Instance().IsVisible());

    // Closing lets the widgets go, so the index is looked up directly here; the cell helper would
    // go through a null widget.
    list.OnPreClose();
    EXPECT_FALSE(list.GetItemWidget(0));
}

TEST_F(Store, TheFirstChargeWindowStacksTheSetsNotTakenAndClosesWhenAllAre) {
    MSG::MsgChargeUserInfoSync charged;
    // With set 1 taken, its tab hides and the other two close up from the top, at 25 and then 160
    // lower at -135. The first set not taken becomes the selected one, so the second reward
    // container shows.
    charged.hadGetFirstChargeRwdCfgId = {1};
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, charged);
    Show<FirstChargeRewardUI>();
    EXPECT_FALSE(IsShown("FirstChargeRewardUI/TabContainer/FirstTabButton"));
    EXPECT_EQ(Find("FirstChargeRewardUI/TabContainer/SecondTabButton")->LocalPosition().y, 25);
    EXPECT_EQ(Find("FirstChargeRewardUI/TabContainer/ThirdTabButton")->LocalPosition().y, -135);
    EXPECT_TRUE(IsShown("FirstChargeRewardUI/RwdContainer/SecondRwdContainer"));
    // The selected tab's icon keeps the default colour and the other is dimmed to 200 in every
    // channel.
    const auto iconColour = [&](const char* tab) {
        return Get<Sprite>(Format("FirstChargeRewardUI/TabContainer/{0}/IconSprite", tab))->GetColor();
    };
    EXPECT_EQ(iconColour("SecondTabButton"), Color());
    EXPECT_EQ(iconColour("ThirdTabButton"), Color::FromBytes(200, 200, 200, 200));

    charged.hadGetFirstChargeRwdCfgId = {1, 2, 3};
    Receive(MSG_CHARGE_USER_CHARGE_INFO_SYNC, charged);
    Settle();
    EXPECT_FALSE(FirstChargeRewardUI::Instance().IsVisible());
}

TEST_F(Store, AMonthCardShowsItsDiamondsOnFourDigitsAtMost) {
    test::FillTable<MonthCardConfigMgr>("CardType|BuyGetDiamond|GetDiamond", {"1|12345|100", "2|300|200"});
    const Handle<Node> pages = Open("ui/storechargepages");
    StoreMonthCardItemWidget card(pages->Find("CardInfo/MonthCardWidget"));
    const Handle<Node> container = pages->Find("CardInfo/MonthCardWidget/PayGetNumberContainer");
    // Read before the first Refresh, since a number with fewer digits moves the container away
    // from this place.
    const float home = container->LocalPosition().x;
    // Rebuilds the number from the digit sprites. They are sorted by x because the order of the
    // children need not be the order they are read in, and hidden ones are left out.
    const auto shownDigits = [&] {
        std::string digits;
        auto sprites = container->Children();
        EXPECT_EQ(sprites.Count(), 4);
        sprites.Sort([](const Handle<Node>& a, const Handle<Node>& b) {
            return a->LocalPosition().x < b->LocalPosition().x;
        });
        for (const Handle<Node>& sprite : sprites) {
            if (sprite->ActiveSelf()) {
                // The sprite's name ends in the digit plus one after a prefix of 17 characters, so
                // 300 is drawn with the sprites numbered 4, 1 and 1.
                digits += std::to_string(std::stoi(sprite->Get<Sprite>()->SpriteName().substr(17)) - 1);
            }
        }
        return digits;
    };
    // This card gives 12345, which needs five digits; the four sprites show the cap, 9999.
    card.Refresh(100);
    EXPECT_EQ(shownDigits(), "9999");
    EXPECT_EQ(container->LocalPosition().x, home);
    // Three digits leave one sprite hidden, and the container moves 18 to the left to make up for
    // it.
    card.Refresh(102);
    EXPECT_EQ(shownDigits(), "300");
    EXPECT_EQ(container->LocalPosition().x, home - 18);
}

}  // namespace
}  // namespace wm
