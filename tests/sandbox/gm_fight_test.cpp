#include <gtest/gtest.h>

#include "items/currency/currency_type.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/system/function_token.pb.h"
#include "sandbox/features/functions.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

class GmFight : public testing::Test, protected test::OwnSandbox {
protected:
    int BattlesAfter(std::string_view line) {
        server.Run([&] { RunGmCommand(*FindOnline(server, mira.Id()), line); });
        while (mira.Pump()) {
        }
        return mira.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count();
    }

    SecondPlayer mira{server, "Mira", 1};
};

// The GM console's "Test fight" button sends "fighttest 1"; the sandbox answers it as it does "fight".
TEST_F(GmFight, TheConsolesTestFightStartsAWildBattle) {
    EXPECT_EQ(BattlesAfter("fighttest 1"), 1);
}

// The console's head start sends these lines; each must do what it says.
TEST_F(GmFight, TheConsolesHeadStartGivesMoneyAndOpensTheFunctionsTheSampleCarries) {
    std::uint64_t gold = 0;
    std::uint64_t diamonds = 0;
    server.Run([&] {
        Session& session = *FindOnline(server, mira.Id());
        gold = Balance(session, eCurrencyType::eCT_Gold);
        diamonds = Balance(session, eCurrencyType::eCT_Diamond);
        for (const char* line : {"addgold 1000", "adddiamond 50", "openallfunc"}) {
            RunGmCommand(session, line);
        }
        EXPECT_EQ(Balance(session, eCurrencyType::eCT_Gold), gold + 1000);
        EXPECT_EQ(Balance(session, eCurrencyType::eCT_Diamond), diamonds + 50);
    });
    while (mira.Pump()) {
    }
    const auto syncs = mira.Received<MSG::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC);
    ASSERT_FALSE(syncs.Empty());
    const auto& opened = syncs.Last()->functionTokens;
    EXPECT_GT(opened.size(), 10U);
    for (const auto& token : opened) {
        EXPECT_FALSE(IsKeptShut(token->funcType)) << token->funcType;
    }
}

}  // namespace
}  // namespace wm::sandbox
