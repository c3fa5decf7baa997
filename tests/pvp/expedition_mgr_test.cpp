/*
 * Checks the expedition's managers and tables without any window. Messages are delivered to
 * ExpeditionMgr, which keeps progress and boxes, and to ExpeditionFightMgr, which keeps the NPCs
 * of the current run. The fight manager judges its NPCs by the pass level held in the other one,
 * so tests often send an info sync after entering a fight. The constructor fills small tables, and
 * some tests replace them with their own rows.
 */
#include <gmock/gmock.h>

#include "config/language_mgr.h"
#include "engine/base/format.h"
#include "login/login_mgr.h"
#include "pets/pet_mgr.h"
#include "protocol/world/expedition.pb.h"
#include "pvp/expedition/expedition_config.h"
#include "pvp/expedition/expedition_fight_mgr.h"
#include "pvp/expedition/expedition_mgr.h"
#include "support/game/tables.h"
#include "support/game/wire.h"
#include "support/log_check.h"

namespace wm {
namespace {

using enum eExpeditionDiffcultyType;

// Period and difficulty are fixed at 1; the tests vary the pass level, the highest difficulty
// passed and the deepest layers. That last list goes by position: Normal first, then Hell.
void SyncInfo(std::uint32_t curLevel, std::uint32_t passDiffculty, List<std::uint32_t> passMaxLayer = {}) {
    MSG::MsgExpeditionInfoSync info;
    info.timePeriod = 1;
    info.diffculty = 1;
    info.curLevel = curLevel;
    info.passDiffculty = passDiffculty;
    info.passMaxLayer = std::move(passMaxLayer);
    test::Deliver(MSG_EXPEDITION_INFO_SYNC, info);
}

// Every box listed is marked as having had its free reward taken, so a test chooses only the
// bought count.
void SyncBoxes(const List<std::pair<std::uint32_t, std::uint32_t>>& bought) {
    MSG::MsgExpeditionBoxRwdInfoSync sync;
    for (const auto& [boxId, count] : bought) {
        const auto box = MakeRef<MSG::MsgExpetionBoxRwdInfo>();
        box->cfgId = boxId;
        box->isGetFreeBoxRwd = true;
        box->buyBoxRwdCnt = count;
        sync.getBoxRwdInfo.push_back(box);
    }
    test::Deliver(MSG_EXPEDITION_BOXRWD_SYNC, sync);
}

/// Fifteen layers of period 1 on Normal, stored out of layer order, and one on Hell.
class Expedition : public testing::Test, public Tracked {
protected:
    Expedition() {
        NetMgr::Instance().Init();
        LoginMgr::Instance().Init();
        PetMgr::Instance().Init();
        expedition.Init();
        fights.Init();
        std::string rows =
            "Fifteen "
            "layers\nID\tPeriodNumber\tDiffculty\tNpcIndex\tNpcName\tFightEffectId\tGetExp\tGetGold\tGetDiamo"
            "nd\n";
        // Counting down stores layer 15 first, which lets tests tell table order from layer order.
        // The ids are 100 plus the layer, 115 down to 101. The unsigned counter stops at 0 and
        // does not wrap.
        for (std::uint32_t layer = 15; layer >= 1; --layer) {
            rows += Format("{0}\t1\t1\t{1}\tLayer keeper\t0\t0\t0\t0\n", 100 + layer, layer);
        }
        // Hell has a single row, id 200, so a run on Hell is easy to tell from one on Normal.
        ExpeditionNpcConfigMgr::Instance().Fill(rows + "200\t1\t2\t1\tHell keeper\t0\t0\t0\t0\n",
                                                "expeditionnpc");
        // Only period 1 has a row; a fight scene for any other period finds no configuration.
        test::FillTable<ExpeditionConfigMgr>("TimePeriod|StartTime|EndTime",
                                             {"1|2026-12-28 05:00|2027-01-03 23:59"});
    }

    void EnterFightScene(std::uint32_t period, std::uint32_t difficulty) {
        MSG::MsgExpeditionEnterFightSceneSync sync;
        sync.timePeriod = period;
        sync.diffculty = difficulty;
        test::Deliver(MSG_EXPEDITION_ENTERFIGHTSCENE_SYNC, sync);
    }

