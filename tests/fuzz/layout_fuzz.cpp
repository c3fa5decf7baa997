// The input is a layout with its own styles. One that loads is shown for a few frames.
#include "engine/gui/ui_root.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "engine/scene/style_sheet.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

void ShowLayout(std::string_view xml) {
    constexpr int kFrames = 3;
    [[maybe_unused]] static const bool ready = (fuzz::UsePackedContent(), true);
    Ref<Prefab> prefab;
    if (!Guard("Layout", [&] { prefab = ParsePrefab(StyleSheet().Expand("layout.xml", xml)); })) {
        return;
    }
    prefab->Instantiate(UIRoot::Create("Root")->GetNode());
    for (int frame = 0; frame < kFrames; ++frame) {
        SceneLoop::RunFrame(0.1);
    }
    SceneLoop::Shutdown();
}

}  // namespace
}  // namespace wm

WM_FUZZ_TARGET(wm::ShowLayout)
