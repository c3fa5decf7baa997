/*
 * Plays the item, hair and clothes stores through their windows against the sandbox server. ShowUI
 * takes the NPC's config id and fills the list from that NPC's rows; Settle lets the windows come
 * to rest, and Settle(server) brings the server into it. A test then taps cells and buttons by
 * text or path and compares what is listed, which requests went out and what the player holds. The
 * windows are singletons that can keep cells and a choice while hidden, so in several tests the
 * order of opening and closing is part of the case.
 */
#include "engine/gui/label.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/sample_items.h"
#include "items/trade/buy_item_ui.h"
#include "protocol/world/npc_store.pb.h"
#include "protocol/world/stylish.pb.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "sandbox/server/wire_log.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/tables.h"
#include "support/list_rest.h"
#include "support/log_check.h"
#include "world/npc/store/npc_hair_store_ui.h"
#include "world/npc/store/npc_store_config.h"
#include "world/npc/store/npc_store_talk_mgr.h"
#include "world/npc/store/npc_store_ui.h"
#include "world/npc/store/npc_stylish_store_ui.h"

namespace wm {
namespace {

using enum eCurrencyType;

constexpr std::uint32_t kShopkeeper = 100003;
constexpr std::uint32_t kHairdresser = 100004;
constexpr std::uint32_t kTailor = 100005;
constexpr std::uint32_t kDewTonic = 100100;
constexpr char kShopGrid[] = "NpcStoreUI/MallContainer/ItemContainer/ScrollView/Grid";
constexpr char kHairGrid[] = "NpcHairStoreUI/StylishContainer/StylishItemScrollView/Grid";
constexpr char kClothesGrid[] = "NpcStylishStoreUI/StylishContainer/StylishItemScrollView/Grid";

/// The stores against the sandbox, for a new boy with some gold and diamonds.
class NpcStores : public test::SandboxWindowTest {
protected:
    NpcStores() {
        EnterWorld([](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "setcurrency 1 5000");
            sandbox::RunGmCommand(session, "setcurrency 2 50");
        });
    }

    /// The shown cells' texts at `label`, in the order of the list.
    List<std::string> Listed(std::string_view grid, std::string_view label) const {
        // Hidden cells are left out, so a list's length is the number of cells on show.
        List<Handle<Node>> cells =
            test::Target(std::string(grid)).Require()->Children().FindAll([](const Handle<Node>& cell) {
                return cell->ActiveSelf();
            });
        // Names are compared as text, so the order of the list is kept only as long as the cells'
        // names sort that way.
        cells.Sort([](const Handle<Node>& a, const Handle<Node>& b) { return a->Name() < b->Name(); });
        List<std::string> texts;
        for (const Handle<Node>& cell : cells) {
            const Handle<Node> part = cell->Find(label);
            // A part that is missing and one hidden by a node above it both read as a dash, which
            // keeps each text at its cell's place.
            texts.push_back(part && part->ActiveInHierarchy() ? TextOf(part) : "-");
        }
        return texts;
    }

    int Sent(MsgTypes type) { return server.Wire().Count(type); }
};

using NpcStoreGallery = NpcStores;

TEST_F(NpcStores, TheShopListsDiamondsFirstThenRanksAndHidesWhatIsLocked) {
    NpcStoreUI::Instance().ShowUI(kShopkeeper);
    Settle();
    // The comparison is for the full list, so an extra or locked ware that shows up fails it as
    // surely as a wrong order.
    EXPECT_EQ(Listed(kShopGrid, "NameLabel"),
              List<std::string>({"Dusk Star Seed", "Waking Feather", "Winged Seed", "Brook Tonic", "Mint Sip",
                                 "Oat Star", "Lantern Seed", "Dew Tonic"}));
}

TEST_F(NpcStores, ABuyCostsCountTimesPriceAndAShortageSendsNothing) {
    NpcStoreUI::Instance().ShowUI(kShopkeeper);
    Settle();
    const std::uint32_t held = ItemMgr::Instance().GetItemNumber(kDewTonic);
    TapText("Dew Tonic");
    Settle();
    ASSERT_TRUE(BuyItemUI::Instance().IsVisible());
    BuyItemUI::Instance().SetBuyNumber(3);
    Tap("BuyItemUI/BuyButton");
    Settle(server);
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kDewTonic), held + 3);
    // Three at 300 cost 900, which leaves 4,100 of the 5,000 set up by the fixture.
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCT_Gold), 4100U);
    EXPECT_TRUE(Shows("Bought!"));

    // 999 at 300 are far more than the 4,100 left.
    BuyItemUI::Instance().SetBuyNumber(999);
    Tap("BuyItemUI/BuyButton");
    Settle(server);
    // Still the one request of the first purchase: the shortage is found before anything is sent.
    EXPECT_EQ(Sent(MSG_NPC_STORE_BUY_REQ), 1);
    EXPECT_TRUE(Shows("enough gold"));
}

