#include "activities/charge/charge_mgr.h"
#include "activities/vip/vip_mgr.h"
#include "items/currency/currency_mgr.h"
#include "items/rewards/windows/reward_ui.h"
#include "protocol/activity/charge.pb.h"
#include "sandbox/sdk/sdk_host.h"
#include "sandbox/server/wire_log.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

constexpr std::uint32_t kPurse = 2;
constexpr std::uint32_t kPurseDiamonds = 320;
constexpr std::uint32_t kStartingDiamonds = 500;

TEST_F(Journey, Charge) {
    Config().useSdk = true;
    EnterWorld();
    // The payment service takes one purchase in five seconds.
    RunFor(5);
    Tap("ChargeButton");
    WaitFor("VipBuyUI");
    Shot("charge_packs");

    Tap("VipBuyUI/PackContainer/PackButton2");
    WaitUntil("the server's charge sync", [] { return ChargeMgr::Instance().GetChargeNumber(kPurse) == 1; });
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_CHARGE_SUCCESS_SYNC), 1);
    EXPECT_EQ(VipMgr::Instance().GetCurVipType(), 2U);
    EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond),
              kStartingDiamonds + 2 * kPurseDiamonds)
        << "the first purchase pays double";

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

}  // namespace
}  // namespace wm
