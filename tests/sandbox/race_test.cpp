/*
 * Two roles, mira and wren, play on one sandbox server, and the tests check what its races count,
 * pay and show. Requests go out through a role's Send, Settle lets the exchange finish, and the
 * checks then read the messages which that role has received, taking the newest with back().
 * Game-master commands drive the catch race, a granted product feeds the spender race, and a bout
 * feeds the arena race. The helpers of the fixture wrap the steps that recur: asking for a place,
 * picking out the race's letters and its entry in the activity list.
 */
#include <gtest/gtest.h>

#include "activities/activity_type.h"
#include "items/currency/currency_type.h"
#include "protocol/activity/activity.pb.h"
#include "protocol/activity/mail.pb.h"
#include "protocol/activity/rank.pb.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/charge.h"
#include "sandbox/features/wallet.h"
#include "sandbox/roles/online.h"
#include "sandbox/server/gm_commands.h"
#include "support/game/second_player.h"
#include "support/game/two_roles.h"

namespace wm::sandbox {
namespace {

using test::SecondPlayer;

// Stands for one prize in two places: the amount written in the letter, and the rise of the
// balance once the letter's things are taken.
constexpr std::uint32_t kFirstPlacesDiamonds = 300;
constexpr std::uint32_t kMailDiamond = 2;

class Race : public testing::Test, protected test::TwoRoles {
protected:
    // Asks the server afresh on each call, so the answer is the place at that moment. Places count
    // from 1, and 0 means that the role is not on the list.
    std::uint32_t CatchPlace(SecondPlayer& player) {
        player.Send(MSG_RANK_CATCHPET_INFO_REQ, MSG::MsgRankCatchPetInfoReq());
        Settle();
        return player.Received<MSG::MsgRankCatchPetInfoRes>(MSG_RANK_CATCHPET_INFO_RES).back()->curRankIndex;
    }

    /// The letters that the race's end sent.
    static List<Ref<MSG::MailInfo>> RaceLetters(const SecondPlayer& player) {
        return Letters(player, "The catch race is over");
    }

    // Sends nothing itself: it searches the newest activity list that has already arrived, so a
    // caller who wants a fresh view must have caused one. At least one list must have come before
    // the call.
    static Ref<MSG::MsgActivityInfo> CatchRace(const SecondPlayer& player) {
        const auto lists = player.Received<MSG::MsgActivityInfoRes>(MSG_ACTIVITY_INFO_RES);
        return lists.back()->msgAtyInfos.Find([](const Ref<MSG::MsgActivityInfo>& activity) {
            return activity->atyType == static_cast<std::uint32_t>(eActivityType::eATT_Rank1);
        });
    }

