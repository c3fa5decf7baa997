#include <gtest/gtest.h>

#include "protocol/battle/fight_begin.pb.h"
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

}  // namespace
}  // namespace wm::sandbox
