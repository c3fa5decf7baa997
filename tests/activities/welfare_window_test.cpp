#include "activities/activity_type.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/window/activity_tab_container.h"
#include "activities/window/activity_ui.h"
#include "items/stamina/power_mgr.h"
#include "items/stamina/stamina_config.h"
#include "protocol/activity/daily_sign.pb.h"
#include "sandbox/server/game_server.h"
#include "support/game/window_test.h"
#include "support/game/wire.h"
#include "support/temp_folder.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"

namespace wm {
namespace {

using enum eActivityType;

/// A new role in the world of the sandbox, which runs the level, login, invite and growth-fund events.
class WelfareWindow : public test::WindowTest {
protected:
    WelfareWindow() {
        // As entering the game does.
        Window().CheckLoadResource();
        Window().Init();
        test::EnterWorldAtGate(server, [](sandbox::Session&) {});
        test::Settle(server);
    }

    void Answer() {
        test::Settle(server);
        Settle();
    }

    static ActivityUI& Window() { return ActivityUI::Instance(); }

    /// The tabs that show, in the strip's order.
    static List<eActivityType> ShownTabs() {
        List<eActivityType> types;
        const Handle<Node> grid = Window().GetSceneNode()->Find("TabContainer/TabScrollView/Grid");
        for (const eActivityType type : ActivityTabContainer::SortList()) {
            const Handle<Node> tab = grid->Find("TabButton" + std::to_string(static_cast<int>(type)));
            if (tab && tab->ActiveSelf()) {
                types.push_back(type);
            }
        }
        return types;
    }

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

    int Sent(MsgTypes type) { return server.Wire().Count(type); }

    test::TempFolder folder;
    sandbox::GameServer server{{folder / "state", WM_CONTENT_DIR "/bundles"}};
};

TEST_F(WelfareWindow, EachUseShowsItsOwnTabsAndOpensOnItsFirstPage) {
    Window().ShowByWelfare();
    Answer();
    EXPECT_EQ(ShownTabs(), (List<eActivityType>{eATT_AccumulateLogin, eATT_InviteFriend, eATT_Level,
                                                eATYT_Food, eATYT_DailySign}));
    EXPECT_EQ(ShownPage(), eATT_AccumulateLogin) << "the login days come first by priority";

    Window().SetVisible(false);
    Window().ShowByActivity();
    Answer();
    EXPECT_EQ(ShownTabs(),
              (List<eActivityType>{eATYT_MonthCard, eATYT_OnePay, eATT_DayPayAccmulate, eATT_GrowthFund}));
    EXPECT_EQ(ShownPage(), eATYT_MonthCard);

    Tap("ActivityUI/TabContainer/TabScrollView/Grid/TabButton25");
    EXPECT_EQ(ShownPage(), eATT_GrowthFund);
}

TEST_F(WelfareWindow, EveryOpeningOfTheSignInPageSignsAndAClosedWindowHidesIt) {
    Window().ShowUIByTabType(eATYT_DailySign);
    Answer();
    EXPECT_TRUE(Window().IsWelfare());
    EXPECT_EQ(ShownPage(), eATYT_DailySign);
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), 1);
    EXPECT_TRUE(DailySignMgr::Instance().IsTodaySign());

    Window().SetVisible(false);
    Settle();
    EXPECT_EQ(ShownPage(), eATT_None);
    Window().ShowUIByTabType(eATYT_DailySign);
    Answer();
    EXPECT_EQ(Sent(MSG_DAILY_SIGN_SIGN_REQ), 2) << "the page opened afresh";
    EXPECT_EQ(DailySignMgr::Instance().GetTotalSign(), 1U) << "the server signs once a day";
}

TEST_F(WelfareWindow, TheWelfareIconFollowsTheStateWhileTheWindowIsClosed) {
    EXPECT_TRUE(WelfareIconIsRed());
    DailySignMgr::Instance().SignReq();
    Answer();
    EXPECT_TRUE(WelfareIconIsRed()) << "the first login day is still to claim";
    AccumulateLoginMgr::Instance().GetRewardReq(1);
    // The picnic's meal of the hour is still to take too.
    for (const Ref<PowerConfig>& meal : PowerConfigTool::GetSortedCfgs()) {
        if (PowerMgr::Instance().IsInGetPowerTime(meal->ID)) {
            PowerMgr::Instance().GetPowerReq(meal->ID);
        }
    }
    Answer();
    EXPECT_FALSE(WelfareIconIsRed());
}

}  // namespace
}  // namespace wm
