/*
 * Loads NPC config tables from rows written in the test and checks what the objects made from them
 * give back. An NPC row gathers its fights, pets, block and events from side tables, so those are
 * filled before it is loaded. Further tests ask for sweep rewards and pet ids, and put the radar
 * and the blocking rectangle on a bare node to try points against them. A missing key or a
 * malformed rectangle shows up as a logged error.
 */
#include <gtest/gtest.h>

#include "app/values/misc_mgr.h"
#include "engine/scene/node.h"
#include "items/reward_item.h"
#include "protocol/system/value.pb.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"
#include "world/npc/npc_config.h"
#include "world/npc/npc_config_info.h"
#include "world/npc/npc_event_tool.h"
#include "world/npc/npc_in_the_way.h"

namespace wm {
namespace {

using test::FillTable;
using enum eNpcEventType;
using enum eNpcFightDifficultyType;

// An equals sign gives a column's default, used for empty cells and for those after a row's end:
// the row for Tobias stops at Model, so his WalkSpeed is 1 and his Range 0.8.
constexpr char kNpcHeader[] =
    "ID|SceneId=1|ShowSceneId=1|GiveQuestId|Name|Model|FightRadar=0|FightRadarRect=0;0;0;0|WalkSpeed=1|"
    "WalkRange=0|"
    "TalkRange=0|Range=0.8|FightRadarRectRotationY=0|IsTalkRotation=1|AreaPetCfgId=0|FightEffectId=0";
constexpr char kFightHeader[] =
    "ID|NpcId|Difficulty|SweepReward|FinishQuestCanFight=0|FinishQuestTargetCanFight=0|CostPower=0|GetExp=0|"
    "GetGold=0|RoundNumber=0|ShowOrder=0";

class NpcTables : public testing::Test {
protected:
    // The side tables stand before a test calls Load, whose row picks up its share by NpcId. Fight
    // 4 and event 31 belong to NPC 8, so they must not turn up under NPC 7.
    NpcTables() {
        FillTable<NpcFightConfigMgr>(kFightHeader,
                                     {"1|7|1|5,10,0;5,20,1;6,30,0", "2|7|1|", "3|7|3|9,1,1", "4|8|2|"});
        FillTable<NpcPetConfigMgr>("ID|NpcId|Difficulty|PetId|Level",
                                   {"11|7|1|4|5", "12|7|1|10002|6", "13|7|3|1|9"});
        FillTable<NpcInTheWayConfigMgr>(
            "NpcId|CheckRect|TalkContent|CheckRectRotationY=0|Level=0|AccptedQuestId=0|UnfinishedQuestId=0|"
            "OwnItemId=0",
            {"7|0;0;2;1|Stop there."});
        FillTable<NpcEventTriggerConfigMgr>(
            "ID|NpcId|TriggerType|EventType|EventTalk|TriggerParam1=0|TriggerParam2=0|EventParam1=0|"
            "EventParam2=0",
            {"30|7|100|20|Hello", "31|8|100|20|Other", "32|7|1100|40|"});
    }

    static Ref<NpcConfig> Load(std::string_view row) {
        FillTable<NpcConfigMgr>(kNpcHeader, {row});
        return NpcConfigMgr::Instance().config.empty() ? nullptr : NpcConfigMgr::Instance().GetFirstConfig();
    }
};

TEST_F(NpcTables, AnNpcRowGathersItsFightsPetsBlockAndEvents) {
    const Ref<NpcConfig> npc = Load("7|1|1|0;|Tobias|Tailor");
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->Name, "Tobias");
    EXPECT_EQ(npc->NpcFightCfgMgr.config.Keys(), (List<eNpcFightDifficultyType>{eNFDT_Normal, eNFDT_Hell}));
    EXPECT_EQ(npc->NpcFightCfgMgr.GetConfig(eNFDT_Normal)->ID, 1) << "the first of a difficulty stays";
    EXPECT_FALSE(npc->NpcFightCfgMgr.GetConfig(eNFDT_Hard));
    test::ExpectError("NpcConfig_0");
    test::ExpectError("no config key eNFDT_Hard");
    EXPECT_EQ(npc->NpcPetCfgMgr.At(eNFDT_Normal)->config.Keys(), (List<std::uint32_t>{11, 12}));
    ASSERT_TRUE(npc->npcInTheWayCfg);
    EXPECT_EQ(npc->npcInTheWayCfg->TalkContent, List<std::string>{"Stop there."});

