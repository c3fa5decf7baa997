// The input is a layout with its own styles, over the game's shared ones. One that loads is shown for a few
// frames. Every layout of the game is a seed as well.
#include "engine/base/text.h"
#include "engine/gui/ui_root.h"
#include "engine/io/files.h"
#include "engine/scene/prefab_xml.h"
#include "engine/scene/scene_loop.h"
#include "engine/scene/style_sheet.h"
#include "fuzz/fuzz_target.h"

namespace wm {
namespace {

constexpr char kLayouts[] = WM_SOURCE_DIR "/content/layouts";

// As the packer has them: every file of the layouts that holds definitions.
std::unique_ptr<StyleSheet> SharedStyles() {
    auto styles = std::make_unique<StyleSheet>();
    List<std::filesystem::path> files(std::filesystem::recursive_directory_iterator(kLayouts), {});
    files.Sort();
    for (const std::filesystem::path& file : files) {
        const std::string xml = file.extension() == ".xml" ? Files::Read(file) : std::string();
        if (Contains(xml, "<Styles>")) {
            styles->Add(file.lexically_relative(WM_SOURCE_DIR).generic_string(), xml);
        }
    }
    return styles;
}

void ShowLayout(std::string_view xml) {
    constexpr int kFrames = 3;
    [[maybe_unused]] static const bool ready = (fuzz::UsePackedContent(), true);
    static const std::unique_ptr<StyleSheet> styles = SharedStyles();
    Ref<Prefab> prefab;
    if (!Guard("Layout", [&] { prefab = ParsePrefab(styles->Expand("layout.xml", xml)); })) {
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
WM_FUZZ_SEEDS_TOO(wm::kLayouts)
