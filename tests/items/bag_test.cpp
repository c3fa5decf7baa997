/*
 * Opens the item windows on a small test table, taps and drags them as a player would, and reads
 * the labels, marks and cells that result. Item counts and balances arrive as server messages, so
 * a change takes the path it takes in the game. The two suite names share one fixture. Much of the
 * code concerns the bag's grid, which builds cells as the view nears them and keeps them while
 * closed: what a reopened bag shows must match the items, rows and gold of that moment.
 */
#include "config/item_config.h"
#include "items/bag/bag_ui.h"
#include "items/craft/item_convert_ui.h"
#include "items/craft/item_exchange_config.h"
#include "items/craft/item_pieces_merge_ui.h"
#include "items/craft/item_synthesis_ui.h"
#include "items/craft/merge_recipe.h"
#include "items/item_mgr.h"
#include "items/reward_item.h"
#include "items/rewards/windows/reward_ui.h"
#include "items/sample_items.h"
#include "items/select/item_gift_bag_use_ui.h"
#include "items/select/item_select_frame_ui.h"
#include "items/select/select_item_ui.h"
#include "items/select/select_mutil_items_ui.h"
#include "items/trade/buy_bike_ui.h"
#include "items/trade/buy_currency_point_ui.h"
#include "items/trade/buy_item_module.h"
#include "items/trade/buy_item_success_ui.h"
#include "items/trade/buy_item_ui.h"
#include "items/trade/convert_diamond_ui.h"
#include "items/trade/item_sale_ui.h"
#include "items/use/item_add_pet_exp_ui.h"
#include "pets/tables/level_config.h"
#include "protocol/pets/item.pb.h"
#include "protocol/pets/item_use_result.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_growth.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/world/bike.pb.h"
#include "support/game/window_test.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eCurrencyType;
using test::SyncBalances;
using test::SyncItems;

// Ids of rows in the item table. Cell names end in them: 160100402 is the cell of kChest.
constexpr std::uint32_t kTonic = 100100;
constexpr std::uint32_t kPearl = 100320;
constexpr std::uint32_t kChest = 100402;
constexpr std::uint32_t kOatStar = 100200;

class BagWindows : public test::WindowTest {
protected:
    void HoldEverything() {
        // The count runs from 2 to 24 and so is never 0, which would take the item out of the bag.
        for (const std::uint32_t itemId : ItemConfigMgr::Instance().config.Keys()) {
            SyncItems({{itemId, itemId % 23 + 2}});
        }
    }

    void SettledShot(std::string_view name) {
        Settle();
        Shot(name);
    }

    /// The first of the team is a pet of level 19, a level short of the cap; each level takes 250, and the
    /// bag holds 8 oat stars of 100 each.
    void FeedALevel19Pet() {
        // The rows are changed in place through their references. Each curve gets 101 entries of
        // 250, for the indexes 0 to 100, so the level reached does not matter to the cost. The oat
        // stars' 800 would be more than three levels' worth.
        for (const Ref<LevelConfig>& curve : LevelConfigMgr::Instance().config.Values()) {
            curve->Exp = List<std::uint32_t>(101, 250);
        }
        MSG::PlayerBaseInfoSync player;
        player.level = 1;
        Receive(MSG_PLAYER_BASE_INFO_SYNC, player);
        const auto member = MakeRef<MSG::MsgTeamPetInfo>();
        member->posIndex = 1;
        member->petInfo = MakeRef<MSG::MsgPetInfo>();
        member->petInfo->petObjId = 7;
        member->petInfo->petCfgId = 16;
        member->petInfo->level = 19;
        MSG::MsgTeamPetSync team;
        team.teamPetInfos.push_back(member);
        Receive(MSG_PET_TEAM_INFO_SYNC, team);
        SyncItems({{kOatStar, 8}});
    }
};

using BagGallery = BagWindows;

