/*
 * Drives the activity, advert and invite windows against a sandbox server, tapping nodes by their
 * path and then checking what shows, what the managers hold and which messages went over the wire.
 * The fixture prepares the window before it enters the world. Whatever may ask the server has to
 * be followed by Answer before its result is read. Tests silence a server handler to hold back
 * replies, or shift the server's clock to reach another day. The gallery at the end takes pictures
 * of the pages and does not check values.
 */
#include <chrono>

#include "activities/activity_type.h"
#include "activities/charge/quick_month_card_ui.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "activities/welfare/daily_sign_config.h"
#include "activities/welfare/daily_sign_day_grid_item.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/welfare/gift_bag_mgr.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "activities/window/activity_tab_container.h"
#include "activities/window/activity_ui.h"
#include "activities/window/open_game_ad_ui.h"
#include "activities/window/write_invte_code_ui.h"
#include "config/msg_cfg_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/platform/clipboard.h"
#include "items/rewards/tips/item_press_ui.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/stamina_config.h"
#include "net/frame.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/daily_sign.pb.h"
#include "protocol/activity/gift_bag.pb.h"
#include "protocol/activity/invite_reward.pb.h"
#include "protocol/activity/open_ad.pb.h"
#include "quests/functions/function_token_type.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/functions.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"
#include "ui/boxes/message_box_ui.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_item.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"
#include "ui/hud/main_scene_open_ui_mgr.h"

namespace wm {
namespace {

using enum eActivityType;

/// A new role in the world of the sandbox, which runs the level, login, invite and growth-fund events.
class WelfareWindow : public test::SandboxWindowTest {
protected:
    WelfareWindow() {
        // As entering the game does.
        Window().CheckLoadResource();
        Window().Init();
        EnterWorld();
    }

    // The window opens its page once it has finished opening, and the page may ask the server.
    void Answer() {
        // The first step lets the window finish opening and send its requests, the second lets the
        // server handle them, and the third lets the client take in the replies. Without the last
        // one a test would read the state from before the reply.
        Settle();
        test::Settle(server);
        Settle();
    }

    static ActivityUI& Window() { return ActivityUI::Instance(); }

    /// The tabs that show, in the strip's order.
    static List<eActivityType> ShownTabs() {
        // Goes through the sort list and not the grid's children, so the result has the strip's
        // order whatever order the nodes were made in. Types without a tab, or with an inactive
        // one, are left out.
        List<eActivityType> types;
        const Handle<Node> grid = Window().GetSceneNode()->Find("TabContainer/TabScrollView/Grid");
        for (const eActivityType type : ActivityTabContainer::SortList()) {
            // A tab's name ends in the number of its type. TabButton25 is the growth fund's, which
            // the first test below taps by name.
            const Handle<Node> tab = grid->Find("TabButton" + std::to_string(static_cast<int>(type)));
            if (tab && tab->ActiveSelf()) {
                types.push_back(type);
            }
        }
        return types;
    }

    // Gives the first visible page in sort order, or eATT_None if there is none. It does not ask
    // whether the window itself is open, so a page left in place by closing the window is still
    // reported.
    static eActivityType ShownPage() {
        for (const eActivityType type : ActivityTabContainer::SortList()) {
            const Ref<IActivityUIModule> page = Window().GetActivityModule(type);
            if (page && page->IsVisible()) {
                return type;
            }
        }
        return eATT_None;
    }

    static bool WelfareIconIsRed() {
        return MainIconUI::Instance().GetTopIconItem(eMainTopIconItemType::eMTIIT_Welfare)->IsHaveRedPoint();
    }