TEST_F(NpcStores, TheShopListComesToRestWithItsTopRowAtTheTop) {
    NpcStoreUI::Instance().ShowUI(kShopkeeper);
    Settle();
    RunFor(1);
    const auto view = test::Target("NpcStoreUI/MallContainer/ItemContainer/ScrollView").Require();
    EXPECT_TRUE(test::ListBeginsAtItsStart(*view->Get<ScrollView>(), *view->Find("Grid")));
}

// The list is only ever filled from rows, so an NPC without any leaves the last one's standing.
TEST_F(NpcStores, AnNpcWithoutGoodsLeavesTheListAsItWas) {
    NpcStoreUI::Instance().ShowUI(kShopkeeper);
    Settle();
    const List<std::string> shown = Listed(kShopGrid, "NameLabel");
    NpcStoreUI::Instance().SetVisible(false);
    Settle();
    NpcStoreUI::Instance().ShowUI(7);
    Settle();
    test::ExpectError("no config key 7");
    EXPECT_TRUE(NpcStoreUI::Instance().IsVisible());
    EXPECT_EQ(Listed(kShopGrid, "NameLabel"), shown);
}

// A store opened without its NPC opens all the same, on NPC 0, whose rows are missed in the log.
TEST_F(NpcStores, AStoreOpenedWithoutItsNpcOpensOnNpcZero) {
    for (BaseUI* store : List<BaseUI*>{&NpcStoreUI::Instance(), &NpcHairStoreUI::Instance(),
                                       &NpcStylishStoreUI::Instance()}) {
        store->SetVisible(true);
        Settle();
        EXPECT_TRUE(store->IsVisible()) << store->ResourceName();
        EXPECT_GE(test::ExpectError("no config key 0"), 1) << store->ResourceName();
        store->SetVisible(false);
        Settle();
    }
}

TEST_F(NpcStores, TheTalkRecordFollowsTheLastSync) {
    const auto talked = [](std::uint32_t kind, std::uint32_t npc) {
        const auto info = MakeRef<MSG::MsgNpcStoreTalkInfo>();
        info->talkType = kind;
        info->npcCfgId = npc;
        return info;
    };
    MSG::MsgNpcStoreTalkSync sync;
    sync.npcStoreTalkInfo = {talked(2, kShopkeeper), talked(0, kTailor)};
    Receive(MSG_NPCSTORETALK_SYNC, sync);
    NpcStoreTalkMgr& record = NpcStoreTalkMgr::Instance();
    EXPECT_TRUE(record.IsNpcTalked(eNpcStoreTalkType::eNSTT_Item, kShopkeeper));
    EXPECT_TRUE(record.IsNpcTalked(eNpcStoreTalkType::eNSTT_None, kTailor));
    // A record counts for its kind and its NPC together: the shopkeeper was sent with kind 2,
    // which is eNSTT_Item, so asking under eNSTT_Stylish finds nothing.
    EXPECT_FALSE(record.IsNpcTalked(eNpcStoreTalkType::eNSTT_Stylish, kShopkeeper));
    // An empty sync clears the record, since a sync replaces what the one before it said.
    Receive(MSG_NPCSTORETALK_SYNC, MSG::MsgNpcStoreTalkSync());
    EXPECT_FALSE(record.IsNpcTalked(eNpcStoreTalkType::eNSTT_Item, kShopkeeper));
}

