/*
 * Tests the rank reward and rank pay managers with messages delivered straight to the client, then
 * the pet exchange window on a sandbox server. The managers are singletons, so their fixture
 * initialises them before each test and releases them after it. Time passes through plain frames,
 * which lets the one-minute request limits be checked without waiting. The exchange tests fill the
 * pet storage by a sync, tap pets into slots and read the filled slots and the gold.
 */
#include <gmock/gmock.h>

#include "activities/events/rank_pay_exchange_ui.h"
#include "activities/events/rank_pay_mgr.h"
#include "activities/events/rank_reward_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/gui/label.h"
#include "login/login_mgr.h"
#include "net/net_mgr.h"
#include "protocol/activity/rank_activity.pb.h"
#include "protocol/battle/arena_rank_reward.pb.h"
#include "protocol/pets/pet_collection.pb.h"
#include "protocol/pets/pet_info.pb.h"
#include "sandbox/features/pet_rules.h"
#include "support/game/sandbox_window_test.h"
#include "support/game/wire.h"

namespace wm {
namespace {

void PassSeconds(double seconds) {
    // Time is passed in frames of the longest length allowed. The loop stops at the first frame
    // that reaches the goal, so slightly more than the asked time may pass, but not less.
    for (double passed = 0; passed < seconds; passed += Time::kLongestFrame) {
        Time::BeginFrame(Time::kLongestFrame);
    }
}

MSG::MsgRankBaseInfoSync BaseInfo(std::uint32_t catches, List<std::uint32_t> claimed) {
    MSG::MsgRankBaseInfoSync sync;
    sync.catchNumber = catches;
    sync.maxArenaPoint = 900;
    sync.catchPetRwdIdList = std::move(claimed);
    return sync;
}

class RankEvents : public testing::Test, public Tracked {
protected:
    RankEvents() {
        NetMgr::Instance().Init();
        LoginMgr::Instance();
        rewards.Init();
        pay.Init();
        // Records each claim the manager passes on, in order and with repeats, so a test can tell
        // a reply passed on twice from one passed on once.
        rewards.OnGetCatchRwdAction.Add(this, [this](std::uint32_t id) { claims.push_back(id); });
    }

    ~RankEvents() override {
        rewards.Release();
        pay.Release();
    }

    static void Claimed(std::uint32_t rewardId) {
        MSG::MsgRankCatchPetGetRewardRes reply;
        reply.rwdId = rewardId;
        test::Deliver(MSG_RANK_CATCHPET_GETREWARD_RES, reply);
    }

