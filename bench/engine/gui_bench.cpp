#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/base/format.h"
#include "engine/base/workers.h"
#include "engine/gui/event_listener.h"
#include "engine/gui/label.h"
#include "engine/gui/sprite.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr int kPanels = 10;
constexpr int kCellsPerPanel = 25;
constexpr int kMostDrawCalls = 20;
constexpr double kFrameSeconds = 1.0 / 60;
// Past the first round of the release of unused assets, which sizes the lists that later rounds reuse.
constexpr int kSettlingFrames = 11 * 60;

// Four widgets to a cell, with sprites and text in turn.
void AddCell(Handle<Node> panel, int index) {
    const List<std::string> names = Atlas::Default()->SpriteNames();
    const Handle<Node> cell = Node::Create("Cell", panel);
    cell->SetLocalPosition({0, index * 40 - 480, 0});
    for (int pair = 0; pair < 2; ++pair) {
        const Handle<Sprite> sprite = Node::Create("Sprite", cell)->Add<Sprite>();
        sprite->SetSpriteName(names[(index + pair) % names.Count()]);
        sprite->SetSize({160, 36});
        Node::Create("Label", cell)->Add<Label>()->SetText(Format("Item {0}", index));
    }
    EventListener::Of(cell);
}

Handle<Node> BuildThousandWidgets() {
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = UIRoot::Create("Root")->GetNode();
    for (int column = 0; column < kPanels; ++column) {
        const Handle<Panel> panel = Node::Create("Panel", root)->Add<Panel>();
        panel->SetClipping(Clipping::Soft);
        panel->SetClipSize({180, 1040});
        panel->GetNode()->SetLocalPosition({column * 180 - 810, 0, 0});
        for (int index = 0; index < kCellsPerPanel; ++index) {
            AddCell(panel->GetNode(), index);
        }
    }
    SceneLoop::RunFrame(kFrameSeconds);
    Renderer::Capture();
    // The atlas is unpacked on a worker once it is first drawn, and uploaded when it is drawn again.
    Workers::WaitForAll();
    SceneLoop::RunFrame(kFrameSeconds);
    Renderer::Capture();
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        SceneLoop::RunFrame(kFrameSeconds);
    }
    return root;
}

// The time is that of a frame without the driver's drawing, whose calls are counted afterwards.
void StillGuiOfThousandWidgets(benchmark::State& state) {
    const Handle<Node> root = BuildThousandWidgets();
    std::int64_t allocations = 0;
    int rebuilds = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        SceneLoop::RunFrame(kFrameSeconds);
        allocations += bench::AllocationCount() - before;
        rebuilds += Renderer::Stats().vertexRebuilds;
    }
    Renderer::DrawFrame();
    SceneLoop::RunFrame(kFrameSeconds);
    const std::int64_t before = bench::AllocationCount();
    Renderer::DrawFrame();
    allocations += bench::AllocationCount() - before;

    const FrameStats& drawn = Renderer::Stats();
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["rebuilds"] = rebuilds;
    state.counters["draw calls"] = drawn.drawCalls;
    if (allocations > 0 || rebuilds > 0 || drawn.bufferUploads > 0 || drawn.drawCalls > kMostDrawCalls) {
        state.SkipWithError("A GUI that does not change must not allocate, rebuild or need many draw calls");
    }
    root->DestroyNow();
}
// Under a minute of frames: nothing draws between them, and pictures not drawn for longer leave the driver.
BENCHMARK(StillGuiOfThousandWidgets)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void OneCellOfThousandWidgetsBlinks(benchmark::State& state) {
    const Handle<Node> root = BuildThousandWidgets();
    const Handle<Node> cell = root->Child(0)->Child(1);
    for (auto _ : state) {
        cell->SetActive(!cell->ActiveSelf());
        SceneLoop::RunFrame(kFrameSeconds);
    }
    root->DestroyNow();
}
BENCHMARK(OneCellOfThousandWidgetsBlinks)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wm
