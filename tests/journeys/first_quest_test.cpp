#include "items/item_mgr.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_mgr.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "support/game/hud_clear.h"
#include "support/game/journey.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/players/player_mgr.h"

namespace wm {
namespace {

constexpr std::uint32_t kElder = 100001;
constexpr std::uint32_t kNurse = 100002;
constexpr std::uint32_t kShopkeeper = 100003;
constexpr std::uint32_t kDewTonic = 100100;
constexpr std::uint32_t kTrainer = 100007;
constexpr char kFirstSkill[] = "FightUI/SkillContainer/Skill1";
constexpr Vec2 kBelowTheLines{0, -380};

bool IsHere(std::uint32_t cfgId) {
    return SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId) != nullptr;
}

eQuestStatus StatusOf(std::uint32_t questId) {
    const Ref<QuestInfo> quest = QuestMgr::Instance().GetQuestInfo(questId);
    return quest ? quest->questStatus : eQuestStatus::eQS_None;
}

class QuestJourney : public test::Journey {
protected:
    /// A quest's walk ends short of the townsperson's own place, and their names apart.
    void ExpectStoppedShort(std::uint32_t cfgId) {
        // A walk ends once the player is within a stride of its end.
        constexpr float kArrival = 0.2F;
        const Vec3 player = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
        const Vec3 place = NpcConfigMgr::Instance().GetConfig(cfgId)->Position;
        EXPECT_NEAR(glm::length(Vec2(player.x - place.x, player.z - place.z)), QuestAutoWalkMgr::kStopShort,
                    kArrival);
        EXPECT_EQ(test::OverlappingNamePlates(), "");
    }
};

using Journey = QuestJourney;

TEST_F(Journey, FirstQuest) {
    const bool isRestart = RestoreSavedRole();
    EnterWorld();
    if (isRestart) {
        WaitForText("Supplies for the Road");
        EXPECT_EQ(StatusOf(2), eQuestStatus::eQS_Available);
        EXPECT_FALSE(QuestMgr::Instance().GetQuestInfo(1));
        return;
    }
    WaitUntil("the elder and the nurse", [] { return IsHere(kElder) && IsHere(kNurse); });
    WaitForText("Morning in Willowbrook");
    WaitForText("Elder Hazel greets newcomers.");
    Shot("first_quest_offered");

    // The trace walks to the elder, whose talk accepts; the movie holds the accept back.
    Tap("QuestUI/QuestWidget");
    WaitForText("A new face!");
    ExpectStoppedShort(kElder);
    EXPECT_EQ(StatusOf(1), eQuestStatus::eQS_Available);
    Shot("first_quest_accept_movie");
    TapAt(kBelowTheLines);
    WaitForText("mind the fountain");
    TapAt(kBelowTheLines);
    WaitForText("Greet Nurse Marigold.");
    WaitUntilGone("NpcTalkUI");
    EXPECT_EQ(StatusOf(1), eQuestStatus::eQS_InComplete);
    Shot("first_quest_accepted");

    // The talk with the nurse does the target.
    Tap("QuestUI/QuestWidget");
    WaitUntil("the target done", [] { return StatusOf(1) == eQuestStatus::eQS_Complete; });
    Settle();
    EXPECT_TRUE(Shows("(1/1)"));
    Shot("first_quest_done");

    // Back to the nurse, who plays her movie and pays.
    Tap("QuestUI/QuestWidget");
    WaitForText("So Hazel sent you.");
    ExpectStoppedShort(kNurse);
    TapAt(kBelowTheLines);
    WaitForText("Dew Tonic * 2");
    EXPECT_TRUE(Shows("Experience * 50"));
    Shot("first_quest_reward");

    // The trace moves on to the nurse's errand.
    WaitForText("Supplies for the Road");
    EXPECT_FALSE(QuestMgr::Instance().GetQuestInfo(1));
    Shot("first_quest_next");
    const test::Rerun run = RerunWithSavedRole();
    EXPECT_TRUE(run.hasPassed) << run.report;
}

// The nurse's errand: an item handed over after a question, and claimed from the one who took it.
TEST_F(Journey, FirstQuest_Errand) {
    EnterWorld();
    Gm("setquest 1 6");
    Gm("setquest 2 1");
    WaitUntil("the nurse", [] { return IsHere(kNurse) && IsHere(kShopkeeper); });
    WaitForText("Marigold has an errand.");
    const std::uint32_t tonics = ItemMgr::Instance().GetItemNumber(kDewTonic);

    Tap("QuestUI/QuestWidget");
    WaitForText("Bring a Dew Tonic to Bramwell.");
    Tap("QuestUI/QuestWidget");
    WaitFor("MessageBoxUI");
    EXPECT_TRUE(Shows("Give Dew Tonic to Bramwell?"));
    Shot("errand_question");
    Tap("MessageBoxUI/YesButton");
    WaitUntil("the errand done", [] { return StatusOf(2) == eQuestStatus::eQS_Complete; });
    EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kDewTonic), tonics - 1);

    Tap("QuestUI/QuestWidget");
    WaitForText("A Friendly Match");
    Shot("errand_paid");
}

