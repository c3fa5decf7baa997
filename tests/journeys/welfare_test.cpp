/*
 * Plays the welfare and activity pages in three journeys: daily signing, invite codes and the
 * growth fund. Each raises the role to the level it needs, opens the window from its HUD icon and
 * moves between pages by tab number. Claims are confirmed by the managers' state, and two journeys
 * also count requests on the wire. Reward windows that pop up in between must be closed, or they
 * would lie over the next control to be tapped.
 */
#include "activities/charge/month_card_mgr.h"
#include "activities/welfare/accumulate_login_mgr.h"
#include "activities/welfare/daily_sign_mgr.h"
#include "activities/welfare/growth_fund_mgr.h"
#include "activities/welfare/invite_reward_mgr.h"
#include "activities/window/write_invte_code_ui.h"
#include "engine/platform/clipboard.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/growth_fund.pb.h"
#include "protocol/activity/invite_reward.pb.h"
#include "sandbox/features/invites.h"
#include "sandbox/roles/role.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"
#include "ui/hud/icons/hud_icon.h"
#include "ui/hud/icons/main_icon_ui.h"
#include "ui/hud/icons/main_top_icon_container.h"

namespace wm {
namespace {

using test::Journey;

constexpr int kWelfareLevel = 2;
constexpr int kFundStepLevel = 10;
// The stand-in channel's payment box.
constexpr char kPay[] = "MessageBoxUI/YesButton";
// Tab() appends the type number, so Tab(203) is the path ending in TabButton203.
constexpr std::string_view kTabs = "ActivityUI/TabContainer/TabScrollView/Grid/TabButton";

bool IsRed(eMainTopIconItemType icon) {
    return MainIconUI::Instance().GetTopIconItem(icon)->IsHaveRedPoint();
}

std::string Tab(int type) {
    return std::string(kTabs) + std::to_string(type);
}

// The rewards that waited for the world come one window after another.
void CloseRewardWindows(Journey& journey) {
    // The first second lets a waiting window open. After that each tap beside the window closes
    // one and gives the next a second to come, four at most; with none open the call just costs
    // that one second.
    journey.RunFor(1);
    for (int window = 0; window < 4 && RewardUI::Instance().IsVisible(); ++window) {
        journey.TapAt({0, -400});
        journey.RunFor(1);
    }
}

TEST_F(Journey, SignIn) {
    EnterWorld();
    ReachLevel(kWelfareLevel);
    // Six earlier signs, so that today's makes seven.
    Gm("signs 6");
    ShootEveryAction();
    WaitFor("WelfareButton");
    EXPECT_TRUE(IsRed(eMainTopIconItemType::eMTIIT_Welfare));
    Tap("WelfareButton");
    // The catch race comes first by priority.
    WaitFor("ActivityUI/ActivityContainer/RankCatchPetContainer");

    // Opening the page signs today, the seventh day, which reaches the first chest.
    Tap(Tab(203));
    WaitUntil("today's sign", [] { return DailySignMgr::Instance().IsTodaySign(); });
    EXPECT_EQ(DailySignMgr::Instance().GetTotalSign(), 7U);
    CloseRewardWindows(*this);
    Tap("SignInConainer/TopContainer/Button1");
    WaitUntil("the first chest", [] { return DailySignMgr::Instance().IsGetBox(1); });
    CloseRewardWindows(*this);

    Tap(Tab(6));
    Tap("LoginContainer/DayContainer/DayContainer1");
    WaitUntil("the first login day", [] { return AccumulateLoginMgr::Instance().IsGetRwd(1); });
    // The picnic's meal of the hour is still to take.
    Tap(Tab(202));
    // The button is there only when a meal can be taken at this hour, so its absence is no
    // failure.
    if (IsShown("FoodContainer/GetButton")) {
        Tap("FoodContainer/GetButton");
        WaitUntilGone("FoodContainer/GetButton");
    }
    Tap("ActivityUI/BackContainer/BackButton");
    WaitUntilGone("ActivityUI");
    CloseRewardWindows(*this);
    // The mark goes out only when nothing is left to claim, which is why the chest, the login day
    // and the meal were all taken above.
    EXPECT_FALSE(IsRed(eMainTopIconItemType::eMTIIT_Welfare));
}

TEST_F(Journey, Invite) {
    EnterWorld();
    ReachLevel(kWelfareLevel);
    std::string friendCode;
    // Makes the inviter's role on the server's side. The code is captured by reference and typed
    // in much later, so this relies on Run finishing before it returns.
    Server().Run([&] {
        const Ref<sandbox::Role> inviter = sandbox::RoleStore::Of(Server()).Add();
        inviter->name = "Juniper";
        inviter->level = 20;
        friendCode = sandbox::InviteCodeOf(*inviter);
    });
    ShootEveryAction();
    WaitFor("WelfareButton");
    Tap("WelfareButton");
    WaitFor("ActivityUI");
    Tap(Tab(7));
    WaitFor("InviteFriendContainer/CopyContainer/CopyButton");
    const std::string ownCode = InviteRewardMgr::Instance().GetPlayerInviteCode();
    // Six characters is also the length that the entry window insists on below.
    ASSERT_EQ(ownCode.size(), 6U);
    Tap("InviteFriendContainer/CopyContainer/CopyButton");
    WaitFor("MessageBoxUI");
    // Searches for the code within the text, since the copied message may hold more than the code
    // alone.
    EXPECT_NE(Clipboard::Text().find(ownCode), std::string::npos);
    Tap("MessageBoxUI/OkButton");
    WaitUntilGone("MessageBoxUI");

    Tap("InviteFriendContainer/WriteCodeButton");
    WaitFor("WriteInvteCodeUI");
    Type("WriteInvteCodeUI/MiddleContainer/InviteCodeInput", "ABC");
    Tap("WriteInvteCodeUI/GetRwdButton");
    WaitForText("An invite code has six characters.");
    // The short code is refused by the client itself, so nothing may have gone to the server yet.
    EXPECT_EQ(Server().Wire().Count(MSG_INVITE_REWARD_BEINVITED_REQ), 0);
    Type("WriteInvteCodeUI/MiddleContainer/InviteCodeInput", friendCode);
    Tap("WriteInvteCodeUI/GetRwdButton");
    WaitFor("RewardUI");
    // An id of 0 stands for no inviter.
    EXPECT_NE(InviteRewardMgr::Instance().BeInvitedUserId(), 0U);
    CloseRewardWindows(*this);

    // A second try gets only the message: the entry window stays shut, and the count of 1 is still
    // the request of the accepted code.
    Tap("InviteFriendContainer/WriteCodeButton");
    WaitForText("You have already entered an invite code.");
    EXPECT_FALSE(WriteInvteCodeUI::Instance().IsVisible());
    EXPECT_EQ(Server().Wire().Count(MSG_INVITE_REWARD_BEINVITED_REQ), 1);
}

TEST_F(Journey, GrowthFund) {
    EnterWorld();
    // The fund's first step, claimed at the end, is for this level.
    ReachLevel(kFundStepLevel);
    // Level 10 opens the trainer challenges, which announce themselves first.
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    // The payment service takes one purchase in five seconds.
    RunFor(5);
    ShootEveryAction();
    WaitFor("ActivityButton");
    Tap("ActivityButton");
    WaitFor("ActivityUI/ActivityContainer/CardContainer");
    // Tried first without the pass, to see the refusal; the pass is bought next, and the same
    // button then leads to payment.
    Tap(Tab(25));
    Tap("GrowingFundContainer/BgContainer/GoButton");
    WaitForText("The growth fund needs the Evergreen Pass.");

    Tap(Tab(201));
    Tap("CardContainer/ForeverCardWidget/BuyButton");
    WaitFor(kPay);
    Tap(kPay);
    WaitUntil("the forever card", [] { return MonthCardMgr::Instance().IsHaveForeverCard(); });
    // Spaces this purchase from the fund's, under the same five-second limit.
    RunFor(5);
    // The first charge also reaches first-charge sets.
    CloseRewardWindows(*this);
    Tap(Tab(25));
    Tap("GrowingFundContainer/BgContainer/GoButton");
    WaitFor(kPay);
    Shot("growth_fund_payment");
    Tap(kPay);
    WaitUntil("the fund", [] { return GrowthFundMgr::Instance().IsBuyed(); });
    Tap("GrowingFundContainer/RewardContainer/ScrollView/UIGrid/RewardItem1");
    WaitUntil("the first step", [] { return GrowthFundMgr::Instance().IsGetRwdId(1); });
    // One tap on the step must send exactly one claim.
    EXPECT_EQ(Server().Wire().Count(MSG_GROWTHFUND_GETRWD_REQ), 1);
}

}  // namespace
}  // namespace wm
