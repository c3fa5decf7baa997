#include "items/currency/currency_mgr.h"
#include "items/item_mgr.h"
#include "protocol/battle/fight_finished.pb.h"
#include "protocol/world/gym.pb.h"
#include "pvp/gyms/gym_mgr.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/journey.h"

namespace wm {
namespace {

using test::Journey;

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

std::uint64_t Held(eCurrencyType type) {
    return CurrencyMgr::Instance().GetCurrencyNumber(type);
}

class GymJourney : public Journey {
protected:
    void FightToTheEnd() {
        FightUntilTheResult();
        LeaveBattle();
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

}  // namespace
}  // namespace wm
