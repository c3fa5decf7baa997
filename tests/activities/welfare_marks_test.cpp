/*
 * Checks when the activity window's tabs and the main icons show a red mark, and what a page
 * writes about its event. Each test sends the state a mark depends on, then the message that
 * redraws the marks, and reads the nodes. The order matters: a sync that only stores state leaves
 * the old mark standing until a redrawing message follows.
 */
#include "activities/activity_type.h"
#include "activities/info/activity_tool.h"
#include "activities/window/activity_ui.h"
#include "core/date_time.h"
#include "engine/gui/label.h"
#include "net/server_time_mgr.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/daily_sign.pb.h"
#include "protocol/activity/growth_fund.pb.h"
#include "protocol/activity/progress_reward.pb.h"
#include "protocol/system/player.pb.h"
#include "protocol/system/stamina.pb.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"

namespace wm {
namespace {

using enum eActivityType;

/// The red marks over the sample tables, with the test playing the server.
class WelfareMarks : public test::WindowTest {
protected:
    // The window is loaded and set up but not shown, so its tabs exist for the marks to be read
    // from. Level 12 is past the 10 that the listed steps ask for, so such a step counts as
    // reached.
    WelfareMarks() {
        ActivityUI::Instance().CheckLoadResource();
        ActivityUI::Instance().Init();
        MSG::MsgPlayerChangeLvSync level;
        level.toLv = 12;
        Receive(MSG_PLAYER_CHANGE_LV_SYNC, level);
    }

    // Sends the list of events, each with a single step of id 1 that asks for 10. An event left
    // out of the call is not listed at all, which differs from one listed as closed.
    void ListEvents(std::initializer_list<std::pair<eActivityType, bool>> events) {
        MSG::MsgActivityInfoRes list;
        for (const auto& [type, isOpen] : events) {
            const auto activity = MakeRef<MSG::MsgActivityInfo>();
            activity->atyType = static_cast<std::uint32_t>(type);
            activity->isOpen = isOpen;
            const auto step = MakeRef<MSG::MsgActivityRewardItem>();
            step->atyRwdId = 1;
            step->condition1 = 10;
            activity->msgAtyRwdItem.push_back(step);
            list.msgAtyInfos.push_back(activity);
        }
        Receive(MSG_ACTIVITY_INFO_RES, list);
    }

    // The tab's node is named after the type's number. The type must have a tab in the window, as
    // the lookups are chained without a check.
    static bool TabIsRed(eActivityType type) {
        return ActivityUI::Instance()
            .GetSceneNode()
            ->Find("TabContainer/TabScrollView/Grid/TabButton" + std::to_string(static_cast<int>(type)))
            ->Find("RedSprite")
            ->ActiveSelf();
    }

    // Half past the hour, on the server's clock.
    void SetServerHour(int hour) {
        // Takes the seconds since midnight off the present time, then adds the wanted hour and
        // 1800 seconds. At 15:20:10 that takes off 55210, and hour 12 adds 45000, giving 12:30:00.
        // Half past leaves room for the clock to run on during a test without leaving the hour.
        const std::uint32_t now = ServerTimeMgr::Instance().GetServerTimestamp();
        const DateTime today = ServerTimeMgr::Instance().GetDateTime();
        const int intoDay = (today.Hour() * 60 + today.Minute()) * 60 + today.Second();
        test::SyncServerTime(now - static_cast<std::uint32_t>(intoDay) +
                             static_cast<std::uint32_t>(hour * 3600 + 1800));
    }

