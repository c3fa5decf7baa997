#include "battle/fight_mgr.h"
#include "protocol/system/guide.pb.h"
#include "quests/guide/guide_config.h"
#include "quests/guide/guide_mgr.h"
#include "quests/guide/guide_ui.h"
#include "quests/store/quest_info.h"
#include "quests/store/quest_mgr.h"
#include "support/game/battle_test.h"
#include "support/game/tables.h"

namespace wm {
namespace {

constexpr char kColumns[] =
    "ID|GuideType|TriggerType|TriggerParam1=0|WaitingUIName=-1|UIName=-1|UICtrlPath=-1|GuideTip=-1|"
    "IsClickPath=0|IsTips=0|ExtendParam1=0|ExtendParam2=0|ExtendParam3=0|EndCondition=0|AfterGuideTalk=-1|"
    "IsHand=0|NoticeType=1|IsBlackBg=1|IsLeft=1|HandRotation=0|LightRadius=0|SingleGuideTalk=0";

using GuideBattleTips = test::BattleTest;

// A round left from the last battle must not bring the tip into the next one at once.
TEST_F(GuideBattleTips, AnAcceptedQuestsTipWaitsForItsRoundOfTheNextMatchingBattle) {
    GuideUI::Instance().SetVisible(true);
    test::FillTable<GuideConfigMgr>(kColumns, {"1|70|7|2||||Attack twice||1|1|2"});
    Receive(MSG_GUIDE_INFO_SYNC, MSG::GuideInfoSync());
    auto quest = MakeRef<QuestInfo>();
    quest->questId = 2;
    quest->questStatus = eQuestStatus::eQS_InComplete;
    QuestMgr::Instance().OnQuestAcceptAction(quest);
    Step();
    FightMgr::Instance().OnBigRoundTurned(2);
    Step();

    EnterBattle();
    Step(3);
    EXPECT_FALSE(GuideUI::Instance().ShownStep()) << "the old round";
    FightMgr::Instance().OnBigRoundTurned(1);
    Step(3);
    EXPECT_FALSE(GuideUI::Instance().ShownStep());
    FightMgr::Instance().OnBigRoundTurned(2);
    Step(3);
    ASSERT_TRUE(GuideUI::Instance().ShownStep());
    EXPECT_EQ(GuideUI::Instance().ShownStep()->ID, 1U);
}

}  // namespace
}  // namespace wm