// A price that fits into 32 bits once but not twice: 4,000,000,000 is below 4,294,967,295, and two
// already cost 8,000,000,000. Each purchase is recorded, so a test can tell "nothing bought" from
// "0 bought".
struct Offer : IBuyItemModule {
    std::uint32_t GetPrice() override { return 4'000'000'000; }
    Ref<RewardItem> GetRewardItem() override {
        return MakeRef<RewardItem>(eRewardItemType::eRTT_Item, kPearl, 1);
    }
    std::string GetItemName() override { return "River Pearl"; }
    std::string GetItemOwnNumber() override { return "3"; }
    std::string GetItemDesc() override { return "The dearest in all the land."; }
    void OnBuyButtonClicked(std::uint32_t number) override { bought.push_back(number); }
    std::vector<std::uint32_t> bought;
};

TEST_F(BagGallery, TheBagKeepsItsSelectionAndScrollsToItsLastItem) {
    HoldEverything();
    BagUI::Instance().ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    SettledShot("bag");
    EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Dawn Star Seed");
    Tap("BagUI/160100402");
    // Takes away an item that is not the selected one, so the selection must stay on the chest.
    // The next sync takes the chest itself, and the selection has to move on.
    SyncItems({{100003, 0}});
    EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Wishing Chest");
    SyncItems({{kChest, 0}});
    EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Honey Star");
    Drag("BagUI/150100202", {0, 400});
    RunFor(2);
    Tap("BagUI/190500001");
    EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Sunberry");

    // These four items leave the tab behind TabButton4 empty, and with nothing to select the
    // detail pane is hidden.
    SyncItems({{300001, 0}, {300002, 0}, {300003, 0}, {300004, 0}});
    Tap("BagUI/TabButton4");
    EXPECT_FALSE(IsShown("BagUI/ItemInfoContainer"));
    Shot("bag_empty");
}

TEST_F(BagGallery, TheSynthesisWindowClosesByATapBesideIt) {
    Show<ItemSynthesisUI>();
    ShotAtEveryShape("item_synthesis");
    TapAt({800, 450});
    Settle();
    EXPECT_FALSE(ItemSynthesisUI::Instance().IsVisible());
}

TEST_F(BagGallery, ASaleStaysBetweenOneAndTheNumberHeld) {
    SyncItems({{kTonic, 7}});
    ItemSaleUI::Instance().ShowWithItemId(kTonic);
    Settle();
    // Seven are held, so ten more stops at 7, and the label shows 280, which is 7 at 40 each. Ten
    // fewer from there stops at 1, not at 0 or below.
    Tap("ItemSaleUI/AddTenButton");
    EXPECT_EQ(TextOf("GetNumberLabel"), "280");
    Shot("bag_sale");
    Tap("ItemSaleUI/MinusTenButton");
    EXPECT_EQ(TextOf("SaleCntLabel"), "1");
}

TEST_F(BagGallery, PurchaseTotalsDoNotWrap) {
    BuyItemUI::Instance().ShowBuyItemModule(MakeRef<Offer>());
    // The number is held to 999: the total below is 999 times 4,000,000,000. That is far beyond 32
    // bits, so the multiplication has to be done in 64.
    BuyItemUI::Instance().SetBuyNumber(1005);
    SettledShot("bag_buy");
    EXPECT_EQ(TextOf("CostNumberLabel"), "3996000000000");
}

TEST_F(BagWindows, ABuyCountSetBelowOneBuysNothingUntilSteppedUp) {
    const auto offer = MakeRef<Offer>();
    BuyItemUI::Instance().ShowBuyItemModule(offer);
    BuyItemUI::Instance().SetBuyNumber(0);
    Settle();
    EXPECT_EQ(TextOf("BuyCntLabel"), "0");
    Tap("BuyItemUI/BuyButton");
    EXPECT_TRUE(offer->bought.empty());
    // A step down from 0 leads up to 1, because the buttons keep the count at 1 or more.
    // SetBuyNumber has no such lower bound.
    Tap("BuyItemUI/MinusTenButton");
    Tap("BuyItemUI/BuyButton");
    EXPECT_EQ(offer->bought, std::vector<std::uint32_t>{1});
}

TEST_F(BagGallery, PointsAreBoughtAsFarAsTheDiamondsGo) {
    SyncBalances({{eCT_Diamond, 3'000'000'000}});
    // Twice 2^31 is 2^32, which 32 bits would hold as 0 and so find affordable. The step up from 1
    // must be refused with 3,000,000,000 diamonds, and the count stays at 1.
    BuyCurrencyPointUI::Instance().Show(eCT_LotteryEggPoint, 1U << 31, nullptr);
    BuyCurrencyPointUI::Instance().Calc(1);
    SettledShot("bag_points");
    Tap("Plus/One");
    Settle();
    EXPECT_TRUE(Shows("too few"));
    EXPECT_EQ(TextOf("Currency/Value"), "1");
}

// The grid holds a cell for each item of the tab and no empty frames beside them.
TEST_F(BagWindows, ATabShowsACellForEachItemOfItsKindAndNoMore) {
    SyncItems({{kTonic, 3}, {100000, 2}, {kPearl, 1}});
    BagUI::Instance().ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
    int shown = 0;
    for (int index = 0; index < grid->ChildCount(); ++index) {
        // Inactive children are passed over, since the grid may hold cells that are not shown. The
        // pearl belongs to another tab, which leaves two.
        shown += grid->Child(index)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 2);
}

// A cell is named by its sort value, which a rank and an id make.
std::string CellOf(const ItemConfig& item) {
    // A higher rank gives a smaller number and so comes first; within a rank the lower id does.
    // Rank 4 and id 100402 give 200,000,000 - 40,000,000 + 100,402 = 160100402. The names used
    // here all have nine digits, so sorting them as text gives the same order as sorting the
    // numbers.
    return std::to_string(200'000'000 - static_cast<std::uint32_t>(item.Rank) * 10'000'000 + item.ID);
}

// A long tab has cells from the first entry in sort order down to a view below the view, each named by its
// place in the sort; those further down get theirs as the view comes near, in their places.
TEST_F(BagWindows, ALongTabHasCellsForTheEntriesTheViewComesTo) {
    constexpr std::uint32_t kKinds = 300;
    auto& table = ItemConfigMgr::Instance().config;
    List<std::pair<std::uint32_t, std::uint32_t>> counts;
    List<std::string> every;
    for (std::uint32_t index = 0; index < kKinds; ++index) {
        // A copy of the tonic's row, which puts the new item into the same tab and leaves the
        // tonic's own row as it is. The ranks go round from 1 to 5, so the sort order differs from
        // the order of the ids.
        const auto item = MakeRef<ItemConfig>(*table.Get(kTonic));
        item->ID = 900000 + index;
        item->Rank = static_cast<eItemRank>(index % 5 + 1);
        table.Set(item->ID, item);
        counts.emplace_back(item->ID, index + 1);
        every.push_back(CellOf(*item));
    }
    SyncItems(counts);
    const auto byName = [](const std::string& a, const std::string& b) { return a < b; };
    every.Sort(byName);
    BagUI::Instance().ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
    const auto cells = [&] {
        List<std::string> names;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            if (grid->Child(index)->ActiveSelf()) {
                names.push_back(grid->Child(index)->Name());
            }
        }
        names.Sort(byName);
        return names;
    };
    const List<std::string> opened = cells();
    ASSERT_GT(opened.Count(), 12);
    // Fatal, because the comparison below takes as many names from `every` as cells were opened;
    // with more cells than entries it would read past the end.
    ASSERT_LT(opened.Count(), every.Count());
    EXPECT_EQ(opened, List<std::string>(every.begin(), every.begin() + opened.Count()));

    for (int drag = 0; drag < 40 && cells().Count() < every.Count(); ++drag) {
        // The lowest cell in view, as a finger would.
        const List<std::string> built = cells();
        int inView = built.Count() - 1;
        // Goes up from the last built cell to the first one that can be tapped, since cells are
        // built below the visible part too. It stops at 0 at the latest, so the index stays valid.
        while (inView > 0 && !CanTap("BagUI/" + built[inView])) {
            --inView;
        }
        Drag("BagUI/" + built[inView], {0, 600});
        RunFor(1);
    }
    EXPECT_EQ(cells(), every);
}

// Cells kept while the bag was closed show, on its reopening, the counts and rows as they are then.
TEST_F(BagWindows, AReopenedBagShowsWhatChangedWhileItWasClosed) {
    BagUI& bag = BagUI::Instance();
    const auto reopen = [&] {
        bag.SetVisible(false);
        Settle();
        bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
        Settle();
    };
    // Copied by value, not by reference: the old cell's name is still needed, and the comparison
    // of ranks below must see the old row.
    const ItemConfig tonic = *ItemConfigMgr::Instance().GetConfig(kTonic);
    SyncItems({{kTonic, 3}});
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    EXPECT_EQ(TextOf("BagUI/" + CellOf(tonic) + "/NumberLabel"), "3");

    SyncItems({{kTonic, 7}});
    reopen();
    EXPECT_EQ(TextOf("BagUI/" + CellOf(tonic) + "/NumberLabel"), "7");

    const auto loadedAgain = MakeRef<ItemConfig>(tonic);
    // Picks whichever of two ranks the row does not have. The rank is part of the cell's name, so
    // the lookup below finds a cell only if the bag has sorted the item anew.
    loadedAgain->Rank = tonic.Rank == eItemRank::eIR_Orange ? eItemRank::eIR_White : eItemRank::eIR_Orange;
    loadedAgain->IconName = "Fresh";
    ItemConfigMgr::Instance().config.Set(kTonic, loadedAgain);
    reopen();
    EXPECT_EQ(TextOf("BagUI/" + CellOf(*loadedAgain) + "/ItemNameLabel"), "Fresh");
}

// Cells of items gone while the bag was closed leave at its reopening, whichever place in the grid they held,
// and the items come since take cells.
TEST_F(BagWindows, AReopenedBagHasACellForEachItemItHoldsThenAndNoMore) {
    BagUI& bag = BagUI::Instance();
    const auto cells = [&] {
        const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
        List<std::string> names;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            if (grid->Child(index)->ActiveSelf()) {
                names.push_back(grid->Child(index)->Name());
            }
        }
        names.Sort([](const std::string& a, const std::string& b) { return a < b; });
        return names;
    };
    const auto cellOf = [](std::uint32_t itemId) {
        return CellOf(*ItemConfigMgr::Instance().GetConfig(itemId));
    };
    constexpr std::uint32_t kLantern = 100000;
    constexpr std::uint32_t kBrook = 100101;
    SyncItems({{kTonic, 3}, {kLantern, 2}});
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    ASSERT_EQ(cells().Count(), 2);
    bag.SetVisible(false);
    Settle();
    // One item goes and one comes, so the number of cells stays at 2. A bag that compared numbers
    // alone would keep showing the tonic.
    SyncItems({{kTonic, 0}, {kBrook, 4}});
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    List<std::string> held{cellOf(kLantern), cellOf(kBrook)};
    held.Sort([](const std::string& a, const std::string& b) { return a < b; });
    EXPECT_EQ(cells(), held);
    SyncItems({{kLantern, 0}, {kBrook, 0}});
    Settle();
    EXPECT_TRUE(cells().empty()) << "a sync while open";
}

// A bag reopened as it was shows each kind of change made since, whichever the last opening listed: each
// cell's name (its place in the sort) and count, for every item of the tab and no other, the first checked.
TEST_F(BagWindows, AReopenedBagShowsEachKindOfChangeSinceItsLastOpening) {
    constexpr std::uint32_t kLantern = 100000;
    constexpr std::uint32_t kBrook = 100101;
    constexpr std::uint32_t kShard = 100300;
    using enum eBagUITabType;
    auto& table = ItemConfigMgr::Instance().config;
    // The copy shares its row objects with the table. Setting it back restores the rows because
    // the cases put new rows in and leave the old objects unaltered; reRow copies a row before
    // changing it for this reason.
    const OrderedMap<std::uint32_t, Ref<ItemConfig>> rows = table;
    const auto byName = [](const std::string& a, const std::string& b) { return a < b; };
    // What the grid has to show, worked out from the items held and the table without looking at
    // the window. Items without a row are left out, as the bag leaves them out.
    const auto listed = [&](eBagUITabType tab) {
        List<std::string> cells;
        for (const auto& [itemId, info] : ItemMgr::Instance().GetAllItemInfo()) {
            const Ref<ItemConfig> row = table.Get(itemId);
            if (row && static_cast<int>(row->BagCategory) == static_cast<int>(tab)) {
                cells.push_back(CellOf(*row) + " " + std::to_string(info->overlap));
            }
        }
        cells.Sort(byName);
        return cells;
    };
    const auto shown = [&] {
        const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
        List<std::string> cells;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            if (const std::string name = grid->Child(index)->Name(); grid->Child(index)->ActiveSelf()) {
                cells.push_back(name + " " + TextOf("BagUI/" + name + "/NumberLabel"));
            }
        }
        cells.Sort(byName);
        return cells;
    };
    const auto reRow = [&](std::uint32_t itemId, const std::function<void(ItemConfig&)>& change) {
        const auto row = MakeRef<ItemConfig>(*table.Get(itemId));
        change(*row);
        table.Set(itemId, row);
    };
    struct Case {
        std::string_view change;
        std::function<void()> make;
        eBagUITabType tab = eBUITT_Revocer;
    };
    // The cases differ in what tells of the change. Some come as a sync of items, some replace a
    // row through Set, one writes through what Find returns without calling Set, and one empties
    // the bag with no sync at all. "Another tab" changes no data, just the tab opened.
    const Case cases[] = {
        {"a count", [] { SyncItems({{kTonic, 7}}); }},
        {"a new item", [&] { SyncItems({{kBrook, 4}}); }},
        {"an item gone", [&] { SyncItems({{kLantern, 0}}); }},
        {"a rank, which sorts",
         [&] { reRow(kTonic, [](ItemConfig& row) { row.Rank = eItemRank::eIR_Orange; }); }},
        {"a row moved to another tab",
         [&] { reRow(kTonic, [](ItemConfig& row) { row.BagCategory = eBagItemCategory::Material; }); }},
        {"a row written where the table keeps it",
         [&] {
             const auto row = MakeRef<ItemConfig>(*table.Get(kTonic));
             row->Rank = eItemRank::eIR_Orange;
             *table.Find(kTonic) = row;
         }},
        {"a row removed", [&] { table.Remove(kLantern); }},
        {"another tab", [] {}, eBUITT_Item},
        {"the bag emptied at a lost connection", [] { ItemMgr::Instance().OnDisConnecAction(); }},
    };
    BagUI& bag = BagUI::Instance();
    for (const Case& change : cases) {
        SCOPED_TRACE(change.change);
        // The table goes back first and the items after it, so each case starts alike. The 0 for
        // kBrook removes what an earlier case added.
        table = rows;
        SyncItems({{kTonic, 3}, {kLantern, 2}, {kBrook, 0}, {kShard, 5}});
        // The second opening is itself a reopening with nothing changed, so the change below meets
        // cells that have already been kept once.
        for (int opening = 0; opening < 2; ++opening) {
            bag.ShowUIByTabType(eBUITT_Revocer);
            Settle();
            ASSERT_EQ(shown(), listed(eBUITT_Revocer));
            bag.SetVisible(false);
            Settle();
        }
        change.make();
        bag.ShowUIByTabType(change.tab);
        Settle();
        const List<std::string> now = listed(change.tab);
        EXPECT_EQ(shown(), now);
        if (!now.empty()) {
            // An entry is "name count", so the part before the space is the cell's name.
            const std::string first = now.front().substr(0, now.front().find(' '));
            EXPECT_TRUE(IsShown("BagUI/" + first + "/CheckSprite"));
        }
        bag.SetVisible(false);
        Settle();
    }
}

// An item held without a row, and so listed nowhere, takes its cell once the table gains its row.
TEST_F(BagWindows, AReopenedBagListsAnItemWhoseRowCameWhileItWasClosed) {
    constexpr std::uint32_t kUnknown = 900001;
    // The bag's own checks of the item name the missing row.
    test::AllowErrors("no config key 900001");
    BagUI& bag = BagUI::Instance();
    SyncItems({{kTonic, 3}, {kUnknown, 2}});
    for (int opening = 0; opening < 2; ++opening) {
        bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
        Settle();
        bag.SetVisible(false);
        Settle();
    }
    // Made from the tonic's row, so the item falls into the tab that was opened twice without it.
    // Its count of 2 was synced long before.
    const auto row = MakeRef<ItemConfig>(*ItemConfigMgr::Instance().GetConfig(kTonic));
    row->ID = kUnknown;
    ItemConfigMgr::Instance().config.Set(kUnknown, row);
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    EXPECT_TRUE(IsShown("BagUI/" + CellOf(*row)));
}

// A kept cell that shows its item as before still shows the red point as the gold now stands.
TEST_F(BagWindows, AReopenedBagLightsTheRedPointsThatTheGoldNowAllows) {
    constexpr std::uint32_t kShard = 100300;
    BagUI& bag = BagUI::Instance();
    const std::string redpoint =
        "BagUI/" + CellOf(*ItemConfigMgr::Instance().GetConfig(kShard)) + "/RedpointSprite";
    SyncItems({{kShard, 5}});
    // The shards are synced once, before the loop, so between openings nothing but the gold
    // changes. The second 0 checks that a lit point goes out again, not just that it can light.
    for (const std::uint64_t gold : {0, 999, 0}) {
        SyncBalances({{eCT_Gold, gold}});
        bag.ShowUIByTabType(eBagUITabType::eBUITT_Item);
        Settle();
        EXPECT_EQ(IsShown(redpoint), gold > 0) << gold;
        bag.SetVisible(false);
        Settle();
    }
}

// Cells built far down and left beyond the view's reach at a reopening show their red points as the gold then
// stands once the view comes to them.
TEST_F(BagWindows, ACellLeftBeyondReachAtAReopeningShowsItsRedPointAsTheViewComesToIt) {
    constexpr std::uint32_t kShard = 100300;
    constexpr std::uint32_t kKinds = 200;
    constexpr int kDrags = 30;
    const std::string list = "BagUI/ItemContainer/ScrollView";
    auto& table = ItemConfigMgr::Instance().config;
    List<std::pair<std::uint32_t, std::uint32_t>> counts;
    for (std::uint32_t index = 0; index < kKinds; ++index) {
        const auto shard = MakeRef<ItemConfig>(*table.Get(kShard));
        shard->ID = 900000 + index;
        table.Set(shard->ID, shard);
        counts.emplace_back(shard->ID, 5);
    }
    SyncItems(counts);
    SyncBalances({{eCT_Gold, 999}});
    BagUI& bag = BagUI::Instance();
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Item);
    Settle();
    const Handle<Node> grid = Find(list + "/Grid");
    struct InView {
        int cells = 0;
        int lit = 0;
    };
    // The cells that the player can see, and how many of them show a red point.
    const auto redPointsInView = [&] {
        InView seen;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            const std::string cell = "BagUI/" + grid->Child(index)->Name();
            if (grid->Child(index)->ActiveSelf() && CanTap(cell)) {
                ++seen.cells;
                seen.lit += IsShown(cell + "/RedpointSprite") ? 1 : 0;
            }
        }
        return seen;
    };
    const auto dragAll = [&](Vec2 delta, const std::function<void()>& atEach) {
        for (int drag = 0; drag < kDrags; ++drag) {
            // Called before the drag, so the first look is at the list as it opened.
            atEach();
            Drag(list, delta);
            RunFor(1);
        }
    };
    ASSERT_GT(redPointsInView().lit, 0);
    dragAll({0, 600}, [] {});
    // By now the way down has built a cell for each of the 200 kinds. The way back up leaves the
    // lower ones out of the view's reach when the bag closes, which is the state to be tested.
    ASSERT_GE(grid->ChildCount(), static_cast<int>(kKinds));
    dragAll({0, -600}, [] {});
    bag.SetVisible(false);
    Settle();

    SyncBalances({{eCT_Gold, 0}});
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Item);
    Settle();
    int seen = 0;
    // The cells of the lower part were last drawn with 999 gold. At each stop none in view may
    // still be lit. The sum of cells seen keeps the check from passing on an empty view.
    dragAll({0, 600}, [&] {
        const InView now = redPointsInView();
        EXPECT_EQ(now.lit, 0);
        seen += now.cells;
    });
    EXPECT_GE(seen, static_cast<int>(kKinds));
}

