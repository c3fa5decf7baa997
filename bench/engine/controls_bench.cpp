#include <benchmark/benchmark.h>

#include "bench/support/allocations.h"
#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_loop.h"
#include "engine/tween/tweener.h"

namespace wm {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// Past the first round of the release of unused assets, which sizes the lists that later rounds reuse.
constexpr int kSettlingFrames = 11 * 60;

// The page with every control, list, flow and anchor on it, its looping tweens stopped.
void IdleControls(benchmark::State& state) {
    Assets::SetResolver(Assets::FolderResolver(WM_CONTENT_DIR "/bundles"));
    const Handle<Node> root = UIRoot::Create("Root", UIRoot::Fit::Whole)->GetNode();
    Assets::Load<Prefab>("ui/widgetgallery")->Instantiate(root);
    for (const Handle<Tweener>& tween : root->GetAllInChildren<Tweener>()) {
        tween->SetEnabled(false);
    }
    for (int frame = 0; frame < kSettlingFrames; ++frame) {
        SceneLoop::RunFrame(kFrameSeconds);
    }

    std::int64_t allocations = 0;
    int rebuilds = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        SceneLoop::RunFrame(kFrameSeconds);
        allocations += bench::AllocationCount() - before;
        rebuilds += Renderer::Stats().vertexRebuilds;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["rebuilds"] = rebuilds;
    if (allocations > 0 || rebuilds > 0) {
        state.SkipWithError("Controls that are left alone must not allocate or rebuild");
    }
    root->DestroyNow();
}
BENCHMARK(IdleControls)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wm