    const auto ids = [](const List<Ref<NpcEventTriggerConfig>>& rows) {
        List<std::uint32_t> found;
        for (const auto& row : rows) {
            found.push_back(row->ID);
        }
        return found;
    };
    EXPECT_EQ(ids(npc->NpcEventTriggerCfgList), (List<std::uint32_t>{30, 32}));
    // Each type asked for is answered in turn, without removing repeats: asking for eNET_Talk
    // twice lists row 30 twice.
    EXPECT_EQ(ids(npc->GetEvtTriggerCfgByEventType({eNET_Talk, eNET_Talk})), (List<std::uint32_t>{30, 30}));
    EXPECT_EQ(ids(npc->GetEvtTriggerCfgByTriggerType({eNpcEventTriggerType::eNETT_NpcNormalTalkFinished})),
              List<std::uint32_t>{32});
    EXPECT_FALSE(npc->GetEvtTriggerCfgByCfgId(31)) << "another NPC's row";
}

TEST_F(NpcTables, ARadarRectangleOfTheWrongLengthKeepsTheDefaultAndTheRowLoads) {
    const Ref<NpcConfig> npc = Load("9|1|1||Kit|Trainer|3|1;2");
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->FightRadar, 3);
    EXPECT_EQ(npc->FightRadarRect.width, 0);
    test::ExpectError("FightRadarRect needs four numbers");
}

TEST_F(NpcTables, SweepRewardsNeedTwoEntriesAndShowEachItemOnce) {
    const auto items = [](std::uint32_t fightId) {
        List<std::uint32_t> found;
        for (const Ref<RewardItem>& item :
             NpcFightConfigMgr::Instance().GetConfig(fightId)->GetSweepRwdItemList()) {
            found.push_back(item->id);
        }
        return found;
    };
    // Fight 1 has entries for 5, 5 and 6, which show as 5 and 6. Fight 3 has a single entry, below
    // the two needed, and shows nothing.
    EXPECT_EQ(items(1), (List<std::uint32_t>{5, 6}));
    EXPECT_TRUE(items(3).empty());
}

TEST(NpcPetSlot, RelativeIdsCountFromTheFirstPetAndNeverGiveZero) {
    MiscMgr::Instance().Init();
    struct Case {
        std::uint32_t first;
        std::uint32_t petId;
        std::uint32_t species;
    };
    // The cases fit adding petId - 9994 to the first pet and wrapping at nine: 1 + 6 = 7, 4 + 6 =
    // 10 gives 1, and 7 + 11 = 18 gives 9 where a bare remainder would be 0. An id such as 42 is
    // taken as the species itself.
    for (const Case c :
         {Case{1, 10000, 7}, Case{1, 10002, 9}, Case{7, 10005, 9}, Case{4, 10000, 1}, Case{7, 42, 42}}) {
        MSG::MsgMiscInfoSync misc;
        misc.firstPetCfgId = c.first;
        test::Deliver(MSG_MISC_INFO_SYNC, misc);
        NpcPetFightInfoConfig slot;
        slot.petId = c.petId;
        EXPECT_EQ(slot.GetPetId(), c.species) << c.first << " " << c.petId;
    }
}

class NpcGround : public testing::Test {
protected:
    Handle<Node> model = Node::Create("Npc");
};

TEST_F(NpcGround, TheRadarIsTheRectangleWhenThereIsOneElseTheCircle) {
    const auto info = model->Add<NpcConfigInfo>();
    auto row = MakeRef<NpcConfig>();
    row->FightRadar = 3;
    info->FillDataWithCfg(row);
    EXPECT_TRUE(info->IsInFightRadar({3, 0, 0})) << "the edge is inside";
    EXPECT_FALSE(info->IsInFightRadar({3.01F, 0, 0}));

    // The rectangle begins at x 1 and is 2 wide, so 2.9 is inside and 3.1 outside. The row changed
    // after the first fill, so the component is filled again.
    row->FightRadarRect = {1, 0, 2, 1};
    info->FillDataWithCfg(row);
    EXPECT_TRUE(info->IsInFightRadar({2.9F, 0, 0.5F}));
    EXPECT_FALSE(info->IsInFightRadar({3.1F, 0, 0}));
    EXPECT_FALSE(info->IsInFightRadar({-1.5F, 0, 0})) << "the circle no longer counts";
}

TEST_F(NpcGround, ABlockingRectangleTurnsAboutTheNpcAndLeavesTheOpenSpotAlone) {
    const auto guard = model->Add<NpcInTheWay>();
    auto row = MakeRef<NpcInTheWayConfig>();
    row->CheckRect = {0, 0, 2, 1};
    row->CheckRectRotationY = 90;
    guard->FillDataWithCfg(row);
    // Turned by 90 degrees, the 2 by 1 rectangle reaches 1 along x and 2 along z; the second point
    // would be inside it unturned.
    EXPECT_TRUE(guard->IsInCheckRect({0.9F, 0, 1.9F}));
    EXPECT_FALSE(guard->IsInCheckRect({1.9F, 0, 0.5F}));

    model->SetPosition({61.52F, 0, 112.16F});
    guard->FillDataWithCfg(row);
    // The rectangle's corner lies on the NPC's own spot, which has to stay free, while 0.08
    // further along x is blocked.
    EXPECT_FALSE(guard->IsInCheckRect({61.52F, 0, 112.16F}));
    EXPECT_TRUE(guard->IsInCheckRect({61.6F, 0, 112.16F}));

    row->CheckRect.width = 0;
    guard->FillDataWithCfg(row);
    EXPECT_FALSE(guard->IsInCheckRect({61.6F, 0, 112.16F}));
}

}  // namespace
}  // namespace wm
