#include "engine/base/tracked.h"
#include "protocol/world/map.pb.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/walk/quest_auto_walk_mgr.h"
#include "support/game/npc_world.h"
#include "support/game/tables.h"
#include "world/movement/auto_walk_mgr.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_mgr.h"
#include "world/npc/npc_object.h"
#include "world/players/player_mgr.h"
#include "world/players/player_object.h"

namespace wm {
namespace {

using enum eQuestStatus;

// A branch quest that is handed in to Rowan, in the meadow: a map of its own.
constexpr std::uint32_t kMeadowBranchQuest = 102;
constexpr std::uint32_t kRowan = 100101;
constexpr std::uint32_t kMeadowMap = 2000;

class QuestWalk : public test::NpcWorld {
protected:
    QuestWalk() { WaitForTownsfolk(); }

    void Hold(std::uint32_t questId, eQuestStatus status, std::uint32_t responder = kNoQuestNpc) {
        MSG::MsgQuestAcceptedQuestSync sync;
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = questId;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(status);
        entry->baseInfo->npcResponserId = responder;
        sync.questInfoList.push_back(entry);
        Receive(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
    }

    QuestAutoWalkMgr& walker = QuestAutoWalkMgr::Instance();
};

// Short of the table position, straight on the way from the player, whatever the reach or where she stands.
TEST_F(QuestWalk, AWalkStopsOnTheLineFromThePlayerShortOfTheNpcsTablePosition) {
    Hold(1, eQS_Available);
    const Ref<NpcConfig> elder = NpcConfigMgr::Instance().GetConfig(kElder);
    PlacePlayer(elder->Position + Vec3(6, 0, -6));
    const Vec3 player = PlayerMgr::Instance().GetPlayerObject()->GetPosition();
    Npc(kElder)->SetPosition(elder->Position + Vec3(3, 0, 0));
    for (const float talkRange : {0.0F, 3.0F, 0.5F}) {
        elder->TalkRange = talkRange;
        const auto destination = walker.getQuestAutoWalkPos(*QuestMgr::Instance().GetQuestInfo(1));
        ASSERT_TRUE(destination);
        EXPECT_EQ(destination->sceneId, elder->SceneId);
        EXPECT_EQ(destination->originPos, elder->Position);
        const Vec3 way = Normalized(Vec3(player.x, elder->Position.y, player.z) - elder->Position);
        const Vec3 expected = elder->Position + way * QuestAutoWalkMgr::kStopShort;
        EXPECT_NEAR(glm::distance(destination->pos, expected), 0, 1e-4F) << talkRange;
    }
}

TEST_F(QuestWalk, AQuestOnAnotherOpenMapOffersTheFlightByTheMapsName) {
    MSG::MsgMapItemInfoSync maps;
    maps.itemInfos.push_back(MakeRef<MSG::MsgMapItemInfo>());
    maps.itemInfos.back()->mapId = kMeadowMap;
    maps.itemInfos.back()->isOpen = true;
    Receive(MSG_MAP_ITEMINFO_SYNC, maps);
    Hold(kMeadowBranchQuest, eQS_Complete, kRowan);
    walker.AutoWalk(kMeadowBranchQuest);
    Settle();
    EXPECT_TRUE(Shows("Fly to Clover Meadow?"));
    EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk()) << "the flight waits for the answer";
}

// An NPC that stands away from its table position is never reached there: the walker walks again on every
// arrival, however often, and only the player's own walk ends it.
TEST_F(QuestWalk, AnArrivalOutOfReachWalksAgainUntilThePlayerWalksOff) {
    constexpr int kManyArrivals = 12;
    Hold(1, eQS_Available);
    const Ref<NpcConfig> elder = NpcConfigMgr::Instance().GetConfig(kElder);
    PlacePlayer(elder->Position + Vec3(4, 0, 0));
    int arrivals = 0;
    const Tracked listener;
    walker.OnReachPosition.Add(&listener, [&](const Ref<QuestInfo>&) { ++arrivals; });
    walker.AutoWalk(1);
    for (int step = 0; step < 100 * kManyArrivals && arrivals < kManyArrivals && walker.GetQuestInfo();
         ++step) {
        Npc(kElder)->SetPosition(elder->Position + Vec3(0, 0, 20));
        Run(0.1F);
    }
    EXPECT_EQ(arrivals, kManyArrivals);
    ASSERT_TRUE(walker.GetQuestInfo()) << "the walker gave up";
    AutoWalkMgr::Instance().Clear(true);
    Run(0.1F);
    EXPECT_FALSE(walker.GetQuestInfo());
    EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
}

TEST_F(QuestWalk, AQuestNeitherHeldNorKnownToTheScriptsGoesNowhere) {
    walker.AutoWalk(999);
    EXPECT_FALSE(walker.GetQuestInfo());
    EXPECT_FALSE(AutoWalkMgr::Instance().IsAutoWalk());
}

// A quest's walk goes to its target's point while the quest is open: for a townsperson, that point must lie
// where a walk that stops short of it still lets the quest talk to them, or a moved townsperson strands it.
TEST(QuestContent, EveryTargetNamingATownspersonLiesWithinTheirReach) {
    test::LoadSampleTables({"QuestReward", "QuestTarget", "Quest", "scene/npc"});
    for (const auto& [id, target] : QuestTargetConfigMgr::Instance().config) {
        const Ref<NpcConfig> npc = NpcConfigMgr::Instance().GetConfig(target->Param1, false);
        if (target->TargetType < eQuestTargetType::eQTT_TalkWithNpc ||
            target->TargetType > eQuestTargetType::eQTT_NoForceNpc || !npc) {
            continue;
        }
        const float reach = npc->TalkRange > NpcMgr::kNoTalkRange ? npc->TalkRange : NpcMgr::kQuestTalkReach;
        EXPECT_EQ(target->TargetSceneId, npc->SceneId) << "target " << id;
        EXPECT_LE(glm::distance(target->TargetPos, npc->Position), reach - QuestAutoWalkMgr::kStopShort)
            << "target " << id << " and " << npc->Name;
    }
}

}  // namespace
}  // namespace wm
