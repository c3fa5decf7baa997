/*
 * Tests power and fatigue: their countdowns, claim hours and purchase rules, and the currency bar
 * and windows that show them. The fixture first syncs a level and balances, and the tests then
 * send power, fatigue or VIP messages, let time run, and read either the managers or the labels on
 * screen. Managers and windows are shared instances, so a test that releases one must initialise
 * it again. The currency bar needs Init and ShowUIByOtherUI before its nodes can be read.
 */
#include "engine/base/clock.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "items/currency/buy_gold_ui.h"
#include "items/currency/currency_ui.h"
#include "items/gold_zone/gold_zone_mgr.h"
#include "items/sample_items.h"
#include "items/stamina/fatigue_mgr.h"
#include "items/stamina/fatigue_windows.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/power_windows.h"
#include "items/stamina/stamina_config.h"
#include "login/login_mgr.h"
#include "protocol/activity/vip.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/system/stamina.pb.h"
#include "protocol/world/gold_zone.pb.h"
#include "support/game/tables.h"
#include "support/game/window_test.h"
#include "support/log_check.h"
#include "ui/boxes/system_tips_ui.h"
#include "ui/common_ui_tool.h"
#include "ui/hud/icons/main_icon_ui.h"

namespace wm {
namespace {

using enum eCurrencyType;

// Starts each test as a level 1 player with 123456 gold and 40 diamonds. The level has to be known
// because the power cap is looked up by it, and the 40 diamonds are few enough for a purchase to
// be refused.
class Stamina : public test::WindowTest {
protected:
    Stamina() {
        MSG::PlayerBaseInfoSync player;
        player.level = 1;
        Receive(MSG_PLAYER_BASE_INFO_SYNC, player);
        test::SyncBalances({{eCT_Gold, 123456}, {eCT_Diamond, 40}});
    }

    // Sends the power held, the purchases made today and the seconds left until the next point.
    void SyncPower(std::uint32_t value, std::uint32_t bought, std::uint32_t seconds) {
        MSG::MsgPowerInfoSync sync;
        sync.powerVal = value;
        sync.todayBuyCnt = bought;
        sync.addLeftTime = seconds;
        Receive(MSG_POWER_INFO_SYNC, sync);
    }

    void SyncFatigue(std::uint32_t value, std::uint32_t seconds) {
        MSG::MsgFatigueInfoSync sync;
        sync.fatigueVal = value;
        sync.addLeftTime = seconds;
        Receive(MSG_FATIGUE_INFO_SYNC, sync);
    }
};

using StaminaGallery = Stamina;

TEST_F(Stamina, PowerHoldsAtOneSecondAndFatigueRunsOut) {
    SyncPower(10, 0, 3);
    SyncFatigue(10, 3);
    // Five seconds outlast both countdowns of three, so this shows where each one stops: power
    // keeps its last second, while fatigue reaches 0.
    RunFor(5);
    EXPECT_EQ(PowerMgr::Instance().GetAddPowerLeftTime(), 1U);
    EXPECT_EQ(FatigueMgr::Instance().GetAddFatigueLeftTime(), 0U);
}

TEST_F(Stamina, ClaimWindowsGoByTheHour) {
    const struct {
        int hour;
        bool open;
        bool passed;
        std::uint32_t nearest;
    } cases[] = {{11, false, false, 1}, {12, true, false, 1}, {14, false, true, 2}, {23, false, true, 1}};
    const PowerMgr& power = PowerMgr::Instance();
    for (const auto& [hour, open, passed, nearest] : cases) {
        // The day is fixed, so the cases differ in their hour alone.
        WallClock::StepFrom(WallClock::TimePoint(std::chrono::days(20000) + std::chrono::hours(hour)));
        EXPECT_EQ(power.IsInGetPowerTime(1), open) << hour;
        EXPECT_EQ(power.IsPassGetPowerTime(1), passed) << hour;
        EXPECT_EQ(power.GetNearstTimePowerId(), nearest) << hour;
    }
}

TEST_F(Stamina, PurchasesBeyondTheTableGoByItsLastDearestRow) {
    // The two cells of each row are ID and Time. Time 2 matches rows 1 and 3, and the first wins.
    // Time 5 matches none, so the search falls back to the highest Time, 2, and there the last row
    // wins: ID 3, although row 4 comes after it.
    test::FillTable<PowerBuyConfigMgr>("ID|Time|CostDiamond=1|GetPower=1", {"1|2", "2|0", "3|2", "4|1"});
    EXPECT_EQ(PowerBuyConfigTool::GetPowerConfigByTime(2)->ID, 1U);
    EXPECT_EQ(PowerBuyConfigTool::GetPowerConfigByTime(5)->ID, 3U);
    // With the table empty there is no row to fall back on, and the result is null.
    PowerBuyConfigMgr::Instance().Clear();
    EXPECT_FALSE(PowerBuyConfigTool::GetPowerConfigByTime(0));
}

TEST_F(Stamina, ARefusedPurchaseSaysWhy) {
    const struct {
        std::uint32_t power;
        std::uint32_t bought;
        std::uint32_t vip;
        const char* reason;
    } cases[] = {{999, 0, 0, "more than 999 power"},
                 {10, 2, 0, "enough diamonds"},
                 {10, 9, 3, "any more power today"},
                 {10, 3, 0, "higher VIP level"}};
    Show<BuyPowerUI>();
    for (const auto& [power, bought, vip, reason] : cases) {
        MSG::MsgVipInfoSync sync;
        sync.vipType = vip;
        Receive(MSG_VIP_INFO_SYNC, sync);
        // The state must be synced before the tap, since the refusal depends on the power held and
        // the purchases made.
        SyncPower(power, bought, 0);
        Tap("BuyPowerUI/ConfirmButton");
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(Shows(reason)); })) << reason;
        Receive(MSG_POWER_BUY_RES, MSG::MsgPowerBuyRes());
    }
}