// A reopening selects the first cell in sort order, whose check mark alone shows, and a tap on a cell kept
// from before selects the entry it holds now.
TEST_F(BagWindows, AReopenedBagChecksTheFirstCellAndTheCellsKeptSelectTheirEntries) {
    HoldEverything();
    BagUI& bag = BagUI::Instance();
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
    const auto checked = [&] {
        List<std::string> names;
        for (int index = 0; index < grid->ChildCount(); ++index) {
            if (IsShown("BagUI/" + grid->Child(index)->Name() + "/CheckSprite")) {
                names.push_back(grid->Child(index)->Name());
            }
        }
        return names;
    };
    const List<std::string> first = checked();
    ASSERT_EQ(first.Count(), 1);
    Tap("BagUI/160100402");
    EXPECT_EQ(checked(), List<std::string>{"160100402"});

    // In the first round the tonic's count changes from 6 to 9; in the second the sync brings the
    // same 9 again. The selection must start at the first cell in both, with changed and with
    // unchanged cells.
    for (int round = 0; round < 2; ++round) {
        bag.SetVisible(false);
        Settle();
        SyncItems({{kTonic, 9}});
        bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
        Settle();
        EXPECT_EQ(checked(), first) << round;
        EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Dawn Star Seed") << round;
        Tap("BagUI/160100402");
        EXPECT_EQ(checked(), List<std::string>{"160100402"}) << round;
        EXPECT_EQ(TextOf("BagUI/NameTitleLabel"), "Wishing Chest") << round;
    }
}