TEST_F(NpcStores, TheHairdresserFillsTwelvePlacesAndChangesTheWornStyle) {
    NpcHairStoreUI& window = NpcHairStoreUI::Instance();
    window.ShowUI(kHairdresser);
    Settle();
    // Five styles for boys and seven empty places; the worn one, the starter's Tousled, is chosen.
    const List<std::string> names = Listed(kHairGrid, "InfoContainer/NameContainer/NameLabel");
    EXPECT_EQ(names, List<std::string>({"Tousled", "Neat Side Part", "Copper Curls", "Sunny Tousle",
                                        "Silver Part", "-", "-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(window.GetHairCfgId(), 1U);

    TapText("Sunny Tousle");
    Settle();
    Tap("NpcHairStoreUI/BuyButton");
    Settle();
    TapText("Cancel");
    // The server gets its time although nothing is expected, so that a request sent by mistake
    // would be counted.
    Settle(server);
    EXPECT_EQ(Sent(MSG_WEARSTYLISH_CHANGEHAIR_REQ), 0);
    Tap("NpcHairStoreUI/BuyButton");
    Settle();
    TapText("OK");
    Settle(server);
    EXPECT_EQ(Sent(MSG_WEARSTYLISH_CHANGEHAIR_REQ), 1);
    EXPECT_FALSE(window.IsVisible());
    // Read from the server's own record of the role, so the change was accepted there and not
    // merely shown.
    server.WithSession(
        [](sandbox::Session& session) { EXPECT_EQ(sandbox::RoleOf(session).avatar.hair, 4U); });
}

// Cells stay while the window lives: the first one's styles are still listed beside the second one's.
TEST_F(NpcStores, ASecondHairdresserListsItsStylesBesideTheFirstOnes) {
    // A column with an equals sign has a default for empty cells: the first row is style 1 of NPC
    // 1 for sex 1 with Param 1, paid in currency 1 at a cost of 10.
    test::FillTable<NpcHairStoreConfigMgr>(
        "ID|NpcId|SexType=1|Param|CostCurrencyType=1|CostNumber=10|Name|Desc",
        {"1|1|1|1|||Tousled|", "2|1|1|3|||Copper Curls|", "3|2|1|4|||Sunny Tousle|"});
    NpcHairStoreUI& window = NpcHairStoreUI::Instance();
    window.ShowUI(1);
    Settle();
    TapText("Copper Curls");
    window.SetVisible(false);
    Settle();
    window.ShowUI(2);
    Settle();
    EXPECT_EQ(Listed(kHairGrid, "InfoContainer/NameContainer/NameLabel").FindAll([](const std::string& name) {
        return name != "-";
    }),
              List<std::string>({"Tousled", "Copper Curls", "Sunny Tousle"}));
    // The second NPC fills twelve places with one style and eleven blanks, and the two styles of
    // the first stay beside them: 12 + 2 = 14.
    EXPECT_EQ(Listed(kHairGrid, "InfoContainer/NameContainer/NameLabel").Count(), 14);
    // The worn Tousled is not offered here: nothing is selected, and the last choice stands.
    test::ExpectError("no config key 0");
    EXPECT_EQ(window.GetHairCfgId(), 2U);
}

TEST_F(NpcStores, TheHairChoiceOutlivesTheStoreWhenTheWornStyleIsNotOffered) {
    // Neither row has Param 1, the worn style, so opening the store selects nothing and looks up
    // id 0, which the log reports.
    test::FillTable<NpcHairStoreConfigMgr>(
        "ID|NpcId|SexType=1|Param|CostCurrencyType=1|CostNumber=10|Name|Desc",
        {"2|1|1|3|||Copper Curls|", "3|1|1|4|||Sunny Tousle|"});
    NpcHairStoreUI& window = NpcHairStoreUI::Instance();
    window.ShowUI(1);
    Settle();
    test::ExpectError("no config key 0");
    TapText("Copper Curls");
    window.SetVisible(false);
    Settle();
    window.ShowUI(1);
    Settle();
    test::ExpectError("no config key 0");
    EXPECT_EQ(window.GetHairCfgId(), 2U);
    EXPECT_TRUE(IsShown("NpcHairStoreUI/BuyButton"));
    EXPECT_EQ(TextOf("NpcHairStoreUI/BuyButton/CostNumberLabel"), "10");
    // No cell was tapped since the store was opened again: the remembered choice alone has to be
    // enough for the purchase.
    Tap("NpcHairStoreUI/BuyButton");
    Settle();
    TapText("OK");
    Settle(server);
    EXPECT_EQ(Sent(MSG_WEARSTYLISH_CHANGEHAIR_REQ), 1);
}

TEST_F(NpcStores, TheTailorOpensOnTheFirstKindItSellsAndTrousersTakeShorts) {
    // The rows end after StylishId, and the columns left out take their defaults, among them an
    // UnlockType of 0. NPC 1 sells three pieces and no hat, NPC 2 a single one.
    test::FillTable<NpcStylishStoreConfigMgr>(
        "ID|NpcId|StylishId|CurrencyType=1|Price=10|UnlockType=0|Param1=0|UnlockTips",
        {"1|1|10402", "2|1|10502", "3|1|10902", "4|2|10901"});
    NpcStylishStoreUI& window = NpcStylishStoreUI::Instance();
    window.ShowUI(1);
    Settle();
    EXPECT_FALSE(IsShown("NpcStylishStoreUI/StylishContainer/StylishTypeScrollView/1HatWidget"));
    EXPECT_EQ(window.GetCurStylishWidgetType(), eStylishTypeWidgetType::eSTWT_Body);
    EXPECT_EQ(Listed(kClothesGrid, "ItemNameLabel"), List<std::string>({"Cosy Hoodie"}));
    // Opening the store lists pieces but chooses none, so the button asks for a choice instead of
    // buying.
    Tap("NpcStylishStoreUI/BuyButton");
    Settle();
    EXPECT_TRUE(Shows("Pick a piece"));

    window.SetVisible(false);
    Settle();
    // Only trinkets: their list shows, though their tab never does.
    window.ShowUI(2);
    Settle();
    EXPECT_EQ(window.GetCurStylishWidgetType(), eStylishTypeWidgetType::eSTWT_Accessory);
    EXPECT_EQ(Listed(kClothesGrid, "ItemNameLabel"), List<std::string>({"Round Glasses"}));
}

TEST_F(NpcStores, ALockedPieceShowsItsTipAndIsNotSold) {
    NpcStylishStoreUI& window = NpcStylishStoreUI::Instance();
    window.ShowUI(kTailor);
    Settle();
    window.SelectStylishWidgetType(eStylishTypeWidgetType::eSTWT_Body, true);
    Settle();
    TapText("Summer Shirt");
    Settle();
    // The tip is shown on choosing the piece and the refusal on buying it; both happen without a
    // request.
    EXPECT_TRUE(Shows("After the meadow gym"));
    Tap("NpcStylishStoreUI/BuyButton");
    Settle(server);
    EXPECT_TRUE(Shows("not for sale to you yet"));
    EXPECT_EQ(Sent(MSG_NPC_STYLISH_STORE_BUY_REQ), 0);

    TapText("Cosy Hoodie");
    Tap("NpcStylishStoreUI/BuyButton");
    Settle(server);
    EXPECT_EQ(Sent(MSG_NPC_STYLISH_STORE_BUY_REQ), 1);
    // The choice survives the purchase, and it is the id of the store's row, not the StylishId of
    // the piece.
    EXPECT_EQ(window.GetSelectedCfgId(), 3U);
}

TEST_F(NpcStores, AnOwnedPieceShowsItsMarkInPlaceOfItsPriceAndIsNotSoldAgain) {
    MSG::MsgBagStylishItemSync owned;
    owned.stylishStoreId = {10202};
    // Ownership arrives before the window opens, so the cells are already marked when they are
    // first filled.
    Receive(MSG_BAGSTYLISH_ITEM_SYNC, owned);
    NpcStylishStoreUI::Instance().ShowUI(kTailor);
    Settle();
    EXPECT_EQ(Listed(kClothesGrid, "HadBuyContainer/Label"), List<std::string>({"Owned", "-"}));
    // The two lists complement each other: the owned piece has a mark and a dash for its price,
    // the other a dash and its price of 40.
    EXPECT_EQ(Listed(kClothesGrid, "CostContainer/CostLabel"), List<std::string>({"-", "40"}));
    TapText("Painter's Beret");
    Tap("NpcStylishStoreUI/BuyButton");
    Settle(server);
    EXPECT_TRUE(Shows("You already own Painter's Beret."));
    EXPECT_EQ(Sent(MSG_NPC_STYLISH_STORE_BUY_REQ), 0);
}

// Takes pictures and compares no values itself. Each store is hidden before the next opens, so
// that they do not overlap, and in the hair and clothes stores a piece is tapped first, so their
// pictures show one chosen.
TEST_F(NpcStoreGallery, Stores) {
    NpcStoreUI::Instance().ShowUI(kShopkeeper);
    Settle();
    ShotAtEveryShape("npc_item_store");
    NpcStoreUI::Instance().SetVisible(false);
    NpcHairStoreUI::Instance().ShowUI(kHairdresser);
    Settle();
    TapText("Copper Curls");
    Settle();
    ShotAtEveryShape("npc_hair_store");
    NpcHairStoreUI::Instance().SetVisible(false);
    NpcStylishStoreUI::Instance().ShowUI(kTailor);
    Settle();
    TapText("Painter's Beret");
    Settle();
    ShotAtEveryShape("npc_stylish_store");
}

}  // namespace
}  // namespace wm