    RankRewardMgr& rewards = RankRewardMgr::Instance();
    RankPayMgr& pay = RankPayMgr::Instance();
    List<std::uint32_t> claims;
};

TEST_F(RankEvents, ARankListIsAskedForAtMostOnceAMinute) {
    // Each list has its own minute. Catches are asked for at 0 and refused at 30, and the refusal
    // does not restart the wait, so they are accepted at 61. The pay list was first asked for at
    // 30, so at 61 it is still refused.
    EXPECT_TRUE(rewards.CatchPetInfoReq());
    PassSeconds(30);
    EXPECT_FALSE(rewards.CatchPetInfoReq());
    EXPECT_TRUE(rewards.ArenaInfoReq());
    EXPECT_TRUE(pay.ReqRankPayInfo());
    PassSeconds(31);
    EXPECT_TRUE(rewards.CatchPetInfoReq());
    EXPECT_FALSE(pay.ReqRankPayInfo());
}

TEST_F(RankEvents, EveryClaimReplyIsPassedOnAndAClaimIsListedOnce) {
    test::Deliver(MSG_RANK_BASEINFO_SYNC, BaseInfo(60, {1}));
    // Reward 1 is already in the synced list, yet its reply is passed on like the others.
    Claimed(1);
    Claimed(2);
    Claimed(2);
    EXPECT_THAT(claims, testing::ElementsAre(1, 2, 2));
    EXPECT_TRUE(rewards.IsGetCatchPetRwd(2));
}

TEST_F(RankEvents, ALostConnectionForgetsClaimsAndListsButKeepsTheCountsAndThePayRank) {
    test::Deliver(MSG_RANK_BASEINFO_SYNC, BaseInfo(60, {1, 2}));
    MSG::MsgRankPayBaseInfoSync amounts;
    amounts.ancientGold = 8;
    test::Deliver(MSG_RANK_PAY_BASEINFO_SYNC, amounts);
    // Gives the manager a stored reply, so that finding none after the disconnect shows that it
    // was dropped.
    test::Deliver(MSG_RANK_CATCHPET_INFO_RES, MSG::MsgRankCatchPetInfoRes());
    ASSERT_TRUE(rewards.CatchPetInfoReq());
    ASSERT_TRUE(pay.ReqRankPayInfo());

    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(rewards.GetCatchPetNumber(), 60U);
    EXPECT_EQ(rewards.GetMaxArenaPoint(), 900U);
    EXPECT_FALSE(rewards.IsGetCatchPetRwd(1));
    EXPECT_FALSE(rewards.GetCatchPetInfoRes());
    // No time has passed since the last request, so acceptance here means that the disconnect also
    // cleared the catch list's wait. The pay manager keeps its wait and still refuses below.
    EXPECT_TRUE(rewards.CatchPetInfoReq());
    ASSERT_TRUE(pay.GetRankPayBaseInfo());
    EXPECT_EQ(pay.GetRankPayBaseInfo()->ancientGold, 8U);
    EXPECT_FALSE(pay.ReqRankPayInfo());
}

TEST_F(RankEvents, AReleasedManagerHearsNoMore) {
    rewards.Release();
    test::Deliver(MSG_RANK_BASEINFO_SYNC, BaseInfo(60, {}));
    Claimed(3);
    MSG::MsgRankArenaInfoRes arena;
    test::Deliver(MSG_RANK_ARENA_INFO_RES, arena);
    EXPECT_EQ(rewards.GetCatchPetNumber(), 0U);
    EXPECT_TRUE(claims.empty());
    EXPECT_FALSE(rewards.GetArenaInfoRes());
    // Pairs with the release in the fixture's destructor, which runs after this test too.
    rewards.Init();
}

// This is the path of the slots' parent node. The count of slots is RankPayExchangeUI::kSlots,
// which has to be written with its class.
constexpr char kSlots[] = "RankPayExchangeUI/RightContainer/ExchangePetContainer";
constexpr char kGold[] = "RankPayExchangeUI/RightContainer/ExchangeItemContainer/YGoldContainer/ValueLabel";

class PetExchange : public test::SandboxWindowTest {
protected:
    /// Twelve of species 4, an egg, and a species that the exchange does not take.
    void HoldPets() {
        MSG::MsgBagPetSync storage;
        for (std::uint32_t slot = 1; slot <= 14; ++slot) {
            // Slots 1 to 12 hold ordinary pets of species 4, slot 13 the egg and slot 14 species
            // 19, which leaves twelve pets for the window to list.
            const std::uint32_t species = slot == 14 ? 19 : 4;
            const auto entry = MakeRef<MSG::MsgBagPetInfo>();
            entry->posIndex = slot;
            entry->petInfo = sandbox::MakePet(server, species, slot);
            // The object ids are fixed at 501 to 514, so a second call syncs the same pets again.
            entry->petInfo->petObjId = 500 + slot;
            entry->petInfo->isEgg = slot == 13;
            storage.bagPetInfos.push_back(entry);
        }
        Receive(MSG_PET_BAG_INFO_SYNC, storage);
    }

    void Pick(int place) {
        Tap(Find("RankPayExchangeUI/LeftContainer/PetScrollView/Grid")->Child(place));
        Settle();
    }

    // Each slot's frame stands before its cell, which the cell's sort name renames.
    Handle<Node> Slot(int slot) const { return Find(kSlots)->Child(2 * slot - 1); }

    int FilledSlots() const {
        int filled = 0;
        for (int slot = 1; slot <= RankPayExchangeUI::kSlots; ++slot) {
            filled += Slot(slot)->ActiveSelf() ? 1 : 0;
        }
        return filled;
    }
};

using PetExchangeGallery = PetExchange;

TEST_F(PetExchange, TenPetsAtMostEachOnceAndTheChoiceOutlivesTheWindow) {
    HoldPets();
    Show<RankPayExchangeUI>();
    EXPECT_EQ(Find("RankPayExchangeUI/LeftContainer/PetScrollView/Grid")->ChildCount(), 12);
    // Twelve picks fill just ten slots, and picking the first pet once more changes nothing. Each
    // pet is worth 2 gold, so ten give 20 and nine give 18.
    for (int place = 0; place < 12; ++place) {
        Pick(place);
    }
    Pick(0);
    EXPECT_EQ(RankPayExchangeUI::Instance().GetSelection().Count(), 10);
    EXPECT_EQ(FilledSlots(), 10);
    EXPECT_EQ(TextOf(kGold), "20");

    Tap(Slot(1));
    Settle();
    EXPECT_EQ(FilledSlots(), 9);
    EXPECT_EQ(TextOf(kGold), "18");

    RankPayExchangeUI::Instance().SetVisible(false);
    Settle();
    Show<RankPayExchangeUI>();
    EXPECT_EQ(RankPayExchangeUI::Instance().GetSelection().Count(), 9);
    EXPECT_EQ(FilledSlots(), 9);
    EXPECT_EQ(TextOf(kGold), "18");

    // A storage sync while it is open clears it.
    HoldPets();
    Settle();
    EXPECT_EQ(FilledSlots(), 0);
    EXPECT_EQ(TextOf(kGold), "0");
}

TEST_F(PetExchangeGallery, Window) {
    HoldPets();
    Show<RankPayExchangeUI>();
    // Four picks leave filled and empty slots together in the picture.
    for (int place = 0; place < 4; ++place) {
        Pick(place);
    }
    ShotAtEveryShape("rank_pay_exchange");
}

}  // namespace
}  // namespace wm