// Its opening clears the selection and selects again: a mark switched off and on on the way would have every
// frame's walks look at the cells again.
TEST_F(BagWindows, ABagReopenedAsItWasChangesNoCell) {
    HoldEverything();
    BagUI& bag = BagUI::Instance();
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    Settle();
    bag.SetVisible(false);
    Settle();
    const Handle<Node> grid = Find("BagUI/ItemContainer/ScrollView/Grid");
    const std::uint32_t stamp = grid->ChangeStamp();
    bag.ShowUIByTabType(eBagUITabType::eBUITT_Revocer);
    // Compared straight after the opening, with no frame between, so the stamp covers what the
    // opening itself does to the grid and nothing later.
    EXPECT_EQ(grid->ChangeStamp(), stamp);
}

TEST_F(BagWindows, PointsOpenedWithoutACurrencyCloseAgain) {
    // Opened by its visibility alone, without Show, so no currency has been set.
    BuyCurrencyPointUI::Instance().SetVisible(true);
    Settle();
    EXPECT_FALSE(BuyCurrencyPointUI::Instance().IsVisible());
}

TEST_F(BagGallery, OnlyASuccessfulPurchaseIsShown) {
    BuyItemSuccessUI& window = BuyItemSuccessUI::Instance();
    // The first argument is the result of the purchase: 3 is a failure and opens nothing, 0 is
    // success.
    window.OnBuyStylishAction(3, 1);
    Settle();
    EXPECT_FALSE(window.IsVisible());
    window.OnBuyStylishAction(0, 1);
    SettledShot("bag_bought");
    EXPECT_TRUE(CanTap("StylishContainer/WearButton"));
}