    // Counts messages of one type on the server's wire, requests as well as replies. The count is
    // a running total and does not restart between steps, so tests expect the sum so far or
    // compare with an earlier value.
    int Sent(MsgTypes type) { return server.Wire().Count(type); }
};

TEST_F(WelfareWindow, EachUseShowsItsOwnTabsAndOpensOnItsFirstPage) {
    Window().ShowByWelfare();
    Answer();
    EXPECT_EQ(ShownTabs(), (List<eActivityType>{eATT_AccumulateLogin, eATT_Rank1, eATT_Rank2,
                                                eATT_InviteFriend, eATT_Level, eATYT_Food, eATYT_DailySign}));
    // Tab order and opening page are separate matters: the login tab stands first in the strip,
    // but the page with the highest priority is opened. For the activity use below, both happen to
    // be the month card.
    EXPECT_EQ(ShownPage(), eATT_Rank1) << "the catch rank comes first by priority";

    Window().SetVisible(false);
    Window().ShowByActivity();
    Answer();
    EXPECT_EQ(ShownTabs(),
              (List<eActivityType>{eATYT_MonthCard, eATYT_OnePay, eATT_DayPayAccmulate, eATT_DailySixPay,
                                   eATT_GrowthFund, eATT_PayRank, eATT_Tolvek, eATT_AccumulateCharge}));
    EXPECT_EQ(ShownPage(), eATYT_MonthCard);

    Tap("ActivityUI/TabContainer/TabScrollView/Grid/TabButton25");
    EXPECT_EQ(ShownPage(), eATT_GrowthFund);
}

TEST_F(WelfareWindow, TheSignInPageSignsWhenItOpensAndAClosedWindowKeepsItOpen) {
    // No tap is made here, as the page sends the sign request by itself when it opens. The number
    // of requests therefore counts the openings: 1 at first, still 1 after reopening on the same
    // tab, and 2 once the food page has been in between.
    Window().ShowUIByTabType(eATYT_DailySign);
    Answer();
    EXPECT_TRUE(Window().IsWelfare());
    EXPECT_EQ(ShownPage(), eATYT_DailySign);
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), 1);
    EXPECT_TRUE(DailySignMgr::Instance().IsTodaySign());

    // Closing leaves the page and the tab as they are, so reopening on that tab does not open the page again.
    Window().SetVisible(false);
    Settle();
    EXPECT_EQ(ShownPage(), eATYT_DailySign);
    Window().ShowUIByTabType(eATYT_DailySign);
    Answer();
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), 1);

    // Another page in between opens it afresh.
    for (const eActivityType type : {eATYT_Food, eATYT_DailySign}) {
        Window().SetVisible(false);
        Settle();
        Window().ShowUIByTabType(type);
        Answer();
    }
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), 2);
    EXPECT_EQ(DailySignMgr::Instance().GetTotalSign(), 1U) << "the server signs once a day";
}

TEST_F(WelfareWindow, TheServerTakesOneSignADayByItsOwnClock) {
    DailySignMgr& signs = DailySignMgr::Instance();
    // The offsets are absolute and not added up, so the five requests fall on three server days:
    // two on the first, two on the second and one on the third. That gives three signs, with the
    // repeats ignored.
    for (const int hours : {0, 0, 24, 24, 48}) {
        server.SetClockOffset(std::chrono::hours(hours));
        signs.SignReq();
        Answer();
    }
    EXPECT_EQ(signs.GetTotalSign(), 3U);
    EXPECT_TRUE(signs.IsTodaySign());
}

TEST_F(WelfareWindow, AGiftBagSellsWithinItsDaysLimit) {
    GiftBagMgr& bags = GiftBagMgr::Instance();
    // The second purchase falls on the same day and is turned down, the third on the next day.
    // Replies are counted because the refused purchase brings none of this type. The total grows
    // to 2, while the day's count starts again and ends at 1.
    for (const int hours : {0, 0, 24}) {
        server.SetClockOffset(std::chrono::hours(hours));
        bags.DiamonBuyReq(1);
        Answer();
    }
    EXPECT_EQ(Sent(MSG_GIFTBAG_DIAMONDBUY_RES), 2) << "one a day";
    EXPECT_EQ(bags.GetGiftBagInfo(1)->totalBuyCnt, 2U);
    EXPECT_EQ(bags.GetBuyCnt(1), 1U);
}

TEST_F(WelfareWindow, TheWelfareIconFollowsTheStateWhileTheWindowIsClosed) {
    // The icon is red as long as anything behind it can be claimed, here the daily sign, the first
    // login day and perhaps a meal. Each has to be taken before the last check can expect it to be
    // off.
    EXPECT_TRUE(WelfareIconIsRed());
    DailySignMgr::Instance().SignReq();
    Answer();
    EXPECT_TRUE(WelfareIconIsRed()) << "the first login day is still to claim";
    AccumulateLoginMgr::Instance().GetRewardReq(1);
    // The picnic's meal of the hour is still to take too.
    for (const Ref<PowerConfig>& meal : PowerConfigTool::GetSortedCfgs()) {
        // Whether a meal can be taken depends on the hour at which the test runs, so only those
        // within their time are requested. At an hour without a meal the loop sends nothing and
        // the outcome is the same.
        if (PowerMgr::Instance().IsInGetPowerTime(meal->ID)) {
            PowerMgr::Instance().GetPowerReq(meal->ID);
        }
    }
    Answer();
    EXPECT_FALSE(WelfareIconIsRed());
}

