#include <filesystem>

#include "engine/gui/ui_root.h"
#include "engine/io/asset_bundle.h"
#include "engine/platform/application.h"
#include "engine/scene/prefab.h"

int main() {
    using namespace wm;
    return Application::Run({.title = "Wildmere"}, [] {
        const auto buildFolder = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
        Assets::SetResolver(Assets::FolderResolver(buildFolder / "content/bundles"));
        const Handle<UIRoot> root = UIRoot::Create("UI Root", UIRoot::Fit::Whole);
        Assets::Load<Prefab>("ui/widgetgallery")->Instantiate(root->GetNode());
    });
}
