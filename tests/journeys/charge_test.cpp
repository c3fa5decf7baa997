#include <chrono>

#include "activities/charge/charge_mgr.h"
#include "activities/charge/month_card_mgr.h"
#include "activities/daily/daily_mgr.h"
#include "activities/vip/vip_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/charge.pb.h"
#include "protocol/activity/month_card.pb.h"
#include "sandbox/sandbox.h"
#include "sandbox/sdk/sdk_host.h"
#include "sandbox/server/wire_log.h"
#include "support/game/calendar.h"
#include "support/game/journey.h"
#include "support/log_check.h"

namespace wm {
namespace {

using test::Journey;
using test::PassMidnight;

constexpr std::uint32_t kPurse = 2;
constexpr std::uint32_t kPurseDiamonds = 320;
constexpr std::uint32_t kStartingDiamonds = 500;
constexpr int kQuickCardsLevel = 15;
constexpr std::uint32_t kDailyQuests = 21;
constexpr std::uint32_t kMonthCard = 1;
constexpr std::uint32_t kMonthCardDiamonds = 300;
constexpr std::uint32_t kMonthCardDailyDiamonds = 100;
constexpr std::uint32_t kMonthCardActiveness = 10;
// A month card's cell on the daily page: band 1 while its diamonds wait, band 5 once collected.
constexpr char kCollectableCard[] = "QuestInfoUI/100001";
constexpr char kCollectedCard[] = "QuestInfoUI/900001";
constexpr char kTaskList[] = "QuestInfoUI/DailyContainer/ScrollView";
constexpr float kDragHeight = 300;
constexpr int kMostDrags = 12;

std::uint32_t Diamonds() {
    return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
}

constexpr char kPack[] = "VipBuyUI/PackContainer/PackButton2";
constexpr char kPay[] = "MessageBoxUI/YesButton";
constexpr char kCancel[] = "MessageBoxUI/NoButton";

int ChannelRequests(sandbox::SdkLine& line) {
    return line.Host().Requests(sandbox::SdkLine::kPath).Count();
}

// The stand-in channel asks in a box of its own, and only the server's syncs credit what was paid.
TEST_F(Journey, Payment) {
    EnterWorld();
    // The payment service takes one purchase in five seconds.
    RunFor(5);
    Tap("ChargeButton");
    WaitFor("VipBuyUI");
    Shot("charge_packs");
    const std::string bonus = std::string(kPack) + "/FirstChargeContainer";
    EXPECT_TRUE(IsShown(bonus)) << "a pack never bought shows what its first purchase adds";

    Tap(kPack);
    WaitFor(kCancel);
    Shot("payment_box");
    Tap(kCancel);
    Settle();
    EXPECT_EQ(ChannelRequests(Sandbox().Sdk()), 0);
    EXPECT_EQ(Server().Wire().Count(MSG_CHARGE_SUCCESS_SYNC), 0);
    EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(kPurse), 0U);
    EXPECT_EQ(Diamonds(), kStartingDiamonds);

    // Two taps in a row make one order; the second lands on whatever lies there by then.
    RunFor(5);
    const Vec2 pack = TouchPoint(kPack);
    Tap(kPack);
    TapAt(pack);
    WaitFor(kPay);
    Tap(kPay);
    WaitUntil("the server's charge sync", [] { return ChargeMgr::Instance().GetChargeNumber(kPurse) == 1; });
    Settle();
    EXPECT_EQ(ChannelRequests(Sandbox().Sdk()), 1);
    EXPECT_EQ(Sandbox().Web().Requests("order").Count(), 2);
    EXPECT_EQ(Server().Wire().Count(MSG_CHARGE_SUCCESS_SYNC), 1);
    EXPECT_EQ(VipMgr::Instance().GetCurVipType(), 2U);
    EXPECT_EQ(Diamonds(), kStartingDiamonds + 2 * kPurseDiamonds) << "the first purchase pays double";
    EXPECT_FALSE(IsShown(bonus)) << "the bonus is spent";
    EXPECT_TRUE(IsShown("VipBuyUI/PackContainer/PackButton1/FirstChargeContainer"));