    std::uint64_t Diamonds(SecondPlayer& player) { return Balance(player, eCurrencyType::eCT_Diamond); }
};

// The race keeps its round however often it is listed; at the round's end the first place's prize comes by
// letter to the role who took it, and the next round starts every count afresh.
TEST_F(Race, ARoundEndsPaysItsPlacesByLetterAndStartsAgain) {
    // The catches have to be counted before the places are asked for, since they are what sets
    // mira on place 1 while wren, without any, stays at 0.
    Gm(mira, "rankcatch 500");
    const Ref<MSG::MsgActivityInfo> running = CatchRace(mira);
    ASSERT_TRUE(running);
    EXPECT_GT(running->endTimestamp, server.Now());
    EXPECT_EQ(CatchPlace(mira), 1U);
    EXPECT_EQ(CatchPlace(wren), 0U) << "no catch, no place";
    // A second listing within the same round. Were a round begun by listing it, the start time
    // would move and mira would lose her place.
    mira.Send(MSG_ACTIVITY_INFO_REQ, MSG::MsgActivityInfoReq());
    Settle();
    EXPECT_EQ(CatchRace(mira)->startTimestamp, running->startTimestamp) << "a listing starts no round";
    EXPECT_EQ(CatchPlace(mira), 1U);

    Gm(mira, "raceend");
    const List<Ref<MSG::MailInfo>> letters = RaceLetters(mira);
    // Both counts are asserted, not merely expected, because the lines below index into the letter
    // and its contents.
    ASSERT_EQ(letters.Count(), 1);
    ASSERT_EQ(letters[0]->thinginfos.Count(), 1);
    EXPECT_EQ(letters[0]->thinginfos[0]->mailType, kMailDiamond);
    EXPECT_EQ(letters[0]->thinginfos[0]->param1, kFirstPlacesDiamonds);
    EXPECT_TRUE(RaceLetters(wren).empty());

    const auto bases = mira.Received<MSG::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
    EXPECT_EQ(bases.back()->catchNumber, 0U);
    const Ref<MSG::MsgActivityInfo> next = CatchRace(mira);
    // The two bounds together pin the new round: it has already begun, and it began later than the
    // old one, so this cannot be the old entry listed again.
    EXPECT_LE(next->startTimestamp, server.Now());
    EXPECT_GT(next->startTimestamp, running->startTimestamp);
    EXPECT_EQ(CatchPlace(mira), 0U);

    const std::uint64_t before = Diamonds(mira);
    MSG::MailGetThingsReq take;
    take.mailid.push_back(letters[0]->mailid);
    // The same letter is claimed twice before anything settles. A claim that was paid each time
    // would raise the balance by 600 instead of 300.
    mira.Send(MSG_MAIL_GET_THINGS_REQ, take);
    mira.Send(MSG_MAIL_GET_THINGS_REQ, take);
    Settle();
    EXPECT_EQ(Diamonds(mira), before + kFirstPlacesDiamonds) << "taken once";
}

// A top-up earns the spender race's currencies by its price, and the top-up alone puts the role on its list.
TEST_F(Race, ATopUpCountsInTheSpenderRace) {
    constexpr std::uint32_t kSatchelOfDiamonds = 3;
    GrantPaidProduct(server, mira.Id(), kSatchelOfDiamonds);
    Settle();
    const auto amounts = mira.Received<MSG::MsgRankPayBaseInfoSync>(MSG_RANK_PAY_BASEINFO_SYNC);
    EXPECT_EQ(amounts.back()->ancientGold, 10U);
    EXPECT_EQ(amounts.back()->ancientSivler, 100U);
    mira.Send(MSG_RANK_PAY_INFO_REQ, MSG::MsgRankPayInfoReq());
    Settle();
    const auto lists = mira.Received<MSG::MsgRankPayInfoRes>(MSG_RANK_PAY_INFO_RES);
    ASSERT_EQ(lists.Count(), 1);
    const std::uint32_t place = lists.back()->curRankIndex;
    ASSERT_NE(place, 0U);
    // Places start at 1 and rows at 0, so place 1 is row 0. The assertion above keeps a role
    // without a place from turning into index -1.
    EXPECT_EQ(lists.back()->rankItemList[static_cast<int>(place) - 1]->ancientSivler, 100U);
}

// A bout's points, won or lost, count in the arena race.
TEST_F(Race, AnArenaBoutCountsInTheArenaRace) {
    // The bout's outcome is not looked at, so the check below holds only if a lost bout earns
    // points too.
    ChallengeFirstArenaRival(mira);
    const auto bases = mira.Received<MSG::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
    ASSERT_FALSE(bases.empty());
    EXPECT_GT(bases.back()->maxArenaPoint, 0U);
}

// On the arena's podium the player stands with his lead pet, as every rival does.
TEST_F(Race, ThePlayersArenaRowCarriesHisLeadPet) {
    mira.Send(MSG_ARENA_RANK_LIST_REQ, MSG::MsgArenaRankListReq());
    Settle();
    const auto lists = mira.Received<MSG::MsgArenaRankListRes>(MSG_ARENA_RANK_LIST_RES);
    ASSERT_EQ(lists.Count(), 1);
    for (const Ref<MSG::MsgArenaRankItem>& row : lists.back()->msgRanItems) {
        // Every row is checked, rivals and player alike, and the row's name tells which one fell
        // short.
        EXPECT_TRUE(row->petInfo && row->avatarInfo && row->avatarInfo->body != 0) << row->name;
    }
    const Ref<MSG::MsgArenaRankItem> own = lists.back()->msgRanItems.Find(
        [this](const Ref<MSG::MsgArenaRankItem>& row) { return row->userId == mira.Id(); });
    ASSERT_TRUE(own && own->petInfo);
    EXPECT_EQ(own->petInfo->petCfgId, kMiraSpecies);
}

}  // namespace
}  // namespace wm::sandbox
