/*
 * Plays the opening week's tasks against a sandbox server and checks the counts that server
 * reports. Deeds go out as requests through the client's NetMgr or run as commands in the server
 * session, and the count is then read from the newest day sync on the wire. The level, power and
 * currency set by the fixture are the starting point for the deeds and the level checks.
 */
#include "protocol/activity/friend.pb.h"
#include "protocol/activity/open_server.pb.h"
#include "protocol/system/currency.pb.h"
#include "protocol/system/stamina.pb.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/own_sandbox.h"
#include "support/game/tables.h"
#include "support/game/wire.h"

namespace wm {
namespace {

constexpr std::uint64_t kJuniper = 900000001;

/// The opening week's tasks against the sandbox's rules: each counts the role's own deeds.
class OpeningWeekServer : public testing::Test, protected test::OwnSandbox {
protected:
    OpeningWeekServer() {
        test::LoadAllSampleTables();
        NetMgr::Instance().Init();
        test::EnterWorldAtGate(server, [](sandbox::Session& session) {
            sandbox::RunGmCommand(session, "setlv 40");
            sandbox::RunGmCommand(session, "setpower 10");
            sandbox::RunGmCommand(session, "setcurrency 2 5000");
        });
        test::Settle(server);
    }

    /// The count of the task in the sandbox's last word on the days.
    std::uint32_t Shown(std::uint32_t taskId) {
        // Settling first lets the request just sent reach the server and its answer come back;
        // without it the last sync could still hold the count from before the deed.
        test::Settle(server);
        const auto sync = server.Wire().Last<MSG::MsgOpenServAtyDayInfoSync>(MSG_OPENSERV_ATYDAYINFO_SYNC);
        for (const auto& day : sync->dayInfo) {
            for (const auto& state : day->atyRwdState) {
                if (state->id == taskId) {
                    return state->finishCnt;
                }
            }
        }
        // The failure is a non-fatal one because gtest's fatal assertions need a function that
        // returns void. It also keeps an absent task from passing as a count of 0.
        ADD_FAILURE() << "no task " << taskId;
        return 0;
    }
};

TEST_F(OpeningWeekServer, DeedsCountTowardsTheirTasks) {
    const auto befriend = [this] {
        server.WithSession(
            [](sandbox::Session& session) { sandbox::RunGmCommand(session, "befriend Juniper"); });
    };
    const auto sendPower = [] {
        MSG::MsgFriendSendPowerReq request;
        request.friendId = {kJuniper};
        NetMgr::Instance().SendMsg(MSG_FRIEND_SEND_POWER_REQ, request);
    };
    const struct {
        const char* deed;
        std::function<void()> act;
        std::uint32_t taskId;
    } kDeeds[] = {
        {"buy stamina", [] { NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, MSG::MsgPowerBuyReq()); }, 103},
        {"buy gold",
         [] { NetMgr::Instance().SendMsg(MSG_CURRENCY_BUY_GOLD_REQ, MSG::MsgCurrencyBuyGoldReq()); }, 203},
        {"befriend", befriend, 302},
        {"send power", sendPower, 303},
    };
    // The order of the table matters, since the deeds share one session: power is sent to a
    // friend, so befriending comes first. The check for 0 before each deed shows that no earlier
    // deed has counted towards its task.
    for (const auto& each : kDeeds) {
        SCOPED_TRACE(each.deed);
        EXPECT_EQ(Shown(each.taskId), 0U);
        each.act();
        EXPECT_EQ(Shown(each.taskId), 1U);
    }
}

// The sample's daily list holds only tasks the sample can play, so the last one done finishes them all.
TEST_F(OpeningWeekServer, TheLastDailyTaskDoneFinishesEveryDailyTask) {
    constexpr std::uint32_t kFinishEveryDailyTask = 702;
    // Pairs of daily task and target. Task 5 is absent and is left for the stamina purchase: with
    // these six done the count is still 0, and the purchase makes it 1.
    constexpr std::pair<std::uint32_t, std::uint32_t> kDoneButBuyingPower[] = {{1, 2}, {2, 3}, {3, 1},
                                                                               {4, 1}, {6, 3}, {7, 1}};
    server.WithSession([&](sandbox::Session& session) {
        for (const auto& [task, target] : kDoneButBuyingPower) {
            sandbox::RunGmCommand(session, Format("setdaily {0} {1}", task, target));
        }
    });
    EXPECT_EQ(Shown(kFinishEveryDailyTask), 0U);
    NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, MSG::MsgPowerBuyReq());
    EXPECT_EQ(Shown(kFinishEveryDailyTask), 1U);
    NetMgr::Instance().SendMsg(MSG_POWER_BUY_REQ, MSG::MsgPowerBuyReq());
    EXPECT_EQ(Shown(kFinishEveryDailyTask), 1U) << "a task past its target finishes nothing more";
}

TEST_F(OpeningWeekServer, ALevelTaskShowsNoMoreThanItsTarget) {
    // "Reach level 3" and "Reach level 15" for a role of level 40.
    EXPECT_EQ(Shown(101), 3U);
    // The count is the smaller of level and target: 40 against 3 gives 3, and 40 against 15 gives
    // 15.
    EXPECT_EQ(Shown(701), 15U);
}

}  // namespace
}  // namespace wm