    ExpeditionMgr& expedition = ExpeditionMgr::Instance();
    ExpeditionFightMgr& fights = ExpeditionFightMgr::Instance();
};

TEST_F(Expedition, TheUnlockEventFollowsEveryChangeOfThePassedDifficulty) {
    List<eExpeditionDiffcultyType> unlocked;
    int infos = 0;
    expedition.OnExpeditionInfoSync.Add(this, [&](auto) { ++infos; });
    expedition.OnUnlockDiffcultyTypeAction.Add(
        this, [&](eExpeditionDiffcultyType type) { unlocked.push_back(type); });
    // The passed difficulty goes 0, 0, 1, 1, 2. From the first sync on, the event may fire only
    // where it changes: not for the first 0, nor for the third sync, which raises the pass level
    // alone. That makes four infos but two unlocks.
    SyncInfo(0, 0);
    SyncInfo(0, 1);
    SyncInfo(3, 1);
    SyncInfo(0, 2);
    EXPECT_EQ(infos, 4);
    EXPECT_EQ(unlocked, (List<eExpeditionDiffcultyType>{eEDT_Normal, eEDT_Hell}));

    // The disconnect drops the info and with it the difficulty to compare against, so the next
    // sync counts as a change even though Hell had been reached before.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(expedition.GetExpeditionInfo());
    EXPECT_EQ(expedition.GetPassLevel(), 0U);
    SyncInfo(0, 1);
    EXPECT_EQ(unlocked.back(), eEDT_Normal) << "the first sync after a reconnect unlocks again";
}

TEST_F(Expedition, TheDeepestLayerIsReadByDifficultyAndIsNoughtWhenUnknown) {
    EXPECT_EQ(expedition.GetMaxLayer(eEDT_Normal), 0U) << "before the first sync";
    // One entry covers Normal alone. Asking for Hell reads past the end of the list and must give
    // 0, as must the None difficulty.
    SyncInfo(0, 0, {7});
    EXPECT_EQ(expedition.GetMaxLayer(eEDT_Normal), 7U);
    EXPECT_EQ(expedition.GetMaxLayer(eEDT_Hell), 0U) << "a list too short";
    EXPECT_EQ(expedition.GetMaxLayer(eEDT_None), 0U);
    SyncInfo(0, 0, {7, 4});
    EXPECT_EQ(expedition.GetMaxLayer(eEDT_Hell), 4U);
}

TEST_F(Expedition, BoxesMergeAndOutliveADisconnect) {
    SyncBoxes({{1, 1}, {2, 0}});
    // The second sync names box 2 alone: its count goes from 0 to 2, and box 1 keeps its 1. Syncs
    // are merged by box id and do not replace the whole record.
    SyncBoxes({{2, 2}});
    EXPECT_EQ(expedition.GetBuyBoxCnt(1), 1U) << "a box the sync leaves out keeps its record";
    EXPECT_EQ(expedition.GetBuyBoxCnt(2), 2U);
    EXPECT_TRUE(expedition.IsBoxFreeGet(1));
    // Unlike the expedition's info, the box records are kept when the connection drops.
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_EQ(expedition.GetBuyBoxCnt(2), 2U);
    EXPECT_TRUE(expedition.IsBoxFreeGet(1));
}

TEST_F(Expedition, UndecodableFramesAreDropped) {
    int events = 0;
    expedition.OnExpeditionBattleAction.Add(this, [&](auto) { ++events; });
    fights.OnQuitFightAction.Add(this, [&] { ++events; });
    // A pass level other than 0 is set first. If a bad info frame were taken as an empty message,
    // the level would fall back to 0 and the last check would catch it.
    SyncInfo(4, 1);
    for (const MsgTypes type :
         {MSG_EXPEDITION_INFO_SYNC, MSG_EXPEDITION_BATTLE_RES, MSG_EXPEDITION_QUIT_BATTLE_RES}) {
        // Dispatched as a raw frame, because test::Deliver takes a message that is already well
        // formed.
        NetMgr::Instance().Dispatch(Frame(type, "\x0a\x02\x08"));
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(expedition.GetPassLevel(), 4U);
}

TEST_F(Expedition, ABattleShowCountsTheLayersBelowThePassLevelAsWon) {
    EnterFightScene(1, 1);
    ASSERT_TRUE(fights.IsInFight());
    EXPECT_EQ(fights.GetNpcCfgList().Count(), 15);
    // The list keeps the table's order, so its front is layer 15. Code that needs the next layer
    // has to search for it by NpcIndex.
    EXPECT_EQ(fights.GetNpcCfgList().front()->NpcIndex, 15U) << "in table order";

    EXPECT_FALSE(fights.IsWinNpc(101)) << "pass level 0";
    EXPECT_FALSE(fights.IsWinNpc(999)) << "pass level 0, an NPC outside the run";
    EXPECT_EQ(fights.GetNextNpcCfg()->NpcIndex, 1U);
    SyncInfo(4, 0);
    // At pass level 4 only layers strictly below it count as won: 103 does, 104 does not. NPCs
    // outside the run, such as 200 and 999, count as won as soon as the level is above 0.
    const struct {
        std::uint32_t npc;
        bool won;
    } cases[] = {{103, true}, {104, false}, {105, false}, {200, true}, {999, true}};
    for (const auto& [npc, won] : cases) {
        EXPECT_EQ(fights.IsWinNpc(npc), won) << npc;
    }
    // The next NPC is the one at pass level plus one, here 5. At level 15 there is no sixteenth
    // layer and the result is empty.
    EXPECT_EQ(fights.GetNextNpcCfg()->NpcIndex, 5U);
    SyncInfo(15, 0);
    EXPECT_FALSE(fights.GetNextNpcCfg()) << "every layer beaten";
}

TEST_F(Expedition, AQuitOrADisconnectEndsTheRunsBattles) {
    int quits = 0;
    fights.OnQuitFightAction.Add(this, [&] { ++quits; });
    EnterFightScene(1, 1);
    // The quit reply needs no content: its arrival ends the fight, empties the NPC list and raises
    // the event once.
    test::Deliver(MSG_EXPEDITION_QUIT_BATTLE_RES, MSG::MsgExpeditionQuitBattleRes());
    EXPECT_FALSE(fights.IsInFight());
    EXPECT_TRUE(fights.GetNpcCfgList().empty());
    EXPECT_EQ(quits, 1);

    EnterFightScene(9, 1);
    EXPECT_FALSE(fights.IsInFight()) << "a period without a row";
    // Difficulty 2 finds the single Hell row, so the disconnect below has a non-empty list to
    // clear.
    EnterFightScene(1, 2);
    EXPECT_EQ(fights.GetNpcCfgList().Count(), 1);
    LoginMgr::Instance().OnDisConnecAction();
    EXPECT_FALSE(fights.IsInFight());
    EXPECT_TRUE(fights.GetNpcCfgList().empty());
}

TEST_F(Expedition, TablesAnswerByPeriodDifficultyAndLayer) {
    // Two rows share key 1. The first is kept and the second is reported as one error.
    test::FillTable<ExpeditionConfigMgr>("TimePeriod|StartTime|EndTime",
                                         {"1|2026-12-28 05:00|2027-01-03 23:59", "1|later|later"});
    EXPECT_EQ(test::ExpectError("same key is 1"), 1);
    EXPECT_EQ(ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(1)->StartTime, "2026-12-28 05:00")
        << "the first of two rows with one key";
    EXPECT_FALSE(ExpeditionConfigMgr::Instance().GetConfigByTimePeriod(2));
    EXPECT_EQ(ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfg(1, eEDT_Normal, 3)->ID, 103U);
    EXPECT_FALSE(ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfg(1, eEDT_Hell, 3));
    EXPECT_TRUE(ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(103).empty());

    // The rows are out of level order, so the lookup cannot rely on it. It picks the box with the
    // highest PassLevel that does not exceed the level asked for: 9 passes 3 and 6 but not 10,
    // which gives box 3. Level 2 is below them all and gives none.
    test::FillTable<ExpeditionRwdBoxConfigMgr>("ID|PassLevel", {"1|10", "2|3", "3|6"});
    const struct {
        std::uint32_t passLevel;
        std::uint32_t box;
    } cases[] = {{2, 0}, {3, 2}, {6, 3}, {9, 3}, {15, 1}};
    for (const auto& [passLevel, box] : cases) {
        const Ref<ExpeditionRwdBoxConfig> found = ExpeditionRwdBoxConfigTool::GetByPassLevel(passLevel);
        EXPECT_EQ(found ? found->ID : 0, box) << passLevel;
    }
}

TEST_F(Expedition, AnNpcsNameIsPlainTextInEveryLanguage) {
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_English);
    // The table is filled while English is set and the row has a NpcName_EN column, yet the name
    // must come from NpcName. This field is not translated by column.
    test::FillTable<ExpeditionNpcConfigMgr>(
        "ID|PeriodNumber|Diffculty|NpcIndex|NpcName|NpcName_EN|FightEffectId|GetExp|GetGold|GetDiamond",
        {"1|1|1|1|Scout Pell|Translated|0|0|0|0"});
    LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
    EXPECT_EQ(ExpeditionNpcConfigMgr::Instance().GetConfig(1)->NpcName, "Scout Pell");
}

TEST_F(Expedition, TheSampleGameHasFifteenLayersOnEachOfferedDifficulty) {
    // Loads the full sample tables in place of the constructor's small ones, so the counts below
    // check the sample data itself.
    test::LoadAllSampleTables();
    for (const eExpeditionDiffcultyType difficulty : {eEDT_Normal, eEDT_Hell}) {
        const List<Ref<ExpeditionNpcConfig>> layers =
            ExpeditionNpcConfigMgr::Instance().GetExpeditionNpcCfgs(1, difficulty);
        ASSERT_EQ(layers.Count(), 15);
        for (const Ref<ExpeditionNpcConfig>& npc : layers) {
            const int pets = ExpeditionNpcPetConfigMgr::Instance().GetExpeditionNpcPet(npc->ID).Count();
            EXPECT_TRUE(pets >= 1 && pets <= 6) << npc->ID;
            // ItemId and ItemNumber are read as pairs by position, so a difference in length would
            // leave an item without a number.
            EXPECT_EQ(npc->ItemId.Count(), npc->ItemNumber.Count()) << npc->ID;
        }
    }
    EXPECT_TRUE(ExpeditionConfigMgr::Instance().GetConfig(1));
    // The boxes come sorted by pass level, so the front one is the easiest to reach.
    EXPECT_EQ(ExpeditionRwdBoxConfigTool::GetSortedConfigs().front()->PassLevel, 3U);
    EXPECT_EQ(ExpeditionLayerRwdConfigTool::GetSortedCfgs().Count(), 15);
}

}  // namespace
}  // namespace wm
