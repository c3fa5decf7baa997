#include "battle/fight_enums.h"
#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "items/stamina/power_mgr.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/calendar.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;
using test::PassMidnight;

constexpr std::uint32_t kCloverGym = 1;
constexpr std::uint32_t kWarden = 100103;
constexpr int kMeadow = 2;
// The main-line quest that the gym's pass completes.
constexpr std::uint32_t kCloverGymQuest = 13;
// The Clover Gym's first pass, as its row gives it: the pass's gold and experience with the first pass's on
// top, the first pass's diamonds, and Dew Tonics and an Oat Star.
constexpr std::uint32_t kPassGold = 800 + 1500;
constexpr std::uint32_t kPassExp = 300 + 600;
constexpr std::uint32_t kPassDiamonds = 50;
constexpr std::uint32_t kDewTonic = 100100;
constexpr std::uint32_t kOatStar = 100200;
// The Clover Gym's price and its visits a day.
constexpr std::uint32_t kVisitPower = 5;
constexpr std::uint32_t kVisitsADay = 3;

std::uint64_t Held(eCurrencyType type) {
    return CurrencyMgr::Instance().GetCurrencyNumber(type);
}

class GymJourney : public Journey {
protected:
    void FightToTheEnd() {
        FightUntilTheResult();
        LeaveBattle();
    }

    /// Level 20 in the meadow, beside the gym's warden, with the unlocks told.
    void ComeToTheWarden() {
        EnterWorld();
        ReachLevel(20);
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        Gm("scene 2");
        WaitFor("FuncOpenUI");
        Tap("FuncOpenUI/BgContainer/BlurButton");
        WaitUntilGone("FuncOpenUI");
    }

    std::uint32_t VisitsToday() {
        const Ref<MSG::MsgGymInfo> info = GymMgr::Instance().GetGymInfo(kCloverGym);
        return info ? info->todayCnt : 0;
    }
};

TEST_F(GymJourney, Gym) {
    EnterWorld();
    ReachLevel(20);
    // Each trainer fights with its whole line-up.
    Gm("addpet 8 30");
    Gm(Format("setquest {0} {1}", kCloverGymQuest, static_cast<int>(eQuestStatus::eQS_InComplete)));
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    ShootEveryAction();
    // Over in the meadow, the warden at the gym's door asks first, and lets the player in on a yes. The next
    // function that the levels opened waits for the new scene.
    Gm("scene 2");
    WaitFor("FuncOpenUI");
    Tap("FuncOpenUI/BgContainer/BlurButton");
    WaitUntilGone("FuncOpenUI");
    const std::uint64_t gold = Held(eCurrencyType::eCT_Gold);
    const std::uint64_t diamonds = Held(eCurrencyType::eCT_Diamond);
    const std::uint32_t tonics = ItemMgr::Instance().GetItemNumber(kDewTonic);
    const std::uint32_t stars = ItemMgr::Instance().GetItemNumber(kOatStar);
    const int fightsBefore = Server().Wire().Count(MSG_FIGHT_FINISHED);
    TapNpc(kWarden);
    WaitForText("Clover Gym:");
    Tap("MessageBoxUI/YesButton");
    WaitFor("TimeCountUI");
    WaitForText("00:00:0");
    EXPECT_TRUE(GymMgr::Instance().IsInGym());
    // The gym's clock stands clear of the HUD's icons below it.
    for (const test::ScreenShape& shape : {test::kScreen16x9, test::kScreen20x9, test::kScreen4x3}) {
        SetScreen(shape);
        RunFor(0.2F);
        EXPECT_EQ(test::WhatLiesOver(Find("MainIconUI")), "") << shape.name;
    }
    SetScreen(test::kScreen16x9);
    FightToTheEnd();
    WaitUntil("the gym's second trainer",
              [] { return GymMgr::Instance().GetNpcDefeatedList().Count() == 1; });
    FightToTheEnd();
    WaitUntil("the gym's finish", [] { return GymMgr::Instance().GetGymFinishedCnt(kCloverGym) == 1; });
    WaitUntilGone("TimeCountUI");
    EXPECT_FALSE(GymMgr::Instance().IsInGym());
    EXPECT_TRUE(GymMgr::Instance().IsPassedGymBySceneId(kMeadow));

    // What the finish tells is what the purse and the bag gained, beside the trainers' own battle rewards.
    const Ref<MSG::MsgGymFinishedSync> finished =
        Server().Wire().Last<MSG::MsgGymFinishedSync>(MSG_GYM_FINISHED_SYNC);
    ASSERT_TRUE(finished);
    const MSG::MsgGymFinishReward& reward = *finished->finishedRwd;
    EXPECT_EQ(reward.gold, kPassGold);
    EXPECT_EQ(reward.getExp, kPassExp);
    EXPECT_EQ(reward.diamond, kPassDiamonds);
    ASSERT_EQ(reward.rwdItems.size(), 2U);
    EXPECT_EQ(reward.rwdItems[0]->itemId, kDewTonic);
    EXPECT_EQ(reward.rwdItems[1]->itemId, kOatStar);
    std::uint64_t battleGold = 0;
    const List<Ref<MSG::FightFinished>> fights = Server().Wire().All<MSG::FightFinished>(MSG_FIGHT_FINISHED);
    for (int fight = fightsBefore; fight < fights.Count(); ++fight) {
        battleGold += fights[fight]->finishedRwd->gold;
    }
    EXPECT_EQ(Held(eCurrencyType::eCT_Gold), gold + battleGold + kPassGold);
    EXPECT_EQ(Held(eCurrencyType::eCT_Diamond), diamonds + kPassDiamonds);
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kDewTonic), tonics + reward.rwdItems[0]->itemNumber);
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kOatStar), stars + reward.rwdItems[1]->itemNumber);
    WaitUntil("the gym's quest done", [] {
        const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(kCloverGymQuest);
        return quest && quest->questStatus == eQuestStatus::eQS_Complete;
    });
}

