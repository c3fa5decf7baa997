#include <gtest/gtest.h>

#include "protocol/activity/grade.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/battle/fight_begin.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "sandbox/features/pets.h"
#include "support/game/two_roles.h"

namespace wm::sandbox {
namespace {

class Arena : public testing::Test, protected test::TwoRoles {};

// The arena window leaves on the answer and comes back after the battle only if it heard it before the battle
// took the player away.
TEST_F(Arena, AChallengeIsAnsweredBeforeItsBattleBegins) {
    ChallengeFirstArenaRival(mira);
    const List<MsgTypes> types = mira.ReceivedTypes();
    const int answer = types.FindIndex([](MsgTypes type) { return type == MSG_ARENA_FIGHT_RES; });
    const int begin = types.FindIndex([](MsgTypes type) { return type == MSG_FIGHT_BEGIN; });
    ASSERT_GE(answer, 0);
    ASSERT_GE(begin, 0);
    EXPECT_LT(answer, begin);
    EXPECT_EQ(mira.Received<MSG::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES).back()->errorCode, 0U);
}

// Mira stands just above Wren; her lost bout gives him her place, and the server tells him his new one at
// once.
TEST_F(Arena, ABoutThatMovesAnotherRoleTellsHimHisNewPlace) {
    Gm(mira, "setlv 22");
    Gm(wren, "setlv 22");
    Gm(mira, "gradepoints 1 1005");
    Gm(wren, "gradepoints 1 1000");
    Gm(mira, "arenainvites 5");
    Gm(wren, "arenainvites 5");
    const auto placeOf = [](const test::SecondPlayer& player) {
        return player.Received<MSG::MsgArenaInfoSync>(MSG_ARENA_INFO_SYNC).back()->rankIndex;
    };
    const std::uint32_t before = placeOf(mira);
    ASSERT_EQ(placeOf(wren), before + 1);

    // Her one starter against a rival's three trained pets.
    ChallengeFirstArenaRival(mira);
    const auto reports = mira.Received<MSG::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
    ASSERT_EQ(reports.back()->arenaReportInfo.front()->loseUserId, mira.Id());
    EXPECT_EQ(placeOf(mira), before + 1);
    EXPECT_EQ(placeOf(wren), before);
    const auto grades = wren.Received<MSG::MsgGradeInfoRes>(MSG_GRADE_INFO_RES);
    ASSERT_FALSE(grades.empty()) << "the arena window reads his place from his grade";
    EXPECT_EQ(grades.back()->rankIndex, before);
}

// A rival offered twice is one trainer: the same pets, at the same strength, as his card shows them.
TEST_F(Arena, ARivalKeepsHisTeamBetweenOffers) {
    const auto firstOffered = [this] {
        const auto offers =
            mira.Received<MSG::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
        return offers.back()->fightItems.front();
    };
    const auto refresh = [this] {
        Gm(mira, "adddiamond 100");
        MSG::MsgArenaRefreshPlayerListReq ask;
        ask.costDiamond = true;
        mira.Send(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, ask);
        Settle();
    };
    refresh();
    const Ref<MSG::MsgArenaFightPlayerItem> before = firstOffered();
    // Five rivals, three at a time: five refreshes bring the first one round again.
    for (int round = 0; round < 5; ++round) {
        refresh();
    }
    const Ref<MSG::MsgArenaFightPlayerItem> after = firstOffered();
    ASSERT_EQ(after->userId, before->userId);
    ASSERT_EQ(after->arenaPetInfos.Count(), before->arenaPetInfos.Count());
    for (int place = 0; place < before->arenaPetInfos.Count(); ++place) {
        const MSG::MsgPetInfo& was = *before->arenaPetInfos[place];
        const MSG::MsgPetInfo& now = *after->arenaPetInfos[place];
        EXPECT_EQ(now.petObjId, was.petObjId);
        EXPECT_EQ(now.petCfgId, was.petCfgId);
        EXPECT_EQ(now.level, was.level);
        EXPECT_EQ(now.individualValue, was.individualValue);
    }
}

// The arena window asks for no rivals after a bout, so the won bout itself brings the offer with the mark.
TEST_F(Arena, ABeatenRivalStaysBeatenUntilTheOfferIsRefreshed) {
    // Her attack team becomes one pet of level 100, which wins.
    Gm(mira, "addpet 5 100");
    Gm(mira, "arenateams");
    std::uint64_t starter = 0;
    mira.OnServer([&](Session& session) { starter = TeamOf(session).front()->petObjId; });
    MSG::MsgArenaRemovePetFromTeamReq remove;
    remove.petTeamType = static_cast<std::uint32_t>(ePlayerArenaPetTeamType::ePAPTT_Attack);
    remove.petId = starter;
    mira.Send(MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, remove);
    const auto offers = [this] {
        return mira.Received<MSG::MsgArenaRefreshPlayerListRes>(MSG_ARENA_REFRESH_PLAYER_LIST_RES);
    };
    const auto marks = [&] {
        const Ref<MSG::MsgArenaRefreshPlayerListRes> latest = offers().back();
        List<bool> beaten;
        for (const Ref<MSG::MsgArenaFightPlayerItem>& rival : latest->fightItems) {
            beaten.push_back(rival->isDeafeated);
        }
        return beaten;
    };
    const auto challenge = [this](std::uint32_t index) {
        MSG::MsgArenaFightReq fight;
        fight.index = index;
        mira.Send(MSG_ARENA_FIGHT_REQ, fight);
        Settle();
        return mira.Received<MSG::MsgArenaFightRes>(MSG_ARENA_FIGHT_RES).back()->errorCode;
    };
    const int offered = offers().Count();

    ASSERT_EQ(challenge(1), 0U);
    const auto reports = mira.Received<MSG::MsgArenaReportSync>(MSG_ARENA_REPORT_SYNC);
    ASSERT_EQ(reports.back()->arenaReportInfo.front()->winUserId, mira.Id());
    EXPECT_EQ(offers().Count(), offered + 1);
    EXPECT_EQ(marks(), List<bool>({false, true, false}));

    const int battles = mira.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count();
    constexpr std::uint32_t kNoSuchRival = 2;
    EXPECT_EQ(challenge(1), kNoSuchRival);
    EXPECT_EQ(mira.Received<MSG::FightBegin>(MSG_FIGHT_BEGIN).Count(), battles);

    mira.Send(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, MSG::MsgArenaRefreshPlayerListReq());
    Settle();
    EXPECT_EQ(marks(), List<bool>({false, false, false}));
}

}  // namespace
}  // namespace wm::sandbox
