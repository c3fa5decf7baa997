#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/allocations.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/layout/grid.h"
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

// A list row as the game's windows have them: a button over a dozen sprites and labels, most of them off.
constexpr std::string_view kRow = R"(
<Node name="Row">
  <Sprite name="SelectedSprite" size="720 120" active="false"/>
  <Sprite name="Icon" at="-290 0" size="88 88"/>
  <Sprite name="NewMarkSprite" at="-290 38" size="80 34" active="false">
    <Label name="Label" fontSize="20" text="New" size="72 28"/>
  </Sprite>
  <Label name="TitleLabel" pivot="Left" at="-226 22" size="400 44" text="A letter from the harbour"/>
  <Label name="TypeLabel" pivot="Left" at="-226 -26" size="400 34" text="Post"/>
  <Sprite name="GiftSprite" at="232 14" size="64 64" active="false"/>
  <Sprite name="HadGetThingSprite" at="256 -8" size="40 40" active="false"/>
  <Label name="LeftLabel" maxLines="1" at="232 -38" size="150 30" text="3 days"/>
  <Sprite name="RedSprite" at="334 40" size="24 24" active="false"/>
  <Button name="RowButton" size="720 120"/>
</Node>)";

struct List {
    Ref<Prefab> row = ParsePrefab(kRow);
    Handle<Node> root = UIRoot::Create("Root")->GetNode();
    Handle<Node> view = Node::Create("View", root);
    Handle<Node> grid = Node::Create("Grid", view);

    List() {
        view->Add<ScrollView>()->GetPanel()->SetClipSize({760, 680});
        grid->Add<Grid>()->cell = {740, 132};
        grid->Get<Grid>()->columns = 1;
    }
    ~List() { root->DestroyNow(); }

    void Fill(int rows) const {
        for (int index = 0; index < rows; ++index) {
            row->Instantiate(grid);
        }
    }
};

// Cloning a list's rows under a shown grid, each woken as it comes.
void CloneRows(benchmark::State& state) {
    const List list;
    const int rows = static_cast<int>(state.range());
    std::int64_t allocations = 0;
    double bytes = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        const std::size_t heldBefore = mallinfo2().uordblks;
        list.Fill(rows);
        allocations += bench::AllocationCount() - before;
        bytes += static_cast<double>(mallinfo2().uordblks - heldBefore);
        state.PauseTiming();
        for (const Handle<Node>& row : list.grid->Children()) {
            row->DestroyNow();
        }
        SceneLoop::RunFrame(kFrameSeconds);
        state.ResumeTiming();
    }
    state.counters["allocations a row"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations() * rows);
    // What the rows hold on the heap, which a first open touches for the first time.
    state.counters["bytes a row"] = bytes / static_cast<double>(state.iterations() * rows);
}
BENCHMARK(CloneRows)->Arg(1000)->Unit(benchmark::kMillisecond);

// A shown list switched on again, as a window's re-open does, with the frame that follows.
void SwitchRowsOn(benchmark::State& state) {
    const List list;
    list.Fill(static_cast<int>(state.range()));
    SceneLoop::RunFrame(kFrameSeconds);
    for (auto _ : state) {
        state.PauseTiming();
        list.view->SetActive(false);
        SceneLoop::RunFrame(kFrameSeconds);
        state.ResumeTiming();
        list.view->SetActive(true);
        SceneLoop::RunFrame(kFrameSeconds);
    }
}
BENCHMARK(SwitchRowsOn)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wm
