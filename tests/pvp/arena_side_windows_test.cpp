/*
 * Drives the arena's refresh, invite purchase and invite countdown windows with hand-made server
 * messages and checks the texts, colours and button states that result. The fixture's helpers each
 * deliver one arena info sync, from which the windows take their numbers, while diamond balances
 * arrive through a separate call. Tests deliver the data first, open the window, then let the game
 * run for a while after a tap before reading the outcome.
 */
#include "pvp/arena/arena_side_windows.h"
#include "core/time_tool.h"
#include "engine/gui/controls/button.h"
#include "engine/gui/label.h"
#include "items/sample_items.h"
#include "protocol/battle/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eCurrencyType;

constexpr Color kWhite = Color::FromBytes(255, 255, 255);

class ArenaSideWindows : public test::WindowTest {
protected:
    // Invites stay at 2 so that a test varies just the refresh wait, in seconds, and today's
    // purchases. Nothing is settled here, so call it before the window opens.
    void SyncInfo(std::uint32_t refreshLeft, std::uint32_t bought) {
        MSG::MsgArenaInfoSync info;
        info.arenaInvite = 2;
        info.leftAddRefreshTime = refreshLeft;
        info.todayBuyInviteCnt = bought;
        Receive(MSG_ARENA_INFO_SYNC, info);
    }

    // Settles after the message, so labels of a window that is already open can be read straight
    // away.
    void SyncInvites(std::uint32_t held, std::uint32_t nextInSeconds) {
        MSG::MsgArenaInfoSync info;
        info.arenaInvite = held;
        info.leftAddInviteTime = nextInSeconds;
        Receive(MSG_ARENA_INFO_SYNC, info);
        Settle();
    }

    bool Enabled(const char* path) const { return Find(path)->Get<Button>()->IsInteractable(); }
};

using ArenaSideWindowsGallery = ArenaSideWindows;

TEST_F(ArenaSideWindows, TheFreeRefreshWaitsAndDiamondsMustSuffice) {
    SyncInfo(75, 0);
    test::SyncBalances({{eCT_Diamond, 5}});
    Show<ArenaRefreshUI>();
    // The wait of 75 seconds reads as 01:15, and the free button stays disabled while it runs.
    EXPECT_TRUE(Shows("Free in 01:15"));
    EXPECT_FALSE(Enabled("ArenaRefreshUI/FreeButton"));
    Tap("ArenaRefreshUI/CostDiamondButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
    EXPECT_TRUE(ArenaRefreshUI::Instance().IsVisible());
}

TEST_F(ArenaSideWindows, PurchasesLeftNeverGoBelowZeroAndTheAffordablePriceIsWhite) {
    // Three purchases against a limit of one would leave 1 - 3 = -2; the label must stop at 0.
    SyncInfo(0, 3);
    test::SyncBalances({{eCT_Diamond, 500}});
    Show<BuyArenaInviteUI>();
    EXPECT_TRUE(Shows("0/1"));
    EXPECT_EQ(Get<Label>("BuyArenaInviteUI/DiamondContainer/NumberLabel")->GetColor(), kWhite);
    // The shade is the only way out.
    EXPECT_FALSE(Find("BuyArenaInviteUI")->Find("BgContainer/CloseButton"));
    Tap("BuyArenaInviteUI/BlurButton");
    Settle();
    EXPECT_FALSE(BuyArenaInviteUI::Instance().IsVisible());
}

TEST_F(ArenaSideWindows, TheInviteInfoCountsToTheNextInviteAndToTheLastOne) {
    constexpr char kNext[] = "ArenaInviteInfoUI/NextPointLabel";
    constexpr char kAll[] = "ArenaInviteInfoUI/RecoverLabel";
    const auto clock = [](std::uint32_t seconds) { return TimeTool::SecondsToTime_HourMinSec(seconds); };
    SyncInvites(3, 120);
    ArenaInviteInfoUI::Instance().Show(Vec3());
    RunFor(20);
    // The wait is read back from the manager instead of being assumed to be 120 - 20 = 100, so the
    // label checks don't hang on exact frame timing.
    const std::uint32_t next = ArenaMgr::Instance().GetAddFightCntLeftTime();
    EXPECT_LT(next, 120U);
    EXPECT_EQ(TextOf(kNext), clock(next));
    // With 3 of 5 invites held, two are missing: the first comes after the running wait, the
    // second one full interval of 1800 seconds later.
    EXPECT_EQ(TextOf(kAll), clock(next + 1800));
    EXPECT_EQ(Get<Label>(kNext)->GetColor(), kWhite);
    EXPECT_EQ(Get<Label>(kAll)->GetColor(), kWhite);
    EXPECT_EQ(TextOf("ArenaInviteInfoUI/RecoverIntervalLabel"), clock(1800));

    // With 4 held, the next invite is also the last one, so both labels must agree.
    SyncInvites(4, 120);
    EXPECT_EQ(TextOf(kAll), TextOf(kNext));
    // Six is above the maximum of 5 and must read as full too, not as a negative shortage.
    for (const std::uint32_t held : {5U, 6U}) {
        SyncInvites(held, 0);
        EXPECT_EQ(TextOf(kNext), "Full");
        EXPECT_EQ(TextOf(kAll), "Full");
    }
}

TEST_F(ArenaSideWindowsGallery, Windows) {
    SyncInfo(75, 0);
    test::SyncBalances({{eCT_Diamond, 300}});
    Show<ArenaRefreshUI>();
    ShotAtEveryShape("arena_refresh");
    ArenaRefreshUI::Instance().SetVisible(false);
    Show<BuyArenaInviteUI>();
    ShotAtEveryShape("arena_buy_invite");
    BuyArenaInviteUI::Instance().SetVisible(false);
    SyncInvites(3, 600);
    ArenaInviteInfoUI::Instance().Show(Vec3(-300, 100, 0));
    Settle();
    ShotAtEveryShape("arena_invite_info");
}

}  // namespace
}  // namespace wm
