#include <gtest/gtest.h>

#include <chrono>

#include "items/currency/currency_type.h"
#include "protocol/activity/mail.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/cross_player.pb.h"
#include "protocol/battle/cross_pvp_league.pb.h"
#include "protocol/battle/pvp_league.pb.h"
#include "protocol/world/avatar.pb.h"
#include "sandbox/features/grades.h"
#include "sandbox/features/mail.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/roles/role_store.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/second_player.h"
#include "support/game/two_roles.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

constexpr std::uint32_t kLeagueStartPoints = 450;
constexpr std::uint32_t kCrossStartPoints = 120;
constexpr std::uint32_t kArenaStartPoints = 1000;
constexpr std::uint32_t kArena = 1;
constexpr char kDayRewards[] = "The day rewards of your grades";

class LeagueSeason : public testing::Test, protected test::TwoRoles {
protected:
    /// The last letter of that title, or none.
    static Ref<MSG::MailInfo> Letter(const SecondPlayer& player, std::string_view title) {
        const List<Ref<MSG::MailInfo>> letters = Letters(player, title);
        return letters.empty() ? nullptr : letters.back();
    }

    /// The sum of the letter's attachments of that kind, by amount.
    static std::uint32_t Enclosed(const MSG::MailInfo& letter, MailThing kind) {
        std::uint32_t sum = 0;
        for (const Ref<MSG::MailThingInfo>& thing : letter.thinginfos) {
            sum += thing->mailType == static_cast<std::uint32_t>(kind) ? thing->param1 : 0;
        }
        return sum;
    }

    void Take(SecondPlayer& player, const MSG::MailInfo& letter) {
        MSG::MailGetThingsReq take;
        take.mailid.push_back(letter.mailid);
        player.Send(MSG_MAIL_GET_THINGS_REQ, take);
        Settle();
    }

    Ref<MSG::MsgPvpLeagueSeasonInfoSync> LastSeason(const SecondPlayer& player) {
        return player.Received<MSG::MsgPvpLeagueSeasonInfoSync>(MSG_PVPLEAGUE_SEASONINFO_SYNC).back();
    }

    /// The realms' ladder as that role is shown it.
    List<Ref<MSG::MsgCrossServerRankPlayerInfo>> FarLadder(SecondPlayer& player) {
        MSG::MsgCrossPvpLeagueRankReq ask;
        ask.crossFightType = 1;
        player.Send(MSG_CROSSPVPLEAGUE_RANK_REQ, ask);
        Settle();
        return player.Received<MSG::MsgCrossPvpLeagueRankRes>(MSG_CROSSPVPLEAGUE_RANK_RES)
            .back()
            ->rankPlayerInfo;
    }

    static Ref<MSG::MsgCrossServerRankPlayerInfo> RowOf(
        const List<Ref<MSG::MsgCrossServerRankPlayerInfo>>& rows, const SecondPlayer& player) {
        const int at =
            rows.FindIndex([&](const auto& row) { return row->serverPlayerInfo->playerId == player.Id(); });
        return at < 0 ? nullptr : rows[at];
    }
};