    static bool IconIsRed(eMainTopIconItemType icon) {
        return MainIconUI::Instance().GetTopIconItem(icon)->IsHaveRedPoint();
    }
};

TEST_F(WelfareMarks, APageMarksOnlyWhileItsActivityIsListedOpen) {
    // Three days reached and all three rewards taken, so the login tab has nothing to claim and
    // must stay unmarked although its event is open.
    MSG::MsgAccumulateLoginSync logins;
    logins.loginCnt = 3;
    logins.getRwdId = {1, 2, 3};
    Receive(MSG_ACCUMULATE_LOGIN_SYNC, logins);
    struct Case {
        bool levelOpen;
        bool levelRed;
    };
    for (const Case& next : {Case{true, true}, Case{false, false}}) {
        ListEvents({{eATT_Level, next.levelOpen}, {eATT_AccumulateLogin, true}});
        EXPECT_EQ(TabIsRed(eATT_Level), next.levelRed);
        EXPECT_FALSE(TabIsRed(eATT_AccumulateLogin)) << "every reached day is taken";
    }
    ListEvents({});
    EXPECT_FALSE(TabIsRed(eATT_Level)) << "an event that is not listed has nothing to claim";
}

// The fund's own sync is not among the window's events: its claim reply and the activity list redraw the
// marks.
TEST_F(WelfareMarks, TheFundMarksItsReachedStepsOnceBoughtWhetherOrNotItIsOpen) {
    ListEvents({{eATT_GrowthFund, false}});
    EXPECT_FALSE(IconIsRed(eMainTopIconItemType::eMTIIT_Activity));
    MSG::MsgGrowthFundSync fund;
    fund.isBuyed = true;
    Receive(MSG_GROWTHFUND_SYNC, fund);
    EXPECT_FALSE(TabIsRed(eATT_GrowthFund));
    // The same closed list again, sent only for its redraw: the step was reached and the fund
    // bought before it, but the tab was not yet marked.
    ListEvents({{eATT_GrowthFund, false}});
    EXPECT_TRUE(TabIsRed(eATT_GrowthFund));
    EXPECT_TRUE(IconIsRed(eMainTopIconItemType::eMTIIT_Activity));
    // The sync already records step 1 as taken, yet the icon stays red until the claim reply
    // redraws it.
    fund.getRwdId = {1};
    Receive(MSG_GROWTHFUND_SYNC, fund);
    EXPECT_TRUE(IconIsRed(eMainTopIconItemType::eMTIIT_Activity));
    MSG::MsgGrowthFundGetRwdRes claimed;
    claimed.rwdId = 1;
    Receive(MSG_GROWTHFUND_GETRWD_RES, claimed);
    EXPECT_FALSE(IconIsRed(eMainTopIconItemType::eMTIIT_Activity));
}

TEST_F(WelfareMarks, AMealMarksTheWelfareIconAtTheFirstStaminaSyncOfItsHours) {
    // Today's sign-in is reported as done, so it cannot light the Welfare icon and the meal is the
    // one cause left.
    MSG::MsgDailySignSync signs;
    signs.isTodaySign = true;
    Receive(MSG_DAILY_SIGN_INFO_SYNC, signs);
    constexpr int kBeforeLunch = 11;
    constexpr int kLunch = 12;
    // The same empty stamina sync is sent at 11:30 and at 12:30, so the hour alone makes the
    // difference between the two checks.
    SetServerHour(kBeforeLunch);
    Receive(MSG_POWER_INFO_SYNC, MSG::MsgPowerInfoSync());
    EXPECT_FALSE(IconIsRed(eMainTopIconItemType::eMTIIT_Welfare));
    SetServerHour(kLunch);
    Receive(MSG_POWER_INFO_SYNC, MSG::MsgPowerInfoSync());
    EXPECT_TRUE(IconIsRed(eMainTopIconItemType::eMTIIT_Welfare)) << "lunch is served and not taken";
}

TEST_F(WelfareMarks, WithNoWelfareEventListedTheWindowOpensOnAPageItHas) {
    // The one event listed is closed, so the window has to fall back on a page that needs no
    // listing.
    ListEvents({{eATT_AccumulateLogin, false}});
    ActivityUI& window = ActivityUI::Instance();
    window.ShowByWelfare();
    Settle();
    EXPECT_TRUE(window.GetActivityModule(eATYT_Food)->IsVisible()) << "the picnic comes before the sign-in";
    EXPECT_FALSE(window.GetActivityModule(eATT_AccumulateLogin)->IsVisible());
}

TEST_F(WelfareMarks, APageWritesWhenItsEventRunsWithTwoBlanksBeforeTheEndsTime) {
    MSG::MsgActivityInfoRes list;
    const auto activity = MakeRef<MSG::MsgActivityInfo>();
    activity->atyType = static_cast<std::uint32_t>(eATT_Level);
    // Both stamps are noon in UTC, 31,536,000 seconds or 365 days apart, so the text reads 12:00
    // at both ends only when it is written in UTC.
    activity->startTimestamp = 1'718'193'600;
    activity->endTimestamp = 1'749'729'600;
    list.msgAtyInfos = {activity};
    Receive(MSG_ACTIVITY_INFO_RES, list);
    const Ref<IActivityUIModule> page = ActivityUI::Instance().GetActivityModule(eATT_Level);
    // The page is refreshed directly, without opening the window, since only its label is read.
    page->Refresh();
    const std::string text = page->GetSceneNode()->Get<Label>("AtyTimeContainer/AtyTimeLabel")->Text();
    EXPECT_EQ(text, "2024/06/12 12:00 - 2025/06/12  12:00");
    // Returns the event's start and end in the given format, joined by a dash without blanks. An
    // event that is not listed gives an empty string.
    EXPECT_EQ(ActivityTool::GetRemainTime(eATT_Level, "yyyy/MM/dd"), "2024/06/12-2025/06/12");
    EXPECT_EQ(ActivityTool::GetRemainTime(eATT_InviteFriend, "yyyy/MM/dd"), "");
}

}  // namespace
}  // namespace wm