TEST_F(WelfareWindow, EachTapOrPressOnADayClaimsItWhileNoReplyHasCome) {
    // The empty handler swallows the request, so no reply ever marks the day as claimed. It stays
    // claimable and each gesture sends again: three taps, one of them on the reward button inside
    // the cell, make 3, and the long press makes 4.
    server.Override(MSG_ACCUMULATE_LOGIN_REWARD_REQ, [](sandbox::Session&, const Frame&) {});
    Window().ShowUIByTabType(eATT_AccumulateLogin);
    Answer();
    const std::string day = "ActivityUI/ActivityContainer/LoginContainer/DayContainer/DayContainer1";
    Tap(day);
    Tap(day + "/ItemContainer/RwdItemButton");
    Tap(day);
    test::Settle(server);
    EXPECT_EQ(Sent(MSG_ACCUMULATE_LOGIN_REWARD_REQ), 3);
    // A press claims as well, and shows no tip while it does.
    LongPress(day);
    test::Settle(server);
    EXPECT_EQ(Sent(MSG_ACCUMULATE_LOGIN_REWARD_REQ), 4);
    EXPECT_FALSE(ItemPressUI::Instance().IsVisible());
}

TEST_F(WelfareWindow, AStandAloneDayCellMarksTodayAndSignsOnlyTheNextDay) {
    MSG::MsgDailySignSync signs;
    // Day 6 is thus the last day signed and day 7 the next to sign.
    signs.totalSign = 6;
    Receive(MSG_DAILY_SIGN_INFO_SYNC, signs);
    const auto makeCell = [this](std::uint32_t day) {
        const auto cell = MakeRef<DailySignDayGridItem>();
        // The cell finds its parts by name, so this tree has to carry the names it looks up. The
        // mask and the VIP mark start inactive, which means the cell itself must switch them on
        // where they are expected.
        cell->Init(Build(R"(<Button name="Day" size="150 150">
            <Sprite name="BgSprite" size="150 150"/>
            <Button name="RwdItemWidget" size="128 128">
              <Sprite name="BgSprite"/><Sprite name="ItemSprite"/><Label name="NumberLabel"/>
              <Sprite name="QualitySprite"/><Sprite name="PiecesSprite"/>
            </Button>
            <Label name="DayLabel" size="140 34"/>
            <Sprite name="MaskSprite" active="false"/>
            <Sprite name="VipSprite" active="false"><Label name="NewLabel" size="140 34"/></Sprite>
          </Button>)"));
        cell->Refresh(DailySignConfigMgr::Instance().GetConfig(day));
        return cell;
    };
    const Ref<DailySignDayGridItem> signed6 = makeCell(6);
    const Ref<DailySignDayGridItem> next = makeCell(7);
    const auto part = [](const Ref<DailySignDayGridItem>& cell, std::string_view path) {
        return cell->GetSceneNode()->Find(path);
    };
    // A cell renames its node to 1000 plus the day, so that day 6 becomes 1006.
    EXPECT_EQ(signed6->GetSceneNode()->Name(), "1006");
    EXPECT_TRUE(part(signed6, "MaskSprite")->ActiveSelf());
    // The last signed day and the next one have different backgrounds. The mask covers only the
    // signed one, and the VIP mark shows only on day 7.
    EXPECT_EQ(part(signed6, "BgSprite")->Get<Sprite>()->SpriteName(), "DailySign_Bg7");
    EXPECT_FALSE(part(signed6, "VipSprite")->ActiveSelf());
    EXPECT_EQ(part(next, "DayLabel")->Get<Label>()->Text(), "Day 7");
    EXPECT_FALSE(part(next, "MaskSprite")->ActiveSelf());
    EXPECT_EQ(part(next, "BgSprite")->Get<Sprite>()->SpriteName(), "DailySign_Bg8");
    EXPECT_TRUE(part(next, "VipSprite")->ActiveSelf());
    EXPECT_EQ(part(next, "VipSprite/NewLabel")->Get<Label>()->Text(), "VIP 2 x2");

    // The count is taken first because requests may have been sent before this point. The click on
    // day 6 must leave it unchanged and the click on day 7 must raise it by one.
    const int before = Sent(MSG_DAILY_SIGN_SIGN_REQ);
    signed6->GetSceneNode()->Get<Button>()->onClick();
    test::Settle(server);
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), before);
    next->GetSceneNode()->Get<Button>()->onClick();
    test::Settle(server);
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), before + 1);
}