// The season keeps its dates when cut short; at its end the first place of the ladder has the rank band's
// and his grade's rewards by letter, the league's store points among them, and starts the next season at the
// newcomers' points. A role whose level has not opened the league played no season.
TEST_F(LeagueSeason, TheLeaguesSeasonEndsPaysByLetterAndStartsAgain) {
    Gm(mira, "setlv 22");
    Gm(mira, "gradepoints 2 1500");
    const Ref<MSG::MsgPvpLeagueSeasonInfoSync> first = LastSeason(mira);
    EXPECT_LE(first->seasonBeginTime, server.Now());
    EXPECT_GT(first->seasonEndTime, server.Now());
    EXPECT_EQ(first->seasonBeginTime % 86400, 0U) << "a season starts at midnight";

    Gm(mira, "seasonend 3600");
    EXPECT_EQ(LastSeason(mira)->seasonBeginTime, first->seasonBeginTime);
    EXPECT_LE(LastSeason(mira)->seasonEndTime, server.Now() + 3600);
    EXPECT_GT(LastSeason(mira)->seasonEndTime, server.Now());
    EXPECT_FALSE(Letter(mira, "Season 1 of the league is over"));

    Gm(mira, "seasonend");
    const Ref<MSG::MailInfo> letter = Letter(mira, "Season 1 of the league is over");
    ASSERT_TRUE(letter);
    EXPECT_EQ(Enclosed(*letter, MailThing::Diamond), 1000U + 180U) << "first place, and the Starfall grade";
    EXPECT_EQ(Enclosed(*letter, MailThing::Gold), 48000U);
    EXPECT_EQ(Enclosed(*letter, MailThing::LeagueStorePoint), 3000U);
    EXPECT_FALSE(Letter(wren, "Season 1 of the league is over")) << "she has not reached the league";

    EXPECT_EQ(LastSeason(mira)->seasonIndex, 2U);
    EXPECT_LE(LastSeason(mira)->seasonBeginTime, server.Now());
    EXPECT_GT(LastSeason(mira)->seasonBeginTime, first->seasonBeginTime);
    const auto bases = mira.Received<MSG::MsgPvpLeagueBaseInfoSync>(MSG_PVPLEAGUE_BASEINFO_SYNC);
    EXPECT_EQ(bases.back()->point, kLeagueStartPoints);

    const std::uint64_t before = Balance(mira, eCurrencyType::eCT_PvpLeaguePoint);
    Take(mira, *letter);
    Take(mira, *letter);
    EXPECT_EQ(Balance(mira, eCurrencyType::eCT_PvpLeaguePoint), before + 3000U) << "taken once";
}

// The realms' league pays both what its grade ladder and what its points list promise.
TEST_F(LeagueSeason, TheFarLeaguesSeasonPaysItsGradeAndItsPoints) {
    Gm(mira, "setlv 35");
    Gm(mira, "gradepoints 3 950");
    const auto infos = mira.Received<MSG::MsgCrossPvpLeagueInfoSync>(MSG_CROSSPVPLEAGUE_INFO_SYNC);
    const std::uint32_t firstStart = infos.back()->leagueSeasonTime->startTimeStamp;

    Gm(mira, "seasonend");
    const Ref<MSG::MailInfo> letter = Letter(mira, "The Far League's season is over");
    ASSERT_TRUE(letter);
    EXPECT_EQ(Enclosed(*letter, MailThing::Gold), 32000U + 12000U)
        << "the Gold grade, and 900 points or more";
    EXPECT_EQ(Enclosed(*letter, MailThing::Diamond), 120U + 80U);

    const auto later = mira.Received<MSG::MsgCrossPvpLeagueInfoSync>(MSG_CROSSPVPLEAGUE_INFO_SYNC);
    EXPECT_GT(later.back()->leagueSeasonTime->startTimeStamp, firstStart);
    const auto ranks =
        mira.Received<MSG::MsgCrossPvpLeaguePlayerRankInfoSync>(MSG_CROSSPVPLEAGUE_PLAYERRANKINFO_SYNC);
    EXPECT_EQ(ranks.back()->leaguePoint, kCrossStartPoints);
}

// A day's end pays each role who was in the world that day the day rewards of his grades in the modes he has
// reached: at level 35 the arena's Gold, the league's Gold and the far realm's Pebble; a newcomer has
// reached none, and a role who stays away earns nothing for the days he is away. A role who enters the next
// day settles the day for the others.
TEST_F(LeagueSeason, ADaysEndPaysTheDayRewardsToWhoPlayedThatDay) {
    Gm(mira, "setlv 35");
    EXPECT_FALSE(Letter(mira, kDayRewards));
    server.SetClockOffset(std::chrono::hours(24));
    SecondPlayer late{server, "Late", 1};
    while (late.Pump() || mira.Pump() || wren.Pump()) {
    }
    const Ref<MSG::MailInfo> letter = Letter(mira, kDayRewards);
    ASSERT_TRUE(letter);
    EXPECT_EQ(Enclosed(*letter, MailThing::Gold), 4000U + 4000U + 1000U);
    EXPECT_FALSE(Letter(wren, kDayRewards)) << "she has reached no mode yet";
    EXPECT_FALSE(Letter(late, kDayRewards)) << "his day has just begun";

    // Online at midnight, Mira played the second day too; the third she stays away.
    mira.Leave();
    bool online = true;
    while (online) {
        server.Run([&] { online = FindOnline(server, mira.Id()) != nullptr; });
    }
    for (const int day : {2, 3}) {
        server.SetClockOffset(std::chrono::hours(24 * day));
        SecondPlayer next{server, Format("Day{0}", day), 1};
        while (next.Pump()) {
        }
    }
    int paid = 0;
    server.Run([&] {
        for (const Ref<MSG::MailInfo>& kept : LettersOf(*RoleStore::Of(server).Find(mira.Id()))) {
            paid += kept->title == kDayRewards ? 1 : 0;
        }
    });
    EXPECT_EQ(paid, 2);
}