    // Both sets that the total reaches come as reward windows; the third stays to be earned.
    Shot("charge_first_set");
    EXPECT_TRUE(RewardUI::Instance().IsVisible());
    EXPECT_TRUE(ChargeMgr::Instance().IsGetFirstChargeRwd(1));
    EXPECT_TRUE(ChargeMgr::Instance().IsGetFirstChargeRwd(2));
    EXPECT_FALSE(ChargeMgr::Instance().IsGetAllFirstChargeRwd());
    for (int window = 0; window < 2 && RewardUI::Instance().IsVisible(); ++window) {
        TapAt({0, -400});
        RunFor(1);
    }
    EXPECT_FALSE(RewardUI::Instance().IsVisible());
    Tap("VipBuyUI/BgContainer/CloseButton");
    WaitUntilGone("VipBuyUI");
    Shot("charge_done");
}

// A double tap on Pay pays once: the second tap is the first's, and never reaches the packs beneath the box.
TEST_F(Journey, Payment_DoubleTapOnPay) {
    EnterWorld();
    RunFor(5);
    Tap("ChargeButton");
    WaitFor("VipBuyUI");
    Tap(kPack);
    WaitFor(kPay);
    // The player reads the box for longer than the payment service's pause between purchases.
    RunFor(6);
    const Vec2 pay = TouchPoint(kPay);
    Tap(kPay);
    TapAt(pay);
    WaitUntil("the charge sync", [] { return ChargeMgr::Instance().GetChargeNumber(kPurse) == 1; });
    Settle();
    EXPECT_FALSE(IsShown(kPay)) << "no second payment box";
    EXPECT_EQ(ChannelRequests(Sandbox().Sdk()), 1);
    EXPECT_EQ(Sandbox().Web().Requests("order").Count(), 1);
}

// The first-charge offer steps aside for the charge window and comes back when that closes.
TEST_F(Journey, FirstChargeOfferComesBackAfterTheChargeWindow) {
    EnterWorld();
    Gm("setlv 10");
    WaitForHudControl("the first-charge icon", "MainIconUI/FirstChargeButton");
    Tap("MainIconUI/FirstChargeButton");
    constexpr char kTopUp[] = "FirstChargeRewardUI/RwdContainer/FirstRwdContainer/GetButton";
    WaitUntilSteadyOnScreen(kTopUp);
    Tap(kTopUp);
    WaitFor("VipBuyUI");
    WaitUntilGone("FirstChargeRewardUI");
    Tap("VipBuyUI/BgContainer/CloseButton");
    WaitUntilGone("VipBuyUI");
    WaitFor(kTopUp);
    Shot("first_charge_back");
}

// The charged total counts even the smallest pack, at the ten gems a unit that the gifts page shows.
TEST_F(Journey, Payment_SmallestPackMovesTheTotal) {
    constexpr std::uint32_t kPouch = 1;
    constexpr std::uint32_t kPouchGems = 60;
    constexpr std::uint32_t kShownPerUnit = 10;
    EnterWorld();
    RunFor(5);
    Tap("ChargeButton");
    WaitFor("VipBuyUI");
    Tap("VipBuyUI/PackContainer/PackButton1");
    WaitFor(kPay);
    Tap(kPay);
    WaitUntil("the charge sync", [] { return ChargeMgr::Instance().GetChargeNumber(kPouch) == 1; });
    Settle();
    EXPECT_EQ(ChargeMgr::Instance().GetPayRealCurrencyNumber() * kShownPerUnit, kPouchGems);
}

// Whatever befalls the channel's answer, the server's syncs alone change what the client shows, and the next
// purchase goes through.
TEST_F(Journey, Payment_ChannelFaults) {
    using sandbox::WebFault;
    struct Case {
        const char* name;
        std::function<void(sandbox::SdkLine&)> fault;
        bool isPaid;
    };
    const auto onTheLine = [](WebFault fault) {
        return [fault](sandbox::SdkLine& line) { line.Host().SetFault(fault, "", 1); };
    };
    const auto declined = [](sandbox::SdkLine& line) {
        line.Run([](sandbox::SdkHost& host) { host.Fail(sandbox::kSdkBuy); });
    };
    const Case kCases[] = {
        {"declined", declined, false},
        {"refused", onTheLine(WebFault::Refuse), false},
        {"corrupt answer", onTheLine(WebFault::Corrupt), true},
        {"broken-off answer", onTheLine(WebFault::Drop), true},
        {"stalled answer", onTheLine(WebFault::Stall), true},
    };
    EnterWorld();
    test::AllowErrors("");
    Tap("ChargeButton");
    WaitFor("VipBuyUI");
    std::uint32_t bought = 0;
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        RunFor(5);
        const std::uint32_t diamonds = Diamonds();
        each.fault(Sandbox().Sdk());
        Tap(kPack);
        WaitFor(kPay);
        Tap(kPay);
        // Until the channel's answer, or its time-out.
        Settle();
        Sandbox().Sdk().Host().ClearFaults();
        if (each.isPaid) {
            ++bought;
            WaitUntil("the charge sync",
                      [&] { return ChargeMgr::Instance().GetChargeNumber(kPurse) == bought; });
        }
        Settle();
        EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(kPurse), bought);
        EXPECT_EQ(Diamonds() > diamonds, each.isPaid);
        TapAwayPopUps();
    }
    // A corrupted success push loses nothing: the syncs carry the state.
    RunFor(5);
    Server().Corrupt(MSG_CHARGE_SUCCESS_SYNC, sandbox::Corruption::Body);
    Tap(kPack);
    WaitFor(kPay);
    Tap(kPay);
    WaitUntil("the charge sync", [&] { return ChargeMgr::Instance().GetChargeNumber(kPurse) == bought + 1; });
}