TEST_F(WelfareWindow, HoldingALoginDayThatCanBeClaimedClaimsIt) {
    server.Override(MSG_ACCUMULATE_LOGIN_REWARD_REQ, [](sandbox::Session&, const Frame&) {});
    Window().ShowUIByTabType(eATT_AccumulateLogin);
    Answer();
    // No tap comes before the hold here, so the single request must come from the hold itself.
    LongPress("ActivityUI/ActivityContainer/LoginContainer/DayContainer/DayContainer1");
    test::Settle(server);
    EXPECT_EQ(Sent(MSG_ACCUMULATE_LOGIN_REWARD_REQ), 1);
}

TEST_F(WelfareWindow, ADayCellThatCannotBeDrawnShowsNothingOfAnotherDay) {
    Window().ShowUIByTabType(eATYT_DailySign);
    Answer();
    // Cells are named after their days.
    const auto label = [](std::string_view cell) {
        return Window()
            .GetSceneNode()
            ->Find("ActivityContainer/SignInConainer/DayScrollView/Grid")
            ->Get<Label>(std::string(cell) + "/DayLabel")
            ->Text();
    };
    // Checked before the change, so that the blank label later is known to be a result of it.
    EXPECT_EQ(label("1002"), "2");
    // Day 2 now gives two things, which a day cell cannot show.
    DailySignConfigMgr::Instance().GetConfig(2)->rwdCfgMgr.GetGold = 100;
    DailySignMgr::Instance().SignReq();
    Answer();
    // The cell must become blank and not keep the 2 it showed before. Day 3 still has its label,
    // so one cell that cannot be drawn does not stop those after it.
    EXPECT_EQ(label("1002"), "");
    EXPECT_EQ(label("1003"), "3");
}

// The copy does not wait for the server's code: what the invite says is copied and confirmed as it stands.
TEST_F(WelfareWindow, TheCopyButtonCopiesTheInviteAndConfirmsItEvenWithoutACode) {
    Window().ShowUIByTabType(eATT_InviteFriend);
    Answer();
    // Sent only after the page has had its answers, since a later sync from the server could put a
    // code back.
    test::Deliver(MSG_INVITE_REWARD_INFO_SYNC, MSG::MsgInviteRewardInfoSync());
    ASSERT_EQ(InviteRewardMgr::Instance().GetPlayerInviteCode(), "");
    // A known text is put in first, so that a button which copied nothing would be noticed.
    Clipboard::SetText("before");
    Tap("ActivityUI/ActivityContainer/InviteFriendContainer/CopyContainer/CopyButton");
    Settle();
    EXPECT_EQ(Clipboard::Text(), MsgCfgTool::GetMsgCfgFormat("InviteFriendUI_CopyContent", ""));
    EXPECT_TRUE(MessageBoxUI::Instance().IsVisible());
}

TEST_F(WelfareWindow, AnAdvertOpensOnItsPageAndLeadsToItsActivity) {
    OpenGameADUI& adverts = OpenGameADUI::Instance();
    const auto advert = MakeRef<MSG::MsgOpenGameADInfo>();
    advert->index = 6;
    adverts.ShowUI(advert);
    Settle();
    EXPECT_FALSE(adverts.IsVisible()) << "there are five pages";

    // The same message is used again, now with a page that exists. For type 3, param1 holds the
    // activity whose page the button opens, and following it also closes the advert.
    advert->index = 3;
    advert->type = 3;
    advert->param1 = static_cast<std::uint32_t>(eATT_InviteFriend);
    advert->isShowButton = true;
    adverts.ShowUI(advert);
    Settle();
    Tap("OpenGameADUI/ADPage3/OpenFuncButton");
    Answer();
    EXPECT_FALSE(adverts.IsVisible());
    EXPECT_EQ(ShownPage(), eATT_InviteFriend);
}

TEST_F(WelfareWindow, APushsAdvertsComeUpOneAfterAnotherInTheirTurnUntilOneIsFollowed) {
    OpenGameADUI& window = OpenGameADUI::Instance();
    const auto isQueued = [&window] { return MainSceneOpenUIMgr::Instance().IsQueued(&window); };
    // As the world's queue does when the advert's turn comes.
    const auto comeUp = [&] {
        RunFor(0.1F);
        ASSERT_TRUE(isQueued());
        window.SetVisible(true);
        Settle();
    };
    const auto advert = [](std::uint32_t page, std::uint32_t type) {
        auto info = MakeRef<MSG::MsgOpenGameADInfo>();
        info->index = page;
        info->type = type;
        info->isShowButton = true;
        info->param1 = static_cast<std::uint32_t>(eATT_InviteFriend);
        return info;
    };
    test::OpenFunctions({eFunctionTokenType::eFTT_Activity});
    MSG::MsgOpenGameADSync push;
    // The adverts ask for pages 5, 9, 3 and 1. Closing the first leads to page 3, because there is
    // no page 9. Following that one's button ends the run, so the advert for page 1 is not queued
    // any more.
    push.adInfos = {advert(5, 0), advert(9, 0), advert(3, 3), advert(1, 0)};
    Receive(MSG_OPEN_GAMEAD_SYNC, push);
    comeUp();
    EXPECT_TRUE(IsShown("OpenGameADUI/ADPage5"));
    Tap("OpenGameADUI/BlurContainer/BlurButton");
    Settle();
    comeUp();
    EXPECT_TRUE(IsShown("OpenGameADUI/ADPage3")) << "an advert for no page is passed over";
    EXPECT_FALSE(IsShown("OpenGameADUI/ADPage5"));
    Tap("OpenGameADUI/ADPage3/OpenFuncButton");
    Answer();
    EXPECT_EQ(ShownPage(), eATT_InviteFriend);
    RunFor(0.1F);
    EXPECT_FALSE(isQueued()) << "the player went where the advert led";
}