TEST_F(Stamina, ReleasedManagersHearNothingMore) {
    FatigueMgr& fatigue = FatigueMgr::Instance();
    GoldZoneMgr& zone = GoldZoneMgr::Instance();
    SyncFatigue(10, 5);
    fatigue.Release();
    zone.Release();

    // These values differ from the first sync, so a manager still listening would show 20 instead
    // of 10.
    SyncFatigue(20, 5);
    MSG::MsgGoldZoneInfoSync entered;
    entered.id = 1;
    Receive(MSG_GOLDZONE_INFO_SYNC, entered);
    RunFor(2);
    // The zone's leave action is gone with its release.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(fatigue.GetCurFatigueValue(), 10U);
    // Two seconds have run and the time is still 5, so the release stopped the countdown too.
    EXPECT_EQ(fatigue.GetAddFatigueLeftTime(), 5U);
    EXPECT_FALSE(zone.IsInGoldStoneZone());

    // Both managers outlive this test, so they are set up again; otherwise later tests would find
    // them deaf to messages.
    fatigue.Init();
    zone.Init();
}

TEST_F(Stamina, ThePowerCounterShowsItsCapEvenBeforeTheLevelHasCome) {
    constexpr char kPower[] = "CurrencyUI/Container/Container/PowerContainer/BgSprite/NumberLabel";
    test::AllowErrors("CharacterConfig no config key 0");
    // A default message has level 0, which replaces the fixture's level 1. The cap lookup then
    // finds no row, logs the allowed error and yields 0.
    MSG::PlayerBaseInfoSync unknown;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, unknown);
    SyncPower(42, 0, 0);
    CurrencyUI::Instance().Init();
    CurrencyUI::Instance().ShowUIByOtherUI(true);
    Settle();
    EXPECT_EQ(TextOf(kPower), "42/0");

    MSG::PlayerBaseInfoSync player;
    player.level = 1;
    Receive(MSG_PLAYER_BASE_INFO_SYNC, player);
    // Power is sent again after the level, and the counter then has to show the real cap.
    SyncPower(42, 0, 0);
    Settle();
    EXPECT_EQ(TextOf(kPower), Format("42/{0}", PowerMgr::Instance().GetMaxPowerValue()));
}