// The HUD's shortcut leads to the card's page; the server's syncs alone say that it runs and what it pays.
TEST_F(Journey, MonthCard) {
    const auto openDailyPage = [this] {
        WaitFor("MainIconUI/QuestButton");
        Tap("MainIconUI/QuestButton");
        WaitFor("QuestInfoUI");
        Tap("QuestInfoUI/TabButton2");
        Settle();
    };
    const auto closeDailyPage = [this] {
        Tap("QuestInfoUI/BackContainer/BackButton");
        WaitUntilGone("QuestInfoUI");
    };
    // Drags the task list, up to show later cells or down for earlier ones, until the target shows.
    const auto dragListUntilShown = [this](const std::string& target, float direction) {
        for (int drag = 0; drag < kMostDrags && !IsShown(target); ++drag) {
            Drag(kTaskList, Vec2(0, direction * kDragHeight), 0.5F);
            Settle();
        }
        WaitFor(target);
    };
    // A card waiting to be collected sorts first, and a collected one below today's tasks.
    const auto collectCard = [&] {
        const std::uint32_t before = Diamonds();
        const std::uint32_t activeness = DailyMgr::Instance().GetDayActiveness();
        const std::string get = Format("{0}/GetButton", kCollectableCard);
        dragListUntilShown(get, -1);
        Tap(get);
        WaitUntil("the collected card", [] {
            return MonthCardMgr::Instance().GetMonthCardInfo(kMonthCard)->isTodayGetMonthDiamond;
        });
        Settle();
        EXPECT_EQ(Diamonds(), before + kMonthCardDailyDiamonds);
        EXPECT_EQ(DailyMgr::Instance().GetDayActiveness(), activeness + kMonthCardActiveness);
        dragListUntilShown(Format("{0}/DoneButton", kCollectedCard), 1);
    };

    EnterWorld();
    ReachLevel(kQuickCardsLevel);
    Gm(Format("openfunc {0}", kDailyQuests));
    WaitUntil("the unlocks told", [this] {
        if (IsShown("FuncOpenUI/BgContainer/BlurButton")) {
            Tap("FuncOpenUI/BgContainer/BlurButton");
        }
        return !IsShown("FuncOpenUI") && IsShown("QuickMonthCardUI/Container/EntButton/RedSprite");
    });
    // The HUD fades back in after the last unlock.
    RunFor(1);
    ShotAtEveryShape("month_card_shortcut");
    Tap("QuickMonthCardUI/Container/EntButton");
    WaitFor("CardContainer/MonthCardWidget/BuyButton");
    Shot("month_card_page");
    // The payment service takes one purchase in five seconds.
    RunFor(5);

    const std::uint32_t before = Diamonds();
    Tap("CardContainer/MonthCardWidget/BuyButton");
    WaitFor(kPay);
    Tap(kPay);
    WaitUntil("the server's card sync", [] { return MonthCardMgr::Instance().IsHaveMonthCard(kMonthCard); });
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_CHARGE_SUCCESS_SYNC), 1);
    EXPECT_EQ(Diamonds(), before + kMonthCardDiamonds);
    RunFor(1);
    for (int window = 0; window < 4 && RewardUI::Instance().IsVisible(); ++window) {
        TapAt({0, -400});
        RunFor(1);
    }
    EXPECT_TRUE(IsShown("CardContainer/MonthCardWidget/BuyStateSprite"));
    EXPECT_FALSE(IsShown("CardContainer/MonthCardWidget/BuyButton"));
    Shot("month_card_bought");
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");
    EXPECT_FALSE(IsShown("QuickMonthCardUI/Container/EntButton/RedSprite"));

    // The day of purchase pays too; its cell then waits among the collected.
    openDailyPage();
    Shot("month_card_daily");
    collectCard();
    Shot("month_card_collected");
    closeDailyPage();

    PassMidnight();
    WaitUntil("the new day's card sync",
              [] { return !MonthCardMgr::Instance().GetMonthCardInfo(kMonthCard)->isTodayGetMonthDiamond; });
    openDailyPage();
    dragListUntilShown(Format("{0}/GetButton", kCollectableCard), -1);
    Shot("month_card_next_day");
    collectCard();
    EXPECT_EQ(Server().Wire().Count(MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ), 2);
    Shot("month_card_next_day_collected");
}

}  // namespace
}  // namespace wm
