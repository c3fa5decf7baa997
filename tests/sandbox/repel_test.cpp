/*
 * A role uses an incense and walks through a meadow, and the test checks when wild pets stay away
 * and when they return. Walking is sent as reports of a fixed number of steps, each settled before
 * the next goes out. Battles and expiries are then counted from all the messages received since
 * the start, so the counts only grow during a test.
 */
#include <gtest/gtest.h>

#include "config/status_config.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/pets/item.pb.h"
#include "protocol/system/value.pb.h"
#include "protocol/world/walk.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kPungentIncense = 90001;
// At ten steps a report, 500 steps are 50 reports.
constexpr std::uint32_t kIncenseSteps = 500;
constexpr std::uint32_t kVillage = 1;
constexpr std::uint32_t kVillageMeadow = 11;
constexpr std::uint32_t kStepsAReport = 10;

class Repel : public testing::Test, protected test::OwnSandbox {
protected:
    void Walk(int reports) {
        for (int report = 0; report < reports; ++report) {
            MSG::WalkReq walk;
            walk.sceneid = kVillage;
            walk.areaId = kVillageMeadow;
            walk.stepNumber = kStepsAReport;
            mira.Send(MSG_WALK_REQ, walk);
            mira.Settle();
        }
    }

    int Battles() const { return mira.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count(); }

    // Other statuses may expire through the same message, so the type is filtered before counting.
    int Expiries() const {
        return mira.Received<MSG::MsgStatusExpiredSync>(MSG_STATUS_EXPIRED_SYNC)
            .FindAll([](const auto& expired) {
                return expired->statusType == static_cast<std::uint32_t>(eStatusType::eST_Repel);
            })
            .Count();
    }

    SecondPlayer mira{server, "Mira", 1};
};

// The incense's 500 steps go by the client's reports; the report that uses them up is still covered, and the
// end is told once, after which the meadow's pets come out again.
TEST_F(Repel, KeepsWildPetsAwayForItsStepsAndTellsItsEnd) {
    // The id in the command's text has to be the same as kPungentIncense, which the use request
    // below names.
    mira.OnServer([](Session& session) { RunGmCommand(session, "additem 90001 1"); });
    MSG::MsgUseItemReq use;
    use.itemId = kPungentIncense;
    use.itemNumber = 1;
    mira.Send(MSG_USE_ITEM_REQ, use);
    mira.Settle();
    ASSERT_TRUE(mira.Received<MSG::MsgUseItemRes>(MSG_USE_ITEM_RES).back()->isSuccess);

    // 500 / 10 - 1 = 49 reports, or 490 steps: the incense must still hold. The single report
    // after it makes 500.
    Walk(kIncenseSteps / kStepsAReport - 1);
    EXPECT_EQ(Expiries(), 0);
    Walk(1);
    EXPECT_EQ(Expiries(), 1);
    EXPECT_EQ(Battles(), 0);

    // How many battles come is left open; one is enough. The unchanged expiry count shows that the
    // end is not told again.
    Walk(20);
    EXPECT_GT(Battles(), 0);
    EXPECT_EQ(Expiries(), 1);
}

}  // namespace
}  // namespace wm::sandbox
