/*
 * Measures two costs of a long quest list: taking in the sync that carries it, and opening the
 * quest window on it. Both benchmarks construct the game first, then build their quests with one
 * shared helper, which writes config rows into the global quest table and returns a message naming
 * the same ids. The sync therefore has to be built after the game is up and before it is
 * delivered.
 */
#include <benchmark/benchmark.h>

#include "bench/support/opening.h"
#include "bench/support/village.h"
#include "protocol/world/quest.pb.h"
#include "quests/store/quest_config.h"
#include "quests/store/quest_mgr.h"
#include "quests/windows/quest_info_ui.h"
#include "support/game/window_bench.h"
#include "support/game/wire.h"

namespace wm {
namespace {

constexpr std::uint32_t kFirstId = 5000;

using Game = test::WindowBench;

/// Copies of the first sample quest, each with its one target in progress.
MSG::MsgQuestAcceptedQuestSync ManyQuests(std::uint32_t count) {
    // Taken by reference, as the new rows must land in the shared table. Row 1 has to be loaded
    // already, because it is dereferenced for each copy.
    auto& table = QuestConfigMgr::Instance().config;
    MSG::MsgQuestAcceptedQuestSync sync;
    for (std::uint32_t index = 0; index < count; ++index) {
        const auto row = MakeRef<QuestConfig>(*table.Get(1));
        row->ID = kFirstId + index;
        // Kinds alternate from main line: a count of 10 gives five of each, and a count of 1 still
        // leaves a quest for the main tab.
        row->QuestType = index % 2 == 0 ? eQuestType::eQT_MainLine : eQuestType::eQT_Branch;
        table.Set(row->ID, row);
        const auto entry = MakeRef<MSG::MsgQuestInfo>();
        entry->baseInfo = MakeRef<MSG::MsgQuestBaseInfo>();
        entry->baseInfo->questId = row->ID;
        entry->baseInfo->questStatus = static_cast<std::uint32_t>(eQuestStatus::eQS_InComplete);
        entry->baseInfo->npcResponserId = kNoQuestNpc;
        const auto target = MakeRef<MSG::MsgQuestTargetStatus>();
        target->questTargetId = row->QuestTarget.front()->ID;
        entry->questTarget.push_back(target);
        sync.questInfoList.push_back(entry);
    }
    return sync;
}

void QuestSync(benchmark::State& state) {
    Game game;
    const MSG::MsgQuestAcceptedQuestSync sync = ManyQuests(static_cast<std::uint32_t>(state.range()));
    for (auto _ : state) {
        test::Deliver(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
        state.PauseTiming();
        // The disconnect handling runs between syncs with the clock stopped, so only the delivery
        // is timed.
        QuestMgr::Instance().OnDisConnecAction();
        state.ResumeTiming();
    }
}

// From the request to the end of that frame, with the layout loaded.
void OpenQuestWindow(benchmark::State& state) {
    Game game;
    test::Deliver(MSG_QUEST_ACCEPTED_QUEST_SYNC, ManyQuests(static_cast<std::uint32_t>(state.range())));
    QuestInfoUI& window = QuestInfoUI::Instance();
    bench::StandInTheVillage(game);
    bench::TimeOpenings(state, game,
                        {[&] { window.ShowUIByTabType(eQuestInfoUITabType::eQIUITT_Main); },
                         [&] { window.SetVisible(false); }, "QuestInfoUI"});
}

BENCHMARK(QuestSync)->Arg(200)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenQuestWindow)->Arg(1)->Arg(10)->Arg(200)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