TEST_F(BagGallery, BikeStore) {
    MSG::MsgBikeInfoSync sync;
    sync.haveBikeId = {1};
    test::Deliver(MSG_BIKE_INFO_SYNC, sync);
    Show<BuyBikeUI>();
    EXPECT_TRUE(Shows("Owned"));
    TapText("Forager");
    SettledShot("bag_bike_store");
    BuyItemSuccessUI::Instance().OnBuyBikeAction(3);
    SettledShot("bag_bought_bike");
}

TEST_F(BagWindows, TheCurrencyBarIsAtTheTopFromItsFirstFrame) {
    BuyBikeUI::Instance().SetVisible(true);
    // No Settle here: the position is read as soon as the bar shows, so one that reached the top a
    // frame later would fail.
    ASSERT_TRUE(RunUntil([&] { return IsShown("CurrencyUI/GoldContainer"); }));
    EXPECT_GT(TouchPoint("CurrencyUI/GoldContainer").y, 450);
}

TEST_F(BagGallery, Tokens) {
    Show<ConvertDiamondUI>();
    Shot("bag_tokens");
}

TEST_F(BagGallery, AGiftCanBePreselected) {
    HoldEverything();
    SelectMutilItemsUI::Instance().ShowUI(ItemConfigMgr::Instance().GetConfig(kChest), 100201);
    SettledShot("bag_gift");
    // The preselected item 100201 has rank 3: 200,000,000 - 30,000,000 + 100,201.
    EXPECT_TRUE(IsShown("170100201/CheckSprite"));
}

