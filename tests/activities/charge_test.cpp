/*
 * Checks the client managers behind paid and event activities without opening any window. The
 * fixture initialises the network, login and manager singletons; a test then builds a protocol
 * message, hands it to Deliver and asks the manager what it now holds. Several tests push twice,
 * because whether a push merges with the earlier state or replaces it differs from manager to
 * manager. Disconnects go through LoginMgr, and update callbacks are counted to show which changes
 * are announced.
 */
#include "activities/activity_type.h"
#include "activities/charge/charge_config.h"
#include "activities/charge/charge_mgr.h"
#include "activities/charge/first_charge_reward_config.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/info/activity_info_mgr.h"
#include "activities/info/activity_tool.h"
#include "activities/lottery/lottery_mgr.h"
#include "activities/luck_wheel/luck_wheel_mgr.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/lottery.pb.h"
#include "protocol/activity/luck_wheel.pb.h"
#include "protocol/activity/month_card.pb.h"
#include "protocol/world/stylish.pb.h"
#include "social/fashion/stylish_bag_mgr.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

class Charge : public testing::Test {
protected:
    // The managers are initialised before a test delivers anything to them. The table has exactly
    // two first charge sets, 1 and 2, and these are what "all taken" is measured against in the
    // tests below.
    Charge() {
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        charge.Init();
        cards.Init();
        activities.Init();
        test::FillTable<FirstChargeRewardConfigMgr>("ID|Tab|TotalChargeNumber|PetItem=0|ItemId|ItemNumber",
                                                    {"1|1|1||100100|1", "2|2|5||100101|1"});
    }

    // Sends counts by charge ID and the IDs of the sets already taken. The paid amount is fixed at
    // 6, so that a later 0 shows it was cleared.
    static void SyncCharge(const List<std::pair<std::uint32_t, std::uint32_t>>& counts,
                           const List<std::uint32_t>& taken) {
        MSG::MsgChargeUserInfoSync sync;
        for (const auto& [id, number] : counts) {
            const auto count = MakeRef<MSG::MsgChargeUserInfo>();
            count->chargeId = id;
            count->chargeNumber = number;
            sync.chargeInfo.push_back(count);
        }
        sync.chargeCurrencyNumber = 6;
        sync.hadGetFirstChargeRwdCfgId = taken;
        test::Deliver(MSG_CHARGE_USER_CHARGE_INFO_SYNC, sync);
    }

    // Returns the record by reference so that a test can still add descriptions or reward boxes to
    // it before delivery.
    static Ref<MSG::MsgActivityInfo> Activity(eActivityType type, bool isOpen, std::uint32_t number) {
        const auto activity = MakeRef<MSG::MsgActivityInfo>();
        activity->atyType = static_cast<std::uint32_t>(type);
        activity->isOpen = isOpen;
        activity->atyParam = number;
        return activity;
    }

    ChargeMgr& charge = ChargeMgr::Instance();
    MonthCardMgr& cards = MonthCardMgr::Instance();
    ActivityInfoMgr& activities = ActivityInfoMgr::Instance();
    Tracked listener;
};

// The second push leaves out charge 1, whose count stays 2, and sends 3 for charge 7, which
// replaces the 1 instead of adding up to 4. With only set 1 taken, "all" is still false.
TEST_F(Charge, SyncsMergeCountsAndOnlyTheSyncMarksASetTaken) {
    SyncCharge({{1, 2}, {7, 1}}, {});
    SyncCharge({{7, 3}}, {1});
    EXPECT_EQ(charge.GetChargeNumber(1), 2U);
    EXPECT_EQ(charge.GetChargeNumber(7), 3U);
    EXPECT_FALSE(charge.IsGetAllFirstChargeRwd());

    // The grant names set 2, yet the set stays unmarked until a charge sync lists it among the
    // taken ones.
    MSG::MsgChargeFirstChargeRewardSync granted;
    granted.firstChargeRwdCfgId = 2;
    test::Deliver(MSG_CHARGE_FIRSTCHARGEREWARD_SYNC, granted);
    EXPECT_FALSE(charge.IsGetFirstChargeRwd(2));
    SyncCharge({}, {1, 2});
    EXPECT_TRUE(charge.IsGetAllFirstChargeRwd());
}