// The match with Kestrel: the battle that the walk to him starts counts for the quest.
TEST_F(Journey, FirstQuest_Match) {
    EnterWorld();
    for (const char* step : {"setquest 1 6", "setquest 2 6", "setquest 3 4"}) {
        Gm(step);
    }
    WaitUntil("the trainer", [] { return IsHere(kTrainer); });
    WaitForText("Beat trainer Kestrel.");

    Tap("QuestUI/QuestWidget");
    WaitUntil("the battle", [this] { return IsShown(kFirstSkill) || IsShown("NpcTalkUI"); });
    // The fight's walk goes to its target's point, near him.
    EXPECT_EQ(test::OverlappingNamePlates(), "");
    Shot("match_offered");
    while (!IsShown(kFirstSkill)) {
        TapAt(kBelowTheLines);
        RunFor(0.5F);
    }
    Shot("match_battle");
    Gm("endfight");
    TapThroughBattleResult();
    WaitUntil("the match won", [] { return StatusOf(3) == eQuestStatus::eQS_Complete; });
    WaitUntilGone("FightResultUI");
    WaitForText("Well fought.");
    TapAt(kBelowTheLines);
    WaitUntilGone("NpcTalkUI");
    WaitForText("(1/1)");
    Shot("match_won");
}

// A long-time player's trace leads from the village to Fern in the meadow, and her talk does the target.
TEST_F(Journey, FirstQuest_TheVeteransTraceCrossesToTheMeadow) {
    if (!EnterWorldAsVeteran()) {
        return;
    }
    CloseTheFirstChargeOffer();
    WaitUntilGone("FirstChargeRewardUI");
    WaitUntil("the trace", [this] {
        TapAwayPopUps();
        return Shows("Find Fern in the meadow.");
    });
    Tap("QuestUI/QuestWidget");
    WaitUntil("the target done", [] { return StatusOf(4) == eQuestStatus::eQS_Complete; });
}

struct TalkQuest {
    const char* name;
    std::uint32_t questId;
    const char* offer;
};

class QuestTraceJourney : public QuestJourney, public testing::WithParamInterface<TalkQuest> {
protected:
    /// Taps the trace, and the talk's lines on, until the quest reaches the status. Only a battle on the way,
    /// once won, has the trace tapped again.
    void FollowTheTrace(eQuestStatus status) {
        constexpr int kMostBattles = 3;
        constexpr float kLongestWalk = 60;
        const std::uint32_t questId = GetParam().questId;
        for (int battle = 0; battle <= kMostBattles && StatusOf(questId) != status; ++battle) {
            WaitUntil("the trace", [this] {
                TapAwayPopUps();
                if (IsShown("NpcTalkUI") && CanTap("NpcTalkUI")) {
                    TapAt(kBelowTheLines);
                }
                return CanTap("QuestUI/QuestWidget");
            });
            Tap("QuestUI/QuestWidget");
            const bool isStopped = RunUntil(
                [this, questId, status] {
                    if (IsShown("NpcTalkUI") && CanTap("NpcTalkUI")) {
                        TapAt(kBelowTheLines);
                    }
                    return StatusOf(questId) == status || IsShown(kFirstSkill);
                },
                kLongestWalk);
            if (!isStopped || !IsShown(kFirstSkill)) {
                break;
            }
            Gm("endfight");
            TapThroughBattleResult();
        }
        EXPECT_EQ(StatusOf(questId), status);
    }
};

// Wherever the line stands, the trace leads to the giver, whose talk offers the quest, and then to the one
// whose talk does it.
TEST_P(QuestTraceJourney, QuestTrace) {
    EnterWorld();
    Gm(Format("passquest {0}", GetParam().questId));
    WaitUntil("the offer", [this] {
        TapAwayPopUps();
        return Shows(GetParam().offer);
    });
    FollowTheTrace(eQuestStatus::eQS_InComplete);
    FollowTheTrace(eQuestStatus::eQS_Complete);
}

const TalkQuest kTalkQuests[] = {
    {"IntoTheMeadow", 4, "Kestrel says the meadow calls."},
    {"AcrossTheWater", 7, "Fern has word for the river."},
    {"HomeAgain", 8, "Orrin has news for the village."},
    {"TheNurseryRoad", 11, "Hollis keeps the nursery."},
    {"TwoBadges", 15, "Hazel will want to know."},
};

INSTANTIATE_TEST_SUITE_P(Each, QuestTraceJourney, testing::ValuesIn(kTalkQuests),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wm