TEST_F(BagWindows, AGiftBagWithAContentTheTableLacksListsNone) {
    HoldEverything();
    ItemConfigMgr::Instance().GetConfig(kChest)->GiftItem.push_back(999999);
    // The contents and their numbers are two lists read side by side, so both must grow together.
    // No row has the id 999999, and that one entry makes the window list none of the bag's
    // contents.
    ItemConfigMgr::Instance().GetConfig(kChest)->GiftItemNumber.push_back(1);
    SelectMutilItemsUI::Instance().ShowUI(ItemConfigMgr::Instance().GetConfig(kChest));
    Settle();
    EXPECT_TRUE(IsShown("SelectMutilItemsUI/TopContainer/NoThingContainer"));
    EXPECT_FALSE(IsShown("SelectMutilItemsUI/TopContainer/Scroll View/Grid"));
    EXPECT_EQ(test::ExpectError("could not find gift item in gift item config 100402"), 1);
}

TEST_F(BagGallery, ASingleGiftBagWaitsForTheChoice) {
    ItemGiftBagUseUI::Instance().ShowGiftBagItem(kChest);
    Settle();
    Tap("10001/RwdItemButton");
    Shot("bag_gift_single");
    EXPECT_EQ(ItemGiftBagUseUI::Instance().GetCheckItemId(), 100105U);
}