// The state is filled first, with both sets taken, so that the zeros afterwards prove a reset and
// not merely a fresh manager.
TEST_F(Charge, ADisconnectForgetsTheStateSilently) {
    SyncCharge({{1, 2}}, {1, 2});
    int updates = 0;
    // The callback is added after the first sync, so a count above 0 could only come from the
    // disconnect.
    charge.OnChargeInfoAction.Add(&listener, [&] { ++updates; });
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(charge.GetChargeNumber(1), 0U);
    EXPECT_EQ(charge.GetPayRealCurrencyNumber(), 0U);
    EXPECT_FALSE(charge.IsGetAllFirstChargeRwd());
    EXPECT_EQ(updates, 0) << "the next login's sync tells the windows";
}

TEST_F(Charge, TheFirstCardOfATypeCountsAndNoDaysIsNoCard) {
    EXPECT_FALSE(cards.IsHaveForeverCard());
    MSG::MsgMonthCardInfoSync sync;
    // Type 1 comes twice, first with 0 days and then with 9. The first record wins and has no days
    // left, so type 1 counts as no card despite the 9; type 2 with 3 days does count.
    for (const auto& [type, days] : {std::pair{1u, 0u}, {1u, 9u}, {2u, 3u}}) {
        const auto card = MakeRef<MSG::MsgMonthDiamondInfo>();
        card->type = type;
        card->leftDay = days;
        sync.monthDiamond.push_back(card);
    }
    test::Deliver(MSG_MONTHCARD_INFO_SYNC, sync);
    EXPECT_FALSE(cards.IsHaveMonthCard(1));
    EXPECT_TRUE(cards.IsHaveMonthCard(2));
    EXPECT_FALSE(cards.IsHaveMonthCard(3));
    // An unknown type still gives a record that can be read, with type 0, and not null.
    EXPECT_EQ(cards.GetMonthCardInfo(3)->type, 0U);
}

TEST_F(Charge, TheActivityListIndexesTheFirstOfATypeAndSearchesAllByNumber) {
    // Asked before any list has arrived, the answer is simply false.
    EXPECT_FALSE(activities.IsOpenAtyNumber(eActivityType::eATT_Level, 4));
    MSG::MsgActivityInfoRes list;
    // Both records are of the Level type. Lookup by type takes the first, which is closed and has
    // number 3, while the search by number also reaches the second, which is open with number 4.
    list.msgAtyInfos = {Activity(eActivityType::eATT_Level, false, 3),
                        Activity(eActivityType::eATT_Level, true, 4)};
    const auto desc = MakeRef<MSG::MsgActivityRwdTypeDesc>();
    desc->atyRwdType = 1;
    desc->atyRwdTypeDesc = "Climb";
    list.msgAtyInfos[0]->msgRwdTypeDesc.push_back(desc);
    test::Deliver(MSG_ACTIVITY_INFO_RES, list);

    EXPECT_EQ(activities.GetMsgActivityInfo(5)->atyParam, 3U);
    EXPECT_FALSE(activities.IsOpen(eActivityType::eATT_Level));
    EXPECT_TRUE(activities.IsOpenAtyNumber(eActivityType::eATT_Level, 4));
    EXPECT_EQ(activities.GetMsgAtyDesc(5, 1), "Climb");
    // Two kinds of absence are kept apart: a known activity without a text for that reward type
    // gives an empty string, an unknown activity gives nullopt.
    EXPECT_EQ(activities.GetMsgAtyDesc(5, 2), "");
    EXPECT_EQ(activities.GetMsgAtyDesc(6, 1), std::nullopt);

    // A new list replaces the old one whole, so an empty list removes the activity.
    test::Deliver(MSG_ACTIVITY_INFO_RES, MSG::MsgActivityInfoRes());
    EXPECT_FALSE(activities.GetMsgActivityInfo(5));
}

