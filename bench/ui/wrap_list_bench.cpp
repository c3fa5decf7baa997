/*
 * Times one frame of scrolling a wrapping list whose 30 cells serve 100 or 10000 entries. The
 * scene is built and its first frame run before the timed loop, which then moves the view and runs
 * a frame each time.
 */
#include <benchmark/benchmark.h>

#include "engine/base/format.h"
#include "engine/gui/controls/scroll_view.h"
#include "engine/gui/label.h"
#include "engine/io/asset_bundle.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "ui/framework/ui_multi_row_wrap_content_template.h"

namespace wm {
namespace {

constexpr int kCells = 30;
constexpr float kStep = 40;
constexpr double kFrameSeconds = 1.0 / 60;

constexpr std::string_view kList = R"(
    <UIRoot>
      <ScrollView name="View" size="300 600"><MultiRowWrapContent name="Wrap" at="-100 250"/></ScrollView>
      <Label name="Template" size="100 100"/>
    </UIRoot>)";

// One frame of scrolling from end to end and back.
void ScrollWrapList(benchmark::State& state) {
    const int entries = static_cast<int>(state.range());
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = ParsePrefab(kList)->Instantiate();
    const auto content = root->Get<MultiRowWrapContent>("View/Wrap");
    UIMultiRowWrapContentTemplate<int, ListCell> list(
        content, root->Find("Template"),
        // Texts of one length in both lists, so that only the list's own work differs.
        [](Handle<Node> cell, int, int entry) { cell->Get<Label>()->SetText(Format("{0:D5}", entry)); });
    for (int key = 0; key < kCells; ++key) {
        list.Add(key, MakeRef<ListCell>());
    }
    content->SetEntryCount(entries);
    // The first frame loads the font.
    SceneLoop::RunFrame(kFrameSeconds);

    const auto view = list.GetScrollView();
    // The length of all entries less the visible height; `minIndex` is negated to make that length
    // positive.
    const float farthest =
        static_cast<float>(-content->minIndex * content->itemSize) - list.GetUIPanel()->ClipSize().y;
    float step = kStep;
    for (auto _ : state) {
        const float scrolled = view->GetNode()->LocalPosition().y;
        // Turns only at the ends. With `farthest` at 1000, a scroll of 1000 gives -40, 960 keeps
        // it, and 0 gives 40 again.
        step = scrolled >= farthest ? -kStep : scrolled <= 0 ? kStep : step;
        view->MoveRelative({0, step});
        SceneLoop::RunFrame(kFrameSeconds);
    }
    state.counters["cells"] = content->GetNode()->ChildCount();
    // The library may call this function several times for one argument, and each call builds its
    // scene anew.
    SceneLoop::Shutdown();
}

// With the cells fixed, a cost that grows with the entries shows as a gap between the two runs.
BENCHMARK(ScrollWrapList)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wm