TEST_F(Stamina, ThePointCountersShowThePicturesOfTheirPrices) {
    const std::pair<const char*, eCurrencyType> counters[] = {
        {"CrossLeagueContainer", eCT_CrossPvpPoint},
        {"ConsortiaContainer", eCT_ConsortiaPoint},
        {"ConsortiaTechPointContainer", eCT_ConsortiaSciTechPoint},
        {"Arena/ArenaPointContainer", eCT_ArenaPoint},
        {"Pvp/PvpStorePointContainer", eCT_PvpLeaguePoint},
        {"LotteryStorePointContainer", eCT_LotteryStorePoint},
        {"WarTokenContainer", eCT_WarToken},
        {"StylishContainer", eCT_Stylish},
    };
    CurrencyUI::Instance().Init();
    CurrencyUI::Instance().ShowUIByOtherUI(true);
    Settle();
    // One spare sprite serves as the reference: each round gives it the price picture of a
    // currency and compares the counter's icon with it.
    const Handle<Sprite> price = Node::Create("Price", Root())->Add<Sprite>();
    for (const auto& [path, currency] : counters) {
        const Handle<Sprite> icon =
            Find(Format("CurrencyUI/Container/Container/{0}/IconSprite", path))->Get<Sprite>();
        CommonUITool::SetCurrencyType(price, currency);
        EXPECT_EQ(icon->SpriteName(), price->SpriteName()) << path;
        // Sprite names could coincide in different atlases, so the texture is compared as well.
        EXPECT_EQ(icon->GetAtlas()->GetTexture(), price->GetAtlas()->GetTexture()) << path;
    }
}

TEST_F(Stamina, ThePurchaseWindowsCloseByATapBesideThem) {
    // The list's type is spelled out because the three pointers have different types, from which
    // none could be deduced.
    for (BaseUI* window : std::initializer_list<BaseUI*>{&BuyPowerUI::Instance(), &BuyFatigueUI::Instance(),
                                                         &BuyGoldUI::Instance()}) {
        window->SetVisible(true);
        Settle();
        const std::string name = window->ResourceName();
        // No close button is on show, so the tap on the blurred background is the way out being
        // tested.
        EXPECT_FALSE(IsShown(Format("{0}/CloseButton", name))) << name;
        Tap(Format("{0}/BlurButton", name));
        Settle();
        EXPECT_FALSE(window->IsVisible()) << name;
    }
}

TEST_F(StaminaGallery, InTheMainSceneTheBarKeepsBesideTheMailButton) {
    Show<MainIconUI>();
    CurrencyUI::Instance().Init();
    CurrencyUI::Instance().ShowUIByOtherUI(true);
    // The bar takes its place from the mail button, so the main icons must be on screen before
    // this call.
    CurrencyUI::Instance().SetMiddlePosition();
    Settle();
    const Rect mail = Get<Widget>("MainIconUI/TopContainer/TopContainer/MailButton")->WorldRect();
    const Vec3 bar = Find("CurrencyUI/Container")->Position();
    // The bar sits 380 to the right of the button's left edge and 10 above its top, within one
    // unit.
    EXPECT_NEAR(bar.x, mail.min.x + 380, 1);
    EXPECT_NEAR(bar.y, mail.max.y + 10, 1);
    EXPECT_NEAR(Find("CurrencyUI/Container/Container")->LocalPosition().x, 20, 0.01);
    Shot("currency_hud");
}

TEST_F(StaminaGallery, Windows) {
    SyncPower(42, 1, 135);
    SyncFatigue(97, 30);
    // The HUD's icons place the bar.
    Show<MainIconUI>();
    CurrencyUI::Instance().Init();
    CurrencyUI::Instance().ShowUIByOtherUI(true);
    Settle();
    // The fixture's 123456 gold is shortened to 120K, not 123K.
    EXPECT_EQ(TextOf("GoldContainer/BgSprite/NumberLabel"), "120K");
    Tap("CurrencyUI/Container/Container/PowerContainer");
    Settle();
    EXPECT_FALSE(PowerInfoUI::Instance().IsVisible()) << "before the first pet";
    SystemTipsUI::Instance().SetVisible(false);

    const auto shoot = [this](BaseUI& window, std::string_view name) {
        // Opens the window directly, which works even where the tap on the bar was refused, and
        // hides it afterwards so that the next shot shows one window.
        window.SetVisible(true);
        Settle();
        Shot(name);
        window.SetVisible(false);
        Settle();
    };
    shoot(PowerInfoUI::Instance(), "power_info");
    shoot(FatigueInfoUI::Instance(), "fatigue_info");
    shoot(BuyPowerUI::Instance(), "buy_power");
    shoot(BuyFatigueUI::Instance(), "buy_fatigue");
    shoot(BuyGoldUI::Instance(), "buy_gold");

    // The league layout swaps counters: the ticket appears and power goes away.
    CurrencyUI::Instance().ShowUIByOtherUI(true, eCurrencyUIType::eCUIT_PvpLeague);
    Settle();
    EXPECT_TRUE(IsShown("PvpTicketContainer"));
    EXPECT_FALSE(IsShown("CurrencyUI/Container/Container/PowerContainer"));
    Shot("currency_league");
}

}  // namespace
}  // namespace wm