// One callback is kept for the type. The second request displaces the first, and the single reply
// reaches the second caller alone.
TEST_F(Charge, ADetailTextGoesToTheLastCaller) {
    std::string first;
    std::string second;
    activities.ActivityDetailInfoReq(eActivityType::eATT_Hunting,
                                     [&](const std::string& text) { first = text; });
    activities.ActivityDetailInfoReq(eActivityType::eATT_Hunting,
                                     [&](const std::string& text) { second = text; });
    MSG::MsgActivityDetailInfoRes reply;
    reply.atyType = 11;
    reply.atyDetailInfo = "Hunt well";
    test::Deliver(MSG_ACTIVITY_DETAIL_INFO_RES, reply);
    EXPECT_EQ(first, "");
    EXPECT_EQ(second, "Hunt well");
}

TEST_F(Charge, ThingsThatAreNoRewardLeaveNoEmptyPlaces) {
    const auto thing = [](std::uint32_t type, std::uint32_t first, std::uint32_t second) {
        const auto made = MakeRef<MSG::MsgActivityThingRewardItem>();
        made->atyThingRwdType = type;
        made->thingParam1 = first;
        made->thingParam2 = second;
        return made;
    };
    // Of four things the choice and the unknown type 99 are no rewards. They are left out
    // altogether, so the rune moves up to place 1 and keeps its second parameter 2.
    const RewardList rewards = ActivityTool::GetRewardItemByThingList(
        {thing(eART_Gold, 500, 0), thing(eART_ChooseRwdId, 1, 0), thing(eART_RuneId, 3, 2), thing(99, 1, 1)});
    ASSERT_EQ(rewards.Count(), 2);
    EXPECT_EQ(rewards[0]->rwdType, eRewardItemType::eRTT_Gold);
    EXPECT_EQ(rewards[0]->number, 500U);
    EXPECT_EQ(rewards[1]->rwdType, eRewardItemType::eRTT_Rune);
    EXPECT_EQ(rewards[1]->param2, 2U);
}

TEST_F(Charge, TheLuckWheelOffersADueBoxAndListsWinsNewestFirst) {
    LuckWheelMgr& wheel = LuckWheelMgr::Instance();
    wheel.Init();
    // Before anything is pushed a box reads as already claimed, which keeps the window from
    // offering one too early.
    EXPECT_TRUE(wheel.IsGetBoxRwdId(1));
    EXPECT_FALSE(wheel.IsCanGetBoxRwd());

    MSG::MsgActivityInfoRes list;
    list.msgAtyInfos = {Activity(eActivityType::eATT_LuckWheel, true, 1)};
    for (const auto& [boxId, draws] : {std::pair{1u, 5.0F}, {2u, 10.0F}}) {
        const auto box = MakeRef<MSG::MsgActivityRewardItem>();
        box->atyRwdType = 1;
        box->atyRwdId = boxId;
        box->condition1 = draws;
        list.msgAtyInfos[0]->msgAtyRwdItem.push_back(box);
    }
    test::Deliver(MSG_ACTIVITY_INFO_RES, list);
    MSG::MsgLuckWheelSync sync;
    // At 7 draws the box of 5 is due but claimed and the box of 10 is not due. Raising the count
    // to 10 with the same claim list makes the second box the one on offer.
    sync.atydrawnumber = 7;
    sync.getBoxRwdId = {1};
    test::Deliver(MSG_LUCKWHEEL_SYNC, sync);
    EXPECT_FALSE(wheel.IsCanGetBoxRwd()) << "the box of 5 draws is claimed, that of 10 not yet due";
    sync.atydrawnumber = 10;
    test::Deliver(MSG_LUCKWHEEL_SYNC, sync);
    EXPECT_TRUE(wheel.IsCanGetBoxRwd());

    MSG::MsgLuckyWheelServerPlayerGetRwdRes wins;
    for (const char* name : {"Ash", "Bea"}) {
        const auto win = MakeRef<MSG::MsgLuckyWheelServerPlayerRwdInfo>();
        win->playerName = name;
        wins.serverPlayerRwdInfo.push_back(win);
    }
    test::Deliver(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_RES, wins);
    // Every new entry goes to the front: Ash, then Bea, then 3, then 4. Read from the start the
    // list is 4, 3, Bea, Ash.
    wheel.HandMadeNotice({3, 4});
    const auto& listed = wheel.GetPlayerRwdInfo();
    ASSERT_EQ(listed.Count(), 4);
    EXPECT_EQ(listed[0]->atyRwdId, 4U);
    EXPECT_EQ(listed[1]->atyRwdId, 3U);
    EXPECT_EQ(listed[2]->playerName, "Bea");
}

