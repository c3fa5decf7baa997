/*
 * Pushes item and currency syncs into the managers and checks bag counts, red points, balance
 * listeners and the item panel. Item syncs merge by id into what the bag already holds, so later
 * steps of a test build on earlier ones. The panel tests sync an item first, then wrap its bag
 * record in an entry and show it.
 */
#include "config/item_config.h"
#include "core/edition.h"
#include "engine/scene/node.h"
#include "items/bag/bag_ui_item_info.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/sample_items.h"
#include "items/widgets/bag_item_info_widget.h"
#include "items/widgets/item_widget.h"
#include "login/login_mgr.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/redpoint_mgr.h"

namespace wm {
namespace {

using enum eCurrencyType;
using test::SyncBalances;
using test::SyncItems;

constexpr std::uint32_t kSeed = 100000;
constexpr std::uint32_t kWingedSeed = 100001;
constexpr std::uint32_t kTonic = 100100;
constexpr std::uint32_t kShard = 100300;
constexpr std::uint32_t kScroll = 200001;
constexpr std::uint32_t kWisp = 600001;

using Items = test::WindowTest;
using ItemGallery = test::WindowTest;

// Looks the item up at the moment of the call, so sync the id into the bag first.
Ref<BagUIItemInfo> EntryOf(std::uint32_t itemId) {
    const auto entry = MakeRef<BagUIItemInfo>();
    entry->itemInfo = ItemMgr::Instance().GetItemInfo(itemId);
    return entry;
}

TEST_F(Items, SyncsReplaceCountsAndADisconnectEmptiesTheBag) {
    const ItemMgr& bag = ItemMgr::Instance();
    SyncItems({{kTonic, 1}, {kSeed, 3}, {kWingedSeed, 2}});
    SyncItems({{kSeed, 9}, {kSeed, 7}, {kTonic, 0}});
    EXPECT_FALSE(bag.IsContain(kTonic));
    // An id absent from a sync keeps its count and the last duplicate wins: 7 seeds plus the 2
    // winged ones from the first sync make 9.
    EXPECT_EQ(bag.GetItemNumberByItemType(eItemType::eIT_Ball), 9U);
    EXPECT_EQ(bag.GetFirstItemIdByItemType(eItemType::eIT_Ball), kSeed);

    test::AllowErrors("no config key 7");
    SyncItems({{7, 4}});
    // An id without config is still counted, but it does not make the bag report the unknown type.
    EXPECT_EQ(bag.GetItemNumber(7), 4U);
    EXPECT_FALSE(bag.IsContainItemType(eItemType::eIT_Unknow));

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_TRUE(bag.GetAllItemInfo().empty());
}

TEST_F(Items, RedPointsNeedBothThePiecesAndTheGold) {
    const auto lit = [] {
        return std::pair(RedpointMgr::Instance().GetValue(eRedpointType::ItemSynthesizable),
                         RedpointMgr::Instance().GetValue(eRedpointType::FragmentSynthesizable));
    };
    SyncItems({{kShard, 5}, {kWisp, 20}});
    EXPECT_EQ(lit(), std::pair(false, false));
    SyncBalances({{eCT_Gold, 999}});
    // Five shards are enough at 999 gold, while the 20 wisps need 1000. Dropping to 4 shards
    // afterwards swaps the two lights.
    EXPECT_EQ(lit(), std::pair(true, false));
    SyncBalances({{eCT_Gold, 1000}});
    SyncItems({{kShard, 4}});
    EXPECT_EQ(lit(), std::pair(false, true));

    Edition::SetVest(true);
    SyncItems({{kShard, 5}});
    EXPECT_EQ(lit(), std::pair(false, false));
    // The vest edition turns off both lights, yet the wisps themselves still pass the synthesis
    // check.
    EXPECT_TRUE(ItemMgr::Instance().IsFragmentSynthesizable(kWisp));
}

TEST_F(Items, ListenersSeeEveryBalanceOfASync) {
    CurrencyMgr& currencies = CurrencyMgr::Instance();
    const Tracked listener;
    List<std::uint64_t> seen;
    currencies.OnCurrencyChangeAction.Add(
        &listener, [&](eCurrencyType) { seen.push_back(currencies.GetCurrencyNumber(eCT_Diamond)); });
    SyncBalances({{eCT_Gold, 1}, {eCT_Diamond, 5'000'000'000}});
    // Two balances give two calls, and both read the new diamonds, so the whole sync is stored
    // before listeners run. The amount also exceeds 32 bits.
    EXPECT_EQ(seen, List<std::uint64_t>(2, 5'000'000'000));

    EXPECT_EQ(currencies.GetCurrencyNumber(static_cast<eCurrencyType>(20)), 0U);
    test::ExpectError("no currency 20");
}

TEST_F(Items, ThePanelOffersWhatFitsTheItem) {
    Open("ui/itemgallery");
    BagItemInfoWidget panel(Find("ItemInfoContainer"));
    const struct {
        std::uint32_t itemId;
        bool use;
        bool sale;
    } cases[] = {{kTonic, true, true}, {kScroll, false, false}, {kSeed, false, true}, {kShard, true, true}};
    for (const auto& [itemId, use, sale] : cases) {
        SyncItems({{itemId, 2}});
        panel.ShowItem(EntryOf(itemId));
        EXPECT_EQ(IsShown("UseButton"), use) << itemId;
        EXPECT_EQ(IsShown("SaleButton"), sale) << itemId;
    }

    test::AllowErrors("no config key 7");
    SyncItems({{7, 1}});
    panel.ShowItem(EntryOf(7));
    EXPECT_EQ(TextOf("NameTitleLabel/NameLabel"), "");
    Tap("UseButton");
}

TEST_F(ItemGallery, IconsAndPanel) {
    Open("ui/itemgallery");
    const List<Ref<ItemConfig>> items = ItemConfigMgr::Instance().config.Values();
    // The grid's cells end this loop, not the item list; cells beyond the last configured item are
    // hidden.
    for (int index = 0; const Handle<Node> cell = Find("ItemGallery/Grid")->Find(Format("Item{0}", index));
         ++index) {
        cell->SetActive(items.HasIndex(index));
        if (items.HasIndex(index)) {
            // Varies the counts between 1 and 30: index 5 gives 35 % 30 + 1 = 6.
            SyncItems({{items[index]->ID, index * 7 % 30 + 1}});
            ItemWidget(cell).Refresh(items[index]);
        }
    }
    SyncBalances({{eCT_Gold, 5000}});
    SyncItems({{kWisp, 24}});
    BagItemInfoWidget panel(Find("ItemInfoContainer"));
    panel.ShowItem(EntryOf(kWisp));
    Step();
    Shot("items");
}

}  // namespace
}  // namespace wm