// A visit costs power and counts among the day's few; the warden tells what is missing, and midnight opens
// the gym again.
TEST_F(GymJourney, Gym_PowerAndDailyVisits) {
    ComeToTheWarden();
    Gm(Format("setpower {0}", kVisitPower - 1));
    TapNpc(kWarden);
    WaitForText("A visit costs 5 power, and you have 4.");
    Shot("gym_no_power");
    // The GM command pays as the warden's door does.
    Gm(Format("gym {0}", kCloverGym));
    Settle();
    EXPECT_EQ(Server().Wire().Count(MSG_GYM_ENTER_RES), 0);

    const std::uint32_t power = 100;
    Gm(Format("setpower {0}", power));
    for (std::uint32_t visit = 0; visit < kVisitsADay; ++visit) {
        SCOPED_TRACE(visit);
        TapNpc(kWarden);
        WaitForText(Format("{0} of today's visits are left.", kVisitsADay - visit));
        Tap("MessageBoxUI/YesButton");
        WaitUntil("the visit", [] { return GymMgr::Instance().IsInGym(); });
        EXPECT_EQ(PowerMgr::Instance().GetCurPowerValue(), power - (visit + 1) * kVisitPower);
        EXPECT_EQ(VisitsToday(), visit + 1);
        // Lost to the first trainer: the visit ends, and still counts.
        WaitFor("FightUI/SkillContainer/Skill2");
        Gm(Format("endfight {0}", static_cast<int>(ePlayerFightResult::ePFR_Lose)));
        TapThroughBattleResult();
        WaitUntil("the visit over", [] { return !GymMgr::Instance().IsInGym(); });
        WaitFor("WalkJoystick");
    }
    const int entries = Server().Wire().Count(MSG_GYM_ENTER_REQ);
    TapNpc(kWarden);
    WaitForText("Clover Gym takes 3 visits a day. Come back tomorrow.");
    Shot("gym_day_done");
    EXPECT_EQ(Server().Wire().Count(MSG_GYM_ENTER_REQ), entries);
    Gm(Format("gym {0}", kCloverGym));
    Settle();
    EXPECT_FALSE(GymMgr::Instance().IsInGym());
    EXPECT_EQ(PowerMgr::Instance().GetCurPowerValue(), power - kVisitsADay * kVisitPower);

    PassMidnight();
    WaitUntil("the new day's visits", [this] { return VisitsToday() == 0; });
    TapNpc(kWarden);
    WaitForText(Format("{0} of today's visits are left.", kVisitsADay));
}

}  // namespace
}  // namespace wm