TEST_F(Charge, ALotteryLineIsCompleteWhenItsFiveCellsAreDrawn) {
    LotteryMgr& lottery = LotteryMgr::Instance();
    lottery.Init();
    MSG::MsgLotteryInfoSync sync;
    // In a grid of five by five the centre is cell 12: row 2 times 5 plus column 2.
    constexpr std::uint32_t kCentre = 12;
    for (std::uint32_t index = 0; index < eLC_NumberCnt; ++index) {
        const auto cell = MakeRef<MSG::MsgLotteryNumberInfo>();
        cell->index = index;
        cell->isGet = index != kCentre;
        sync.numberInfo.push_back(cell);
    }
    test::Deliver(MSG_LOTTERY_INFO_SYNC, sync);
    // Every line through the centre lacks it: row 2, both diagonals and column 2.
    for (std::uint32_t line = 0; line < eLC_RwdCnt; ++line) {
        const bool crossesCentre = line == 2 || line == 5 || line == 8 || line == 11;
        EXPECT_EQ(lottery.IsLineComplete(line), !crossesCentre) << line;
    }
    // The number of lines is itself one past the last line, and such an index answers false.
    EXPECT_FALSE(lottery.IsLineComplete(eLC_RwdCnt));
    sync.numberInfo.RemoveAt(0);
    test::Deliver(MSG_LOTTERY_INFO_SYNC, sync);
    EXPECT_FALSE(lottery.IsLineComplete(0)) << "a missing cell is not drawn";
}

TEST(ChargeTable, APriceFindsTheFirstDiamondPackWithinACent) {
    test::FillTable<ChargeConfigMgr>("ID|ChargeType|ChargePointID|Price|Diamond|Param1|Name",
                                     {"1|2|0|6|11|0|Card", "2|1|0|6.005|60|0|Pouch", "3|1|0|6|70|0|Purse",
                                      "4|1|0|6.02|80|0|Sack", "5|9|0|1|0|42|Gift"});
    // At 6.0 row 1 is skipped for its charge type, and row 2 at 6.005 is within a cent and comes
    // before the exact row 3, so 60 is right. At 6.02 row 2 is 0.015 away and row 4 matches. 6.05
    // is too far from every row, and the row priced 1 is no diamond pack.
    const std::pair<float, std::uint32_t> cases[] = {{6.0F, 60}, {6.02F, 80}, {6.05F, 0}, {1.0F, 0}};
    for (const auto& [price, diamonds] : cases) {
        EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(price), diamonds) << price;
    }
    EXPECT_EQ(ChargeConfigMgr::Instance().GetConfigByDailyGiftRwdCfgId(42)->ID, 5U);
    EXPECT_FALSE(ChargeConfigMgr::Instance().GetConfigByDailyGiftRwdCfgId(43));
}

TEST(Wardrobe, OwnedClothesOnlyGrowUntilTheConnectionEnds) {
    NetMgr::Instance().Init();
    LoginMgr::Instance().Init();
    StylishBagMgr& bag = StylishBagMgr::Instance();
    bag.Init();
    MSG::MsgBagStylishItemSync sync;
    sync.stylishStoreId = {3, 5};
    test::Deliver(MSG_BAGSTYLISH_ITEM_SYNC, sync);
    // Item 5 is sent a second time and must not be listed twice; item 3 is missing from this push
    // and must still stay.
    sync.stylishStoreId = {5, 9};
    test::Deliver(MSG_BAGSTYLISH_ITEM_SYNC, sync);
    EXPECT_EQ(bag.GetAllStylishCfgId(), (List<std::uint32_t>{3, 5, 9}));
    Tracked listener;
    int updates = 0;
    bag.OnStylishItemUpdate.Add(&listener, [&] { ++updates; });
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(bag.IsHave(3));
    EXPECT_EQ(updates, 0) << "emptied without a word";
}

}  // namespace
}  // namespace wm