TEST_F(BagGallery, ThePickersCountStepsUpToTheSelectedItemAndOutlastsAnotherChoice) {
    SyncItems({{kPearl, 9}, {kTonic, 3}});
    std::pair<std::uint32_t, std::uint32_t> picked;
    const auto pick = [&](std::uint32_t id, std::uint32_t count) { picked = {id, count}; };
    const auto cellOf = [](std::uint32_t itemId) {
        const auto rank = static_cast<std::uint32_t>(ItemConfigMgr::Instance().GetConfig(itemId)->Rank);
        return Format("ItemSelectFrameUI/{0}", 200'000'000 + itemId - rank * 10'000'000);
    };
    ItemSelectFrameUI::Instance().ShowUI(pick, nullptr, 5, nullptr);
    Settle();
    // Up to the fewer of the need and the number held; down to 1, whatever is held.
    const struct {
        std::uint32_t select;
        const char* button;
        const char* count;
    } steps[] = {{kTonic, "AddTenButton", "3"}, {0, "MinusTenButton", "1"}, {0, "MinusOneButton", "1"},
                 {kPearl, "AddTenButton", "5"}, {kTonic, nullptr, "5"},     {0, "MinusOneButton", "4"},
                 {0, "AddOneButton", "3"}};
    // With a need of 5, the limit is 3 for the tonic and 5 for the pearl, of which 9 are held.
    // Choosing an item leaves the count alone, so the tonic chosen after the pearl still shows 5.
    // One fewer gives 4, and one more is held to the tonic's limit and gives 3. A select of 0
    // keeps the choice, and a null button taps none.
    for (const auto& [select, button, count] : steps) {
        if (select != 0) {
            Tap(cellOf(select));
        }
        if (button != nullptr) {
            Tap(Format("ItemSelectFrameUI/{0}", button));
        }
        EXPECT_EQ(TextOf("BuyCntLabel"), count) << select << " " << (button ? button : "");
    }
    Tap(cellOf(kPearl));
    Tap("AddTenButton");
    Tap(cellOf(kTonic));
    Shot("bag_picker");
    Tap("SelectButton");
    // Five are reported although three are held: the limit applies when a button is tapped, not
    // when an item is chosen.
    EXPECT_EQ(picked, std::pair(kTonic, 5U)) << "the count is not held to the item chosen last";

    // With a need of 0 the upper limit is 0, so a step up stays there, while a step down still
    // ends at 1.
    ItemSelectFrameUI::Instance().ShowUI(pick, nullptr, 0, nullptr);
    Settle();
    Tap("ItemSelectFrameUI/AddOneButton");
    EXPECT_EQ(TextOf("BuyCntLabel"), "0");
    Tap("ItemSelectFrameUI/MinusOneButton");
    EXPECT_EQ(TextOf("BuyCntLabel"), "1");
}

TEST_F(BagGallery, Choosing) {
    HoldEverything();
    // The filter admits each item, and the choice itself is ignored.
    SelectItemUI::Instance().ShowUI([](Ref<ItemConfig>) { return true; }, [](Ref<ItemConfig>) {});
    SettledShot("bag_choose");
}

TEST_F(BagWindows, AConversionWritesTheCountIntoTheResultChosenAndTheListKeepsIt) {
    constexpr char kList[] = "ItemConvertUI/RightContainer/ScrollView/Grid";
    SyncItems({{kPearl, 8}});
    ItemConvertUI::Instance().Show(ItemConfigMgr::Instance().GetConfig(kPearl));
    Settle();
    Tap("ItemConvertUI/MaxButton");
    // Eight pearls make 4 crystals, two for one. Choosing the second result rewrites the count in
    // the top pane: the same 4 conversions give 80 diamonds, 20 for each.
    EXPECT_EQ(TextOf("ItemConvertUI/TopContainer/RwdItemWidget2/NumberLabel"), "4");
    Tap(Format("{0}/000001", kList));
    EXPECT_EQ(TextOf("ItemConvertUI/DownContainer/NumLabel"), "4/4");
    EXPECT_EQ(TextOf("ItemConvertUI/TopContainer/RwdItemWidget2/NumberLabel"), "80");
    // Pearls into crystals, or diamonds: the crystals keep the count they were last shown with.
    EXPECT_EQ(TextOf(Format("{0}/000000/RwdItemWidget/NumberLabel", kList)), "4");
    EXPECT_EQ(TextOf(Format("{0}/000001/RwdItemWidget/NumberLabel", kList)), "80");
}