TEST_F(WelfareWindow, TheHudsPassButtonsOpenTheActivityWindowOnTheirPages) {
    Show<QuickMonthCardUI>();
    Tap("QuickMonthCardUI/Container/EntButton");
    Answer();
    EXPECT_FALSE(Window().IsWelfare());
    EXPECT_EQ(ShownPage(), eATYT_MonthCard);
    // The window is closed before the second button is tried, so that the growth fund page is seen
    // to come from that button opening it anew.
    Window().SetVisible(false);
    Show<QuickMonthCardUI>();
    Tap("QuickMonthCardUI/Container/FundEntButton");
    Answer();
    EXPECT_EQ(ShownPage(), eATT_GrowthFund);

    Tap("ActivityUI/ActivityContainer/GrowingFundContainer/AtyDescContainer/AtyDescButton");
    Settle();
    EXPECT_EQ(Sent(MSG_ACTIVITY_DETAIL_INFO_REQ), 0) << "the fund explains itself with its rule";
}

TEST_F(WelfareWindow, TheActivityIconOpensTheWindowInItsLastUseOnNoTabInParticular) {
    Window().ShowByWelfare();
    Answer();
    // Moves away from the page that opens by default. Otherwise the last check could not tell a
    // forgotten tab from a remembered one.
    Tap("ActivityUI/TabContainer/TabScrollView/Grid/TabButton203");
    Window().SetVisible(false);
    Settle();
    const Handle<Node> icon = Node::Create("ActivityIcon");
    Node::Create("RedSprite", icon);
    icon->Add<Button>();
    // Constructing the item is enough to connect the button, as the click below opens the window
    // with no other call on the item. The icon node therefore needs its button and its RedSprite
    // child beforehand.
    const MainIconItem item(icon, eMainIconItemType::eMITT_Activity);
    icon->Get<Button>()->onClick();
    Answer();
    EXPECT_TRUE(Window().IsVisible());
    EXPECT_TRUE(Window().IsWelfare());
    EXPECT_EQ(ShownPage(), eATT_Rank1) << "the first by priority";
}

using WelfareWindowGallery = WelfareWindow;

TEST_F(WelfareWindowGallery, EveryPage) {
    // The commands run in the server's session, and the settling that follows lets their effects
    // reach the client before the first picture. The level and the nine signs give the pages some
    // progress to show.
    server.WithSession([](sandbox::Session& session) {
        sandbox::RunGmCommand(session, "setlv 12");
        sandbox::RunGmCommand(session, "signs 9");
    });
    test::Settle(server);
    const std::pair<eActivityType, const char*> pages[] = {
        {eATT_AccumulateLogin, "welfare_login"}, {eATT_Level, "welfare_level"},
        {eATT_InviteFriend, "welfare_invite"},   {eATYT_DailySign, "welfare_sign_in"},
        {eATYT_MonthCard, "activity_passes"},    {eATT_GrowthFund, "activity_growth_fund"},
    };
    for (const auto& [type, name] : pages) {
        Window().ShowUIByTabType(type);
        Answer();
        ShotAtEveryShape(name);
        // Each page is closed before the next is opened, so every picture starts from a newly
        // shown window.
        Window().SetVisible(false);
        Settle();
    }
    Show<WriteInvteCodeUI>();
    ShotAtEveryShape("invite_code");
    WriteInvteCodeUI::Instance().SetVisible(false);
    const auto advert = MakeRef<MSG::MsgOpenGameADInfo>();
    advert->index = 1;
    advert->isShowButton = true;
    OpenGameADUI::Instance().ShowUI(advert);
    Settle();
    ShotAtEveryShape("advert");
}

}  // namespace
}  // namespace wm
