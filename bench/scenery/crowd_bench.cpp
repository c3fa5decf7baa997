#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/allocations.h"
#include "engine/anim/animator.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"

namespace wm {
namespace {

constexpr const char* kBundles = WM_CONTENT_DIR "/bundles";
constexpr const char* kCharacters[] = {"model/role/hero", "model/role/heroine", "model/sprite/cindlamb",
                                       "model/sprite/brookle", "model/sprite/mossmuff"};
constexpr int kCharacterCount = 50;
constexpr int kCharactersInRow = 10;
constexpr float kSpacing = 1.6F;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kWarmUpFrames = 600;

// Enabled after the scene's own camera, and above it, with the whole crowd in view.
constexpr const char* kCamera = R"(<Camera depth="10" fieldOfView="40" at="0 9 -14" rotate="28 0 0"/>)";

// A scene with running characters around its origin.
class Crowd {
public:
    explicit Crowd(const std::string& scene) {
        Assets::SetResolver(Assets::FolderResolver(kBundles));
        Screen::SetSize(1280, 720);
        Assets::Load<Prefab>(scene)->Instantiate();
        camera = ParsePrefab(kCamera)->Instantiate()->Get<Camera>();
        for (int index = 0; index < kCharacterCount; ++index) {
            AddCharacter(index);
        }
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            RunFrame();
        }
    }

    ~Crowd() { SceneLoop::Shutdown(); }

    // Everything short of handing the draw calls to the device.
    void RunFrame() {
        for (const Handle<Node>& character : characters) {
            character->Rotate(kUp);
        }
        SceneLoop::RunFrame(kFrameSeconds);
        list.Collect(*camera);
    }

    DrawList list;

private:
    void AddCharacter(int index) {
        const Handle<Node> character =
            Assets::Load<Prefab>(kCharacters[index % std::size(kCharacters)])->Instantiate();
        const Vec3 place(index % kCharactersInRow, 0, index / kCharactersInRow);
        character->SetPosition((place - Vec3(4.5F, 0, 2)) * kSpacing);
        if (!character->GetInChildren<BlobShadow>()) {
            character->Add<BlobShadow>();
        }
        for (const Handle<Animator>& animator : character->GetAllInChildren<Animator>()) {
            animator->SetBool("IsRun", true);
        }
        characters.push_back(character);
    }

    Handle<Camera> camera;
    List<Handle<Node>> characters;
};

// A frame, short of handing the draw calls to the device.
void FiftyCharacters(benchmark::State& state, const std::string& scene) {
    Crowd crowd(scene);
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = bench::AllocationCount();
        crowd.RunFrame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
    state.counters["draw calls"] = static_cast<double>(crowd.list.Draws().size());
}
BENCHMARK_CAPTURE(FiftyCharacters, Village, "scene/main/village")->Unit(benchmark::kMillisecond);

// The same, drawn at 1280 x 720 with smooth edges, and read back into one picture.
void FiftyCharactersRasterised(benchmark::State& state, const std::string& scene) {
    Crowd crowd(scene);
    Image picture;
    Renderer::Capture(picture);
    for (auto _ : state) {
        crowd.RunFrame();
        Renderer::Capture(picture);
    }
    state.counters["triangles"] = Renderer::Stats().triangles;
}
BENCHMARK_CAPTURE(FiftyCharactersRasterised, Village, "scene/main/village")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The village with its crowd, drawn and read back at one quality level; targets compare the two ends.
void VillageFrame(benchmark::State& state, int level) {
    QualitySettings::SetQualityLevel(level);
    Crowd crowd("scene/main/village");
    // One picture serves every frame, as it would a caller that captures again and again.
    Image picture;
    Renderer::Capture(picture);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        crowd.RunFrame();
        Renderer::Capture(picture);
    }
    // The software rasteriser draws on threads of its own, so only the wall clock sees what a level saves.
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    state.counters["frame ms"] = {spent.count(), benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = Renderer::Stats().triangles;
    QualitySettings::SetQualityLevel(QualitySettings::kHighestLevel);
}
BENCHMARK_CAPTURE(VillageFrame, Lowest, QualitySettings::kLowestLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(VillageFrame, Highest, QualitySettings::kHighestLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace wm
