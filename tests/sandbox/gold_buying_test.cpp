#include <gtest/gtest.h>

#include <chrono>

#include "protocol/system/currency.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

class GoldBuying : public testing::Test, protected test::OwnSandbox {
protected:
    /// The day's purchases as the sync after this one names them.
    std::uint32_t Buy() {
        mira.Send(MSG_CURRENCY_BUY_GOLD_REQ, MSG::MsgCurrencyBuyGoldReq());
        mira.Settle();
        return mira.Received<MSG::MsgCurrencyInfoBaseInfoSync>(MSG_CURRENCYINFO_BASEINFO_SYNC)
            .back()
            ->buyGoldCnt;
    }

    SecondPlayer mira{server, "Mira", 1};
};

// The purchases count up through the day, and the next day's first purchase is counted from none.
TEST_F(GoldBuying, TheDaysPurchasesCountUpAndStartAgainTheNextDay) {
    mira.OnServer([](Session& session) { RunGmCommand(session, "adddiamond 1000"); });
    EXPECT_EQ(Buy(), 1U);
    EXPECT_EQ(Buy(), 2U);

    server.SetClockOffset(std::chrono::hours(24));
    EXPECT_EQ(Buy(), 1U);
}

}  // namespace
}  // namespace wm::sandbox