// The arena's month ends with the leagues' seasons by GM and pays the month reward of the role's arena grade,
// Gold at the arena's first points, which it keeps; a role who has not reached the arena has no grade there.
TEST_F(LeagueSeason, TheArenasMonthPaysItsGradeAndKeepsThePoints) {
    Gm(mira, "setlv 16");
    Gm(mira, "seasonend");
    const Ref<MSG::MailInfo> letter = Letter(mira, "The arena's month is over");
    ASSERT_TRUE(letter);
    EXPECT_EQ(Enclosed(*letter, MailThing::Gold), 32000U);
    EXPECT_EQ(Enclosed(*letter, MailThing::Diamond), 120U);
    EXPECT_FALSE(Letter(wren, "The arena's month is over"));
    std::uint32_t points = 0;
    server.Run([&] { points = RoleGradePoints(*RoleStore::Of(server).Find(mira.Id()), kArena); });
    EXPECT_EQ(points, kArenaStartPoints);
}

// Every trainer on the realms' podium is dressed, and the arena's podium has boys and girls by the roster.
TEST_F(LeagueSeason, PodiumRowsHaveClothes) {
    MSG::MsgCrossPvpLeagueRankReq ask;
    ask.crossFightType = 1;
    mira.Send(MSG_CROSSPVPLEAGUE_RANK_REQ, ask);
    mira.Send(MSG_ARENA_RANK_LIST_REQ, MSG::MsgArenaRankListReq());
    Settle();
    const auto lists = mira.Received<MSG::MsgCrossPvpLeagueRankRes>(MSG_CROSSPVPLEAGUE_RANK_RES);
    ASSERT_EQ(lists.Count(), 1);
    ASSERT_GE(lists.back()->rankPlayerInfo.Count(), 3);
    for (const Ref<MSG::MsgCrossServerRankPlayerInfo>& row : lists.back()->rankPlayerInfo) {
        const Ref<MSG::MsgCrossServerPlayerInfo>& player = row->serverPlayerInfo;
        EXPECT_TRUE(player->avatarInfo && player->avatarInfo->body != 0) << player->name;
        EXPECT_NE(player->roleType, 0U) << player->name;
    }

    auto arena = mira.Received<MSG::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES).back()->msgRanItems;
    arena.Sort([](const auto& lhs, const auto& rhs) { return lhs->rankIndex < rhs->rankIndex; });
    ASSERT_GE(arena.Count(), 3);
    const bool oneSex = arena[0]->roleType == arena[1]->roleType && arena[1]->roleType == arena[2]->roleType;
    EXPECT_FALSE(oneSex);
}

// Another role stands on the realms' ladder by the points his own window shows, in the place he sees there.
TEST_F(LeagueSeason, ARoleOnTheFarLadderStandsByHisOwnPoints) {
    Gm(mira, "gradepoints 3 700");
    const auto seen = FarLadder(wren);
    const Ref<MSG::MsgCrossServerRankPlayerInfo> miraSeen = RowOf(seen, mira);
    ASSERT_TRUE(miraSeen);
    EXPECT_EQ(miraSeen->pvpPoint, 700U);
    for (int index = 0; index < seen.Count(); ++index) {
        EXPECT_EQ(seen[index]->rankIndex, static_cast<std::uint32_t>(index) + 1);
        EXPECT_TRUE(index == 0 || seen[index - 1]->pvpPoint >= seen[index]->pvpPoint) << "most points first";
    }
    const Ref<MSG::MsgCrossServerRankPlayerInfo> miraOwn = RowOf(FarLadder(mira), mira);
    ASSERT_TRUE(miraOwn);
    EXPECT_EQ(miraOwn->rankIndex, miraSeen->rankIndex);
    EXPECT_EQ(RowOf(seen, wren)->pvpPoint, kCrossStartPoints);
}

}  // namespace
}  // namespace wm::sandbox
