/*
 * One role spends its auto fights in the rune tower until the server stops answering, then the
 * server's clock is moved on by a day. A refused fight is recognised by the missing answer, and
 * the count of the day is read from the newest base-info sync. The tower layer has to be opened
 * for the role before the first fight is asked for.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "protocol/pets/pet_pos.pb.h"
#include "protocol/world/rune_tower.pb.h"
#include "runes/tower/rune_tower_config.h"
#include "sandbox/features/rune_tower.h"
#include "sandbox/server/tables.h"
#include "support/game/own_sandbox.h"
#include "support/game/second_player.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kDailyAutoFights = 5;

class RuneTowerDay : public testing::Test, protected test::OwnSandbox {
protected:
    /// Sends one auto fight of the first layer; true when it was answered.
    bool AutoFight(std::uint32_t layerId) {
        // Received messages pile up over the test, so an answer to this request shows as a growth
        // of the count, not as a count above zero.
        const int before = Answers();
        MSG::MsgRuneTowerAutoFightReq request;
        request.runeTowerId = layerId;
        request.petPosInfo.push_back(MakeRef<MSG::MsgPetPosInfo>());
        mira.Send(MSG_RUNTOWER_AUTOFIGHT_REQ, request);
        mira.Settle();
        return Answers() > before;
    }

    int Answers() const {
        return mira.Received<MSG::MsgRuneTowerAutoFightRes>(MSG_RUNTOWER_AUTOFIGHT_RES).Count();
    }

    std::uint32_t SyncedCount() const {
        return mira.Received<MSG::MsgRuneTowerBaseInfoSync>(MSG_RUNETOWER_BASEINFO_SYNC)
            .back()
            ->todayAutoFightCnt;
    }

    SecondPlayer mira{server, "Mira", 1};
};

// The day's auto fights run out, and the next day brings them back.
TEST_F(RuneTowerDay, TheAutoFightsOfADayComeBackTheNextDay) {
    mira.Settle();
    std::uint32_t layerId = 0;
    mira.OnServer([&](Session& session) {
        // The layer comes from the server's own table, which must not be empty, so no layer id is
        // fixed here.
        const Ref<RuneTowerConfig> first =
            Table<RuneTowerConfig>(server, "runetower/runetower").config.Values().front();
        layerId = first->ID;
        SetTowerMaxLayer(session, first->Type, first->Layer);
    });
    for (std::uint32_t fight = 1; fight <= kDailyAutoFights; ++fight) {
        ASSERT_TRUE(AutoFight(layerId)) << fight;
    }
    EXPECT_EQ(SyncedCount(), kDailyAutoFights);
    EXPECT_FALSE(AutoFight(layerId)) << "the day's fights are used up";

    // A full 24 hours reach the next date whatever the hour at which the test runs. The count must
    // then read 1, not 6: it is cleared before the new fight is added.
    server.SetClockOffset(std::chrono::hours(24));
    EXPECT_TRUE(AutoFight(layerId));
    EXPECT_EQ(SyncedCount(), 1U);
}

}  // namespace
}  // namespace wm::sandbox