TEST_F(BagWindows, DiamondsChosenFromARowThatNoLongerGivesThemAreRefused) {
    SyncItems({{kPearl, 8}});
    SyncBalances({{eCT_Gold, 1'000'000}});
    ItemConvertUI::Instance().Show(ItemConfigMgr::Instance().GetConfig(kPearl));
    Settle();
    Tap("ItemConvertUI/RightContainer/ScrollView/Grid/000001");
    // The row changes while the window is open and diamonds are already chosen, so the check has
    // to happen at the tap. The gold is plentiful, so a lack of it cannot be what stops the
    // conversion.
    ItemConvertConfigMgr::GetByOldItemId(kPearl).front()->ConvertDiamond = 0;
    Tap("ConverButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("cannot be converted into diamonds"));
}

TEST_F(BagGallery, AConversionCostBeyond32BitsIsNotAfforded) {
    SyncItems({{kPearl, 8}});
    SyncBalances({{eCT_Gold, 1000}});
    ItemConvertUI::Instance().Show(ItemConfigMgr::Instance().GetConfig(kPearl));
    SettledShot("bag_convert");
    // The most that can be made from 8 pearls is 4, and 4 times 2^30 is 2^32. In 32 bits that cost
    // would be 0 and the 1000 gold would seem enough; the refusal shows the product is wider.
    ItemConvertConfigMgr::GetByOldItemId(kPearl).front()->CostGold = 1 << 30;
    Tap("ItemConvertUI/MaxButton");
    Tap("ConverButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("enough gold"));
}

TEST_F(BagGallery, MergingAllNeedsTheGoldForAll) {
    SyncItems({{600001, 45}, {600000, 7}});
    SyncBalances({{eCT_Gold, 1500}});
    ItemPiecesMergeUI::Instance().Show(600001);
    SettledShot("bag_merge");
    // A pet is not counted in the bag, but the pane keeps its line for the count.
    EXPECT_TRUE(IsShown("ItemDetailBody/NumberTitleLabel"));
    EXPECT_FALSE(IsShown("ItemPiecesMergeUI/ItemSelectBody"));
    // The gold suffices for one merge but not for all that 45 pieces allow, so the cost is checked
    // for the whole number before anything is sent.
    Tap("SynthesisAllButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("enough gold"));
    Tap("CommonButton");
    RunFor(3);
    Shot("bag_switch");
    EXPECT_EQ(TextOf("FragmentSwitchUI/NumLabel"), "1/3");
}

TEST_F(BagWindows, MissingPiecesLeadToWhereToGetThem) {
    SyncItems({{600001, 7}});
    SyncBalances({{eCT_Gold, 1500}});
    ItemPiecesMergeUI::Instance().Show(600001);
    Settle();
    Tap("SynthesisButton");
    RunFor(1);
    EXPECT_FALSE(ItemPiecesMergeUI::Instance().IsVisible());
    EXPECT_TRUE(IsShown("GainApproachUI"));
}

// An error in the log fails the test: such rows are no error of the client's.
TEST_F(BagWindows, RowsThatTakeNoItemsOfferNothingAndSayNothing) {
    SyncItems({{kPearl, 8}});
    // A ratio of 0 would be a division by zero when the possible number is worked out. The window
    // offers "0/0" instead.
    ItemConvertConfigMgr::GetByOldItemId(kPearl).front()->ConvertRatio = {0, 0};
    ItemConvertUI::Instance().Show(ItemConfigMgr::Instance().GetConfig(kPearl));
    Settle();
    EXPECT_EQ(TextOf("ItemConvertUI/NumLabel"), "0/0");

    const Ref<ItemConfig> wisp = ItemConfigMgr::Instance().GetConfig(600001);
    // Merges that take 0 pieces could be repeated without end, so the recipe answers 0 times,
    // however many pieces are held.
    wisp->Param1 = 0;
    EXPECT_EQ(MergeRecipe::Of(*wisp)->TimesPossible(45), 0U);
}

TEST_F(BagWindows, AnItemOfNoExperienceMayStillBeFedAllAtOnce) {
    FeedALevel19Pet();
    // With 0 experience each, no number of items reaches the level cap, so the cap sets no limit.
    // The number held does: all 8 are chosen.
    ItemConfigMgr::Instance().GetConfig(kOatStar)->Param1 = 0;
    ItemAddPetExpUI::Instance().ShowUI(1, kOatStar);
    Settle();
    Tap("ItemAddPetExpUI/MaxButton");
    EXPECT_EQ(TextOf("ItemNumberWidget/UseCntLabel"), "8");
    EXPECT_EQ(TextOf("AddExpLabel"), "+ 0");
}

TEST_F(BagGallery, FeedingStopsAtTheLevelCapAndTheBarAtItsTarget) {
    FeedALevel19Pet();
    ItemAddPetExpUI& window = ItemAddPetExpUI::Instance();
    window.ShowUI(1, kOatStar);
    Settle();
    Tap("ItemAddPetExpUI/MaxButton");
    // One level is left and takes 250. Two items give 200 and fall short, so three are chosen,
    // which give 300; the other five would be wasted at the cap.
    EXPECT_EQ(TextOf("AddExpLabel"), "+ 300");
    Shot("bag_feed");

    // The same 300 as the server reports it: 250 lift the pet from 19 to 20 and 50 are left over.
    const auto change = MakeRef<MSG::MsgPetAddExpInfo>();
    change->fromLv = 19;
    change->toLv = 20;
    change->toExp = 50;
    const auto reply = MakeRef<MSG::MsgUseItemRes>();
    reply->itemId = kOatStar;
    reply->itemUseResult = MakeRef<MSG::MsgItemUseResult>();
    reply->itemUseResult->addExpInfo = MakeRef<MSG::MsgPetAddExpTotalInfo>();
    // The id of the fed pet's object, as set in FeedALevel19Pet, not its row in the table.
    reply->itemUseResult->addExpInfo->petId = 7;
    reply->itemUseResult->addExpInfo->changeInfo = change;
    window.ShowUseItemRes(reply);
    EXPECT_TRUE(window.IsChangingExp());
    // The bar moves over several frames. It must come to rest on the reply's 50 of 250 and the
    // capped level, without running on past its target.
    ASSERT_TRUE(RunUntil([&] { return !window.IsChangingExp(); }));
    EXPECT_EQ(TextOf("ExpProgressBar/NumberLabel"), "50/250");
    EXPECT_EQ(TextOf("LvLabel/NumberLabel"), "20(MAX)");
}

}  // namespace
}  // namespace wm
