#include "pvp/arena/arena_side_windows.h"
#include "engine/gui/controls/button.h"
#include "items/sample_items.h"
#include "protocol/battle/arena.pb.h"
#include "support/game/window_test.h"

namespace wm {
namespace {

using enum eCurrencyType;

class ArenaSideWindows : public test::WindowTest {
protected:
    void SyncInfo(std::uint32_t refreshLeft, std::uint32_t bought) {
        MSG::MsgArenaInfoSync info;
        info.arenaInvite = 2;
        info.leftAddRefreshTime = refreshLeft;
        info.todayBuyInviteCnt = bought;
        Receive(MSG_ARENA_INFO_SYNC, info);
    }

    bool Enabled(const char* path) const { return Find(path)->Get<Button>()->IsInteractable(); }
};

using ArenaSideWindowsGallery = ArenaSideWindows;

TEST_F(ArenaSideWindows, TheFreeRefreshWaitsAndDiamondsMustSuffice) {
    SyncInfo(75, 0);
    test::SyncBalances({{eCT_Diamond, 5}});
    Show<ArenaRefreshUI>();
    EXPECT_TRUE(Shows("Free in 01:15"));
    EXPECT_FALSE(Enabled("ArenaRefreshUI/FreeButton"));
    Tap("ArenaRefreshUI/CostDiamondButton");
    RunFor(0.5F);
    EXPECT_TRUE(Shows("You do not have enough diamonds."));
    EXPECT_TRUE(ArenaRefreshUI::Instance().IsVisible());
}

TEST_F(ArenaSideWindows, PurchasesLeftNeverGoBelowZero) {
    SyncInfo(0, 3);
    Show<BuyArenaInviteUI>();
    EXPECT_TRUE(Shows("0/1"));
}

TEST_F(ArenaSideWindowsGallery, Windows) {
    SyncInfo(75, 0);
    test::SyncBalances({{eCT_Diamond, 300}});
    Show<ArenaRefreshUI>();
    ShotAtEveryShape("arena_refresh");
    ArenaRefreshUI::Instance().SetVisible(false);
    Show<BuyArenaInviteUI>();
    ShotAtEveryShape("arena_buy_invite");
}

}  // namespace
}  // namespace wm
